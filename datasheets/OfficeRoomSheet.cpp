// The office-room sheets: the family's header groups, the shop sheets' building group with its combos
// numbered two lower and "Tipo de Estrutura:" stepping with the arrows, and the room group,
// whose box of equipment is its last stop though drawn beside the register.
#include "datasheets/SheetDescriptor.h"
#include "datasheets/SheetItems.h"

namespace sheets {

namespace {

Group roomGroup()
{
    Group g{QStringLiteral("Características da Sala:"),
            false,
            finishes("ED28", 24, items::wallFinishes(), "Pisos Frios"),
            {{QStringLiteral("GroupBox13"), QStringLiteral("Equipamentos/Acessórios:"), BoxPanel::Place::Right, 6, 6, 4,
              false}}};
    append(g, {combo("CB34", "Divisórias:", 3, items::partitions()),
               combo("CB35", "Posição de Fachada:", 3, items::facadePositions()),
               combo("CB36", "Vista:", 3, items::view()), whole("ED29", "Nº de Garagens Cobertas:", 3, 3),
               whole("ED30", "Nº de Garagens Descobertas:", 3, 3),
               combo("CB37", "Padrão Construtivo:", 4, items::constructionStandard()),
               combo("CB38", "Conservação:", 4, items::conservation()), whole("ED31", "Idade Real (Anos):", 4, 4),
               whole("ED32", "Idade Aparente (Anos):", 4, 4), decimal("ED33", "Área Privativa Coberta (m2):", 4, 10),
               decimal("ED34", "Área Privativa Descoberta (m2):", 5, 10), decimal("ED35", "Área Comum (m2):", 5, 10),
               decimal("ED36", "Área Real Total (m2):", 5, 10), decimal("ED37", "Áreas Não Averbadas (m2):", 5, 10),
               decimal("ED38", "Fração Ideal:", 5, 12), edit("ED39", "Nº do Registro / Cartório:", 6, 22),
               note("RE5", "Divisão Interna:", 7), note("RE6", "Observações:", 8)});
    append(g, boxes("CH", 15, {"Rede de Piso", "Internet a Cabo", "Ar Condicionado", "Outros"}));
    return g;
}

} // namespace

SheetDescriptor officeRoomSheet()
{
    SheetDescriptor d;
    d.typeName = QStringLiteral("Sala");
    d.groups = {identificationGroup(items::states()), sourcesGroup(7), surroundingsGroup(), lotGroup(),
                commercialBuildingGroup(15, "CB20"), roomGroup()};
    setFamilyRoles(d, "FormBDSala", SheetPrintKind::BSala, SheetPrintKind::BSalaV, HowTo::Sala, HowTo::SalaV, "FSL",
                   "FSV");
    for (RoleSheet* role : {&d.sample, &d.subject}) {
        role->frame.toolBar = platform::Colors::face;
        role->frame.headingPanel = QStringLiteral("Panel2");
    }
    d.subject.printButton = QStringLiteral("V");
    return d;
}

} // namespace sheets
