// The warehouse sheets: the family's four header groups and the warehouse group, whose fields
// take text of any length.
#include "datasheets/SheetDescriptor.h"
#include "datasheets/SheetItems.h"

namespace sheets {

namespace {

// Builds the warehouse's own group. Fields appear in the order they are listed, and the number
// after each caption rises from 1 to 8 down the list.
Group warehouseGroup()
{
    // These three choice lists are used only by the use, structure and roof combos. Every other
    // combo here takes a shared list from items.
    const QStringList uses{QStringLiteral("Comercial"), QStringLiteral("Industrial"), QStringLiteral("Outros")};
    const QStringList structure{QStringLiteral("Concreto Armado"), QStringLiteral("Metálica"), QStringLiteral("Madeira"),
                                QStringLiteral("Mista"), QStringLiteral("Outras")};
    const QStringList roof{QStringLiteral("Telhas Cerâmicas"), QStringLiteral("Telhas Amianto"),
                           QStringLiteral("Telhas Metálicas"), QStringLiteral("Telhas Plásticas"),
                           QStringLiteral("Outras")};
    // Every combo below gets this value as its last number, so changing it here changes all of
    // them together.
    constexpr int Any = 0;
    // The group title comes first, then a false flag, the field list and an empty final part. Only
    // CB20 and CB26 pass Unguarded, and CB26 and CB27 share items::doors().
    return {QStringLiteral("Características do Galpão:"),
            false,
            {whole("ED20", "Nº de Pavimentos:", 1), combo("CB15", "Finalidade de Uso:", 1, uses, Any),
             combo("CB16", "Estrutura:", 1, structure, Any), combo("CB17", "Cobertura:", 1, roof, Any),
             combo("CB18", "Tetos:", 1, items::ceilings(), Any), combo("CB19", "Forros:", 1, items::linings(), Any),
             combo("CB20", "Paredes:", 2, items::walls(), Any, Unguarded),
             combo("CB21", "Rev. Paredes Quentes:", 2, items::wallFinishes(), Any),
             combo("CB22", "Rev. Paredes Frias:", 2, items::coldWallFinishes(), Any),
             combo("CB23", "Pisos Quentes:", 2, items::warmFloors(), Any),
             combo("CB24", "Pisos Frios", 2, items::coldFloors(), Any),
             combo("CB25", "Esquadrias:", 2, items::windowFrames(), Any),
             combo("CB26", "Portas Internas:", 3, items::doors(), Any, Unguarded),
             combo("CB27", "Portas Externas:", 3, items::doors(), Any), decimal("ED21", "Altura do Pé Direito (m):", 3),
             edit("ED22", "Fechamento Frontal:", 3), edit("ED23", "Fechamento Lateral:", 3),
             edit("ED24", "Fechamento Fundos:", 3), whole("ED25", "Nº Garagens Cobertas:", 4),
             whole("ED26", "Nº Vagas Descobertas:", 4),
             combo("CB28", "Padrão Construtivo:", 4, items::constructionStandard(), Any),
             combo("CB29", "Conservação:", 4, items::conservation(), Any), whole("ED27", "Idade Real (Anos):", 4),
             whole("ED28", "Idade Aparente (Anos):", 4), decimal("ED29", "Área Construída Total (m2):", 5),
             decimal("ED30", "Áreas Descobertas (m2):", 5), decimal("ED31", "Áreas Não Averbadas (m2):", 5),
             decimal("ED32", "Fração Ideal:", 5), edit("ED33", "Nº do Registro / Cartório:", 6),
             note("RE4", "Divisão Interna:", 7), note("RE5", "Observações:", 8)},
            {}};
}

} // namespace

// Assembles the warehouse sheet from its type name, five groups and the family roles.
SheetDescriptor warehouseSheet()
{
    SheetDescriptor d;
    d.typeName = QStringLiteral("Galpão");
    // The four family header groups come before the warehouse group. Identification takes the
    // shared state list, and sources is given 7.
    d.groups = {identificationGroup(items::states()), sourcesGroup(7), surroundingsGroup(), lotGroup(),
                warehouseGroup()};
    // Ties the sheet to the FormBGalpao form name, the BGalpao and BGalpaoV print kinds, the
    // Galpao and GalpaoV guides, and two three-letter codes.
    setFamilyRoles(d, "FormBGalpao", SheetPrintKind::BGalpao, SheetPrintKind::BGalpaoV, HowTo::Galpao,
                   HowTo::GalpaoV, "FGP", "FGY");
    return d;
}

} // namespace sheets
