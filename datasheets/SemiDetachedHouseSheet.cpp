// The semi-detached-house sheets: the family's header groups, the group of houses as a whole
// ("Conjunto") and the house itself ("Unidade"). Neither scrolls with the page keys; the sample
// sheet leaves the arrows of its combos alone, the subject sheet guards them all.
#include "datasheets/SheetDescriptor.h"
#include "datasheets/SheetItems.h"

namespace sheets {

namespace {

// The "Conjunto" group: its edits and combos sit on rows 1 to 4 beside GroupBox11, the group's
// only panel. The panel is at the right, spans rows 1 to 4 and has three columns filled downwards,
// with the note on row 5 below it.
Group groupOfHouses()
{
    Group g{QStringLiteral("Características do Conjunto:"),
            false,
            {whole("ED20", "Nº de Pavimentos:", 1, 4), whole("ED21", "Nº de Unidades:", 1, 6),
             whole("ED22", "Idade Real (Anos):", 1, 7), whole("ED23", "Idade Aparente (Anos):", 2, 7),
             combo("CB15", "Conservação:", 2, items::conservation()),
             combo("CB16", "Padrão Construtivo:", 2, items::constructionStandard()),
             combo("CB17", "Tipo de Cobertura:", 3, items::buildingRoofs()),
             combo("CB18", "Tipo de Estrutura:", 3, items::structures()),
             edit("ED24", "Acabamento Fachada:", 4, 9),
             combo("CB19", "Tipo de Acesso:", 4,
                   {QStringLiteral("Comum"), QStringLiteral("Independente"), QStringLiteral("Outro")}),
             combo("CB20", "Finalidade de Uso:", 4, items::landUse())},
            {{QStringLiteral("GroupBox11"), QStringLiteral("Infraestrutura:"), BoxPanel::Place::Right, 1, 4, 3, true}}};
    // CH1 to CH20 with the default panel 0, GroupBox11; boxFields places them after the CBox
    // surroundings boxes, and their mirrors are EK1 to EK20.
    append(g, boxes("CH", 1,
                    {"Piscina", "Quadra", "Sauna", "Sala Ginástica", "Salão de Festas", "Playground", "Salão de Jogos",
                     "Churrasqueira", "Banheiro", "Lavanderia", "Cozinha", "Área Verde", "Portaria", "Interfone",
                     "Quarto Despejo", "Gás Canalizado", "Aquecimento Solar", "Equip. Segurança", "Equip. Incêndio",
                     "Outros"}));
    append(g, {note("RE4", "Observações:", 5)});
    return g;
}

// finishes gives ED25 and CB21 to CB30 on rows 1 and 2, so this group's own combos go on from
// CB31. GroupBox13 spans the group as row 7, with seven columns filled line by line.
Group unitGroup()
{
    Group g{QStringLiteral("Características da Unidade:"),
            false,
            finishes("ED25", 21, items::wallFinishes(), "Pisos Frios"),
            {{QStringLiteral("GroupBox13"), QStringLiteral("Anexos / Equipamentos / Acessórios:"),
              BoxPanel::Place::Row, 7, 7, 7, false}}};
    append(g, {combo("CB31", "Tipo de Ligação:", 2,
                     {QStringLiteral("Por uma Lateral"), QStringLiteral("Pelas Laterais"), QStringLiteral("Pelos Fundos"),
                      QStringLiteral("Pela Frente")}),
               combo("CB32", "Vista:", 3, items::view()), whole("ED26", "Nº de Garagens Cobertas:", 3, 3),
               whole("ED27", "Nº de Garagens Descobertas:", 3, 3),
               combo("CB33", "Padrão Construtivo:", 3, items::constructionStandard()),
               combo("CB34", "Conservação:", 3, items::conservation()), edit("ED28", "Fechamento Frontal:", 4, 14),
               edit("ED29", "Fechamento Lateral:", 4, 14), edit("ED30", "Fechamento Fundos:", 4, 14),
               whole("ED31", "Idade Real (Anos):", 4, 4), whole("ED32", "Idade Aparente (Anos):", 4, 4),
               decimal("ED33", "Área Construída Total (m2):", 5, 10), decimal("ED34", "Área Construída Anexo (m2):", 5, 10),
               decimal("ED35", "Áreas Descobertas (m2):", 5, 10), decimal("ED36", "Áreas Não Averbadas (m2):", 5, 10),
               decimal("ED37", "Fração Ideal:", 6, 12), edit("ED38", "Nº do Registro / Cartório:", 6, 22)});
    // Numbered from 21, so CH21 to CH34 follow the group of houses' CH1 to CH20. fieldNamed
    // returns the first match, so a repeated name would hide one box.
    append(g, boxes("CH", 21,
                    {"Piscina", "Sauna", "Lavanderia", "Banheiro", "Hidromassagem", "Interfone", "Muros",
                     "Churrasqueira", "Quadra", "Quarto de Empregada", "Escritório", "Equip. Segurança",
                     "Armários Embutidos", "Outros"}));
    // Rows 8 and 9 put both notes below the box row 7.
    append(g, {note("RE5", "Divisão Interna:", 8), note("RE6", "Observações:", 9)});
    return g;
}

} // namespace

// The subject sheet drops the sample-only sources group, so it has five groups to the sample's
// six.
SheetDescriptor semiDetachedHouseSheet()
{
    SheetDescriptor d;
    d.typeName = QStringLiteral("Casa Geminada");
    // sourcesGroup(7) numbers its edits Ed7 to Ed11, after identification's Ed1 to Ed6 and before
    // the surroundings' Ed12.
    d.groups = {identificationGroup(items::states()), sourcesGroup(7), surroundingsGroup(), lotGroup(),
                groupOfHouses(), unitGroup()};
    // Gives headings "Formulário de Casa Geminada - Amostra" and "- Avaliando", forms
    // FormBDCasaGeminada and FormBDCasaGeminadaV, and file types FGM and FGW.
    setFamilyRoles(d, "FormBDCasaGeminada", SheetPrintKind::BCasaGeminada, SheetPrintKind::BCasaGeminadaV,
                   HowTo::Geminada, HowTo::GeminadaV, "FGM", "FGW");
    // Set after setFamilyRoles, which would otherwise leave the frame defaults; only the sample's
    // frame changes.
    d.sample.frame.toolBar = platform::Colors::face;
    d.sample.frame.headingBevel = platform::Bevel::Single;
    // Unguarded, the arrows step through every closed combo on the sample sheet, while the subject
    // keeps the default guard.
    d.sample.arrowGuard = false;
    return d;
}

} // namespace sheets
