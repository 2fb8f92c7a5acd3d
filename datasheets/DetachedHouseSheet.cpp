// The detached-house sheets: the family's header groups and the house group with its box of
// annexes. The sample sheet leaves the arrows of its combos alone; the subject sheet guards all
// but "Vista:", which completes what is typed.
#include "datasheets/SheetDescriptor.h"
#include "datasheets/SheetItems.h"

namespace sheets {

namespace {

Group houseGroup()
{
    // The group starts from the finishes fields that the helper builds from ED20, 15 and the warm
    // wall finishes, and from one box panel, GroupBox13, placed as a row. Everything appended
    // below comes after the finishes in creation order, and creation order is the order Tab and
    // Enter follow.
    Group g{QStringLiteral("Características da Casa:"),
            false,
            finishes("ED20", 15, items::warmWallFinishes(), "Pisos Frios:"),
            {{QStringLiteral("GroupBox13"), QStringLiteral("Anexos / Equipamentos / Acessórios:"),
              BoxPanel::Place::Row, 7, 7, 7, false}}};
    // CB25 stops typing at 13 characters. CB26 is the only field here flagged Completes, which
    // makes it an editable combo rather than a free-text one. It is also flagged Unguarded, so
    // connectInputs gives it no arrow guard even when the role's guard is on.
    append(g,
           {             combo("CB25", "Finalidade de Uso:", 2,
                   {QStringLiteral("Residencial"), QStringLiteral("Comercial"), QStringLiteral("Industrial"),
                    QStringLiteral("Outros")},
                   13),
             combo("CB26", "Vista:", 3, items::view(), LongestItem, Completes | Unguarded),
             whole("ED21", "Nº de Garagens Cobertas:", 3, 3), whole("ED22", "Nº de Vagas Descobertas:", 3, 3),
             combo("CB27", "Padrão Construtivo:", 3, items::constructionStandard()),
             combo("CB28", "Conservação:", 3, items::conservation()), edit("ED23", "Fechamento Frontal:", 4, 14),
             edit("ED24", "Fechamento Lateral:", 4, 14), edit("ED25", "Fechamento Fundos:", 4, 14),
             whole("ED26", "Idade Real (Anos):", 4, 4), whole("ED27", "Idade Aparente (Anos):", 4, 4),
             decimal("ED28", "Área Construída Total (m2):", 5, 10),
             decimal("ED29", "Área Construída Anexo (m2):", 5, 10),
             decimal("ED30", "Áreas Descobertas (m2):", 5, 10), decimal("ED31", "Áreas Não Averbadas (m2):", 5, 10),
             decimal("ED32", "Fração Ideal:", 6, 12), edit("ED33", "Nº do Registro / Cartório:", 6, 22)});
    // The check boxes are appended after the house fields, so focus reaches them only once the
    // register field has been passed.
    append(g, boxes("CH", 1,
                    {"Piscina", "Sauna", "Lavanderia", "Banheiro", "Hidromassagem", "Interfone", "Muros",
                     "Churrasqueira", "Quadra", "Quarto de Empregada", "Escritório", "Equip. Segurança",
                     "Armários Embutidos", "Outros"}));
    // The two notes come last in tab order. They sit on rows 8 and 9, so they print after every
    // other row of the group.
    append(g, {note("RE4", "Divisão Interna:", 8), note("RE5", "Observações:", 9)});
    return g;
}

} // namespace

SheetDescriptor detachedHouseSheet()
{
    SheetDescriptor d;
    d.typeName = QStringLiteral("Casa Isolada");
    d.groups = {identificationGroup(items::states()), sourcesGroup(7), surroundingsGroup(), lotGroup(),
                houseGroup()};
    // Sets both roles' form names, print kinds, guides and file codes for this family. The lines
    // that follow change only the sample's frame and guard.
    setFamilyRoles(d, "FormBCasaIsol", SheetPrintKind::BCasaIsolada, SheetPrintKind::BCasaIsoladaV, HowTo::Isolada,
                   HowTo::IsoladaV, "FIS", "FIV");
    d.sample.frame.toolBar = platform::Colors::face;
    d.sample.frame.headingBevel = platform::Bevel::Single;
    // With this off, connectInputs installs no arrow guard on any sample combo. The subject keeps
    // its guard for every combo except the Unguarded CB26.
    d.sample.arrowGuard = false;
    return d;
}

} // namespace sheets
