// The apartment sheets: the family's header groups, the building and the apartment, each with a
// panel of check boxes. Page keys scroll them from any field; the subject sheet guards every
// combo's arrows and refuses the characters a file name cannot hold.
#include "datasheets/SheetDescriptor.h"
#include "datasheets/SheetItems.h"

namespace sheets {

namespace {

// The building's group: storey, unit and lift counts, setbacks, roof, facade finishes, walls,
// structure, use, ages, state and standard, then a note. The right-hand box panel "Infraestrutura"
// receives the check boxes appended below.
Group buildingGroup()
{
    Group g{QStringLiteral("Características do Prédio:"),
            false,
            {whole("ED20", "Nº de Pavimentos:", 1, 4), whole("ED21", "Nº de Unidades:", 1, 6),
             whole("ED22", "Nº de Elevadores:", 1, 4), decimal("ED23", "Recuo Frontal (m):", 2, 13),
             decimal("ED24", "Recuo Lateral (m):", 2, 13), decimal("ED25", "Recuo Fundos (m):", 2, 13),
             combo("CB15", "Tipo de Cobertura:", 3, items::buildingRoofs()),
             combo("CB16", "Revest. Frontal:", 3, items::facadeFinishes()),
             combo("CB17", "Revest. Lateral:", 4, items::facadeFinishes()),
             combo("CB18", "Revest. Fundos:", 4, items::facadeFinishes()),
             combo("CB19", "Paredes:", 4, items::brickWalls()),
             combo("CB20", "Tipo de Estrutura:", 5, items::structures()),
             combo("CB21", "Finalidade de Uso:", 5, items::landUse()), whole("ED26", "Idade Real (Anos):", 5, 7),
             whole("ED27", "Idade Aparente (Anos):", 5, 7), combo("CB22", "Conservação:", 5, items::conservation()),
             combo("CB23", "Padrão Construtivo:", 5, items::constructionStandard()),
             note("RE4", "Observações:", 6)},
            {{QStringLiteral("GroupBox11"), QStringLiteral("Infraestrutura:"), BoxPanel::Place::Right, 1, 4, 3, true}}};
    // Twenty-one check boxes numbered from 1; the apartment's boxes start at 22, right after them,
    // so the two runs must stay contiguous if a caption is added here.
    append(g, boxes("CH", 1,
                    {"Piscina", "Quadra", "Sauna", "Sala Ginástica", "Salão de Festas", "Playground", "Salão de Jogos",
                     "Churrasqueira", "Banheiro", "Lavanderia", "Cozinha", "Área Verde", "Portaria", "Interfone",
                     "Quarto Despejo", "Gás Canalizado", "Aquecimento Solar", "Equip. Segurança", "Equip. Incêndio",
                     "Escada de Incêndio", "Outros"}));
    return g;
}

Group apartmentGroup()
{
    // The apartment's group opens with the finishes rows headed by ED28 and carries the box panel
    // "Anexos / Acessórios" on the right.
    Group g{QStringLiteral("Características do Apartamento:"),
            false,
            finishes("ED28", 24, items::warmWallFinishes(), "Pisos Frios"),
            {{QStringLiteral("GroupBox12"), QStringLiteral("Anexos / Acessórios:"), BoxPanel::Place::Right, 6, 6, 4,
              false}}};
    // Type, facade position, view, parking, standard, state, ages, areas, ideal fraction and
    // registry, appended after the finishes.
    append(g,
            {             combo("CB34", "Tipo:", 3,
                   {QStringLiteral("Apto Tipo"), QStringLiteral("Cobertura"), QStringLiteral("Térreo"),
                    QStringLiteral("Subsolo")}),
             combo("CB35", "Posição de Fachada:", 3, items::facadePositions()),
             combo("CB36", "Vista:", 3, items::view()), whole("ED29", "Nº de Garagens Cobertas:", 3, 3),
             whole("ED30", "Nº de Vagas Descobertas:", 3, 3),
             combo("CB37", "Padrão Construtivo:", 4, items::constructionStandard()),
             combo("CB38", "Conservação:", 4, items::conservation()), whole("ED31", "Idade Real (Anos):", 4, 4),
             whole("ED32", "Idade Aparente (Anos):", 4, 4), decimal("ED33", "Área Privativa Coberta (m2):", 4, 10),
             decimal("ED34", "Área Privativa Descoberta (m2):", 5, 10), decimal("ED35", "Área Comum (m2):", 5, 10),
             decimal("ED36", "Área Real Total (m2):", 5, 10), decimal("ED37", "Áreas Não Averbadas (m2):", 5, 10),
             decimal("ED38", "Fração Ideal:", 5, 12), edit("ED39", "Nº do Registro / Cartório:", 6, 22)});
    // Seven boxes numbered from 22, following the building's twenty-one.
    append(g, boxes("CH", 22,
                    {"Piscina", "Churrasqueira", "Sauna", "Quadra", "Hidromassagem", "Armários Embutidos", "Outros"}));
    // The two notes come last, after the boxes.
    append(g, {note("RE5", "Divisão Interna:", 7), note("RE6", "Observações:", 8)});
    return g;
}

} // namespace

// Describes the apartment sheet: four groups shared by the family, followed by the building and
// the apartment. setFamilyRoles fills both roles' form names, print kinds, guides and the file
// types FPT and FPV. The lines after it change what it filled in.
SheetDescriptor apartmentSheet()
{
    SheetDescriptor d;
    d.typeName = QStringLiteral("Apartamento");
    d.groups = {identificationGroup(items::states()), sourcesGroup(7), surroundingsGroup(), lotGroup(),
                buildingGroup(), apartmentGroup()};
    // Page keys scroll the sheet from any field.
    d.pageKeys = true;
    setFamilyRoles(d, "FormBApartamento", SheetPrintKind::BApartamento, SheetPrintKind::BApartamentoV,
                   HowTo::BApartamento, HowTo::BApartamentoV, "FPT", "FPV");
    d.subject.heading += QLatin1Char(' ');
    // Both roles get the face-coloured toolbar and a 34 px heading.
    for (RoleSheet* role : {&d.sample, &d.subject}) {
        role->frame.toolBar = platform::Colors::face;
        role->frame.headingHeight = 34;
    }
    // The sample alone gets a single bevel on its heading and no guard on the combo arrows.
    d.sample.frame.headingBevel = platform::Bevel::Single;
    d.sample.arrowGuard = false;
    d.subject.forbiddenCharacters = true;
    return d;
}

} // namespace sheets
