// The lot sheets: a plot of land, with identification, surroundings and lot groups of their own
// (block and lot number, the subdivision, coefficients, improvements) and no building group.
#include "datasheets/SheetDescriptor.h"
#include "datasheets/SheetItems.h"

namespace sheets {

namespace {

Group lotIdentification()
{
    // This group has its own identification fields, including block (Quadra) and lot number on row
    // 2. Cb1 is a state combo, so it is built list-only and therefore gets no typing limit, no
    // Enter advance hook and no forbidden-character guard.
    return {QStringLiteral("Identificação:"),
            false,
            {edit("Ed1", "Nº Identificação:", 1, 5), edit("Ed2", "Logradouro (Rua, Av, Praça etc):", 1, 55),
             edit("Ed3", "Nº:", 1, 7), edit("Ed4", "Quadra:", 2, 6), edit("Ed5", "Nº do Lote:", 2, 5),
             edit("Ed6", "Bairro:", 2, 19), edit("Ed7", "Cidade:", 2, 18), stateCombo("Cb1", 2, items::states())},
            {}};
}

Group lotSurroundings()
{
    // These names mix the Cb and CB prefixes. Each name is the control's key in the sheet's
    // control map and in the stored and printed fields, so they must stay exactly as written.
    Group g{QStringLiteral("Características do Entorno:"),
            false,
            {combo("Cb5", "Tipo do Loteamento:", 1, items::developmentTypes()), edit("Ed13", "Zoneamento:", 1, 4),
             // Typing stops one short of "Multifamiliar", which the list still gives whole.
             combo("Cb6", "Padrão de Aproveitamento:", 2, items::landUse(), 12),
             decimal("Ed14", "Área Padrão (m2):", 2, 10),
             combo("CB7", "Padrão Construtivo:", 3, items::constructionStandard()),
             decimal("Ed15", "Largura da Via (m):", 3, 5), note("RE2", "Observações:", 4)},
            {surroundingsPanel(3)}};
    // The surroundings boxes are appended after the note RE2, so in tab order they follow it.
    append(g, surroundingsBoxes());
    return g;
}

Group lotCharacteristics()
{
    // One list is shared by the three closing combos. Each of those combos also stops typing at 15
    // characters.
    const QStringList closing{QStringLiteral("Cerca"), QStringLiteral("Muro"), QStringLiteral("Nenhum"),
                              QStringLiteral("Outros")};
    // CB18 is flagged Completes and so becomes an editable combo. CB19 is flagged Unguarded, so
    // its arrows stay free on the subject sheet, whose other combos are guarded.
    return {QStringLiteral("Características do Lote:"),
            false,
            {combo("CB8", "Localização:", 1, items::location()),
             combo("CB9", "Finalidade de Uso:", 1, items::landUse()), combo("CB10", "Forma:", 1, items::lotShape()),
             combo("CB11", "Topografia:", 1, items::lotTopography()),
             combo("CB12", "Situação:", 1, items::lotSituation()),
             combo("CB13", "Superfície:", 1, items::lotSurface()), combo("CB14", "Vista:", 2, items::view()),
             combo("CB15", "Fechamento Frontal:", 2, closing, 15), combo("CB16", "Fechamento Lateral:", 2, closing, 15),
             combo("CB17", "Fechamento Fundos:", 2, closing, 15),
             combo("CB18", "Cota/Logradouro:", 2, items::streetLevel(), LongestItem, Completes),
             decimal("ED16", "Frente Principal (m):", 3, 12), decimal("ED17", "Lateral Direita (m):", 3, 12),
             decimal("ED18", "Lateral Esquerda (m):", 3, 12), decimal("ED19", "Fundos (m):", 3, 12),
             edit("ED20", "Relação Frente:Fundos:", 3, 5), whole("ED21", "Nº de Frentes:", 3, 5),
             decimal("ED22", "Coef. de Aproveitamento:", 4, 6), decimal("ED23", "Coef. de Permeabilidade:", 4, 6),
             decimal("ED24", "Área Total (m2):", 4, 16), decimal("ED25", "Área Útil (m2):", 4, 16),
             combo("CB19", "Benfeitorias:", 4, items::yesNo(), LongestItem, Unguarded),
             money("ED26", "Valor das Benfeitorias (R$):", 5, 16), decimal("ED27", "Fração Ideal:", 5, 12),
             edit("ED28", "Nº do Registro / Cartório:", 5, 22), note("RE3", "Observações:", 6)},
            {}};
}

} // namespace

SheetDescriptor lotSheet()
{
    SheetDescriptor d;
    d.typeName = QStringLiteral("Lote");
    // Groups are built, numbered and printed in this order, as roleGroups returns them. There is
    // no building group.
    d.groups = {lotIdentification(), sourcesGroup(8), lotSurroundings(), lotCharacteristics()};
    // No frame or guard settings follow, so both roles keep the descriptor's own values from
    // setFamilyRoles.
    setFamilyRoles(d, "FormBLote", SheetPrintKind::BLote, SheetPrintKind::BLoteV, HowTo::Lote, HowTo::LoteV, "FLT",
                   "FLV");
    return d;
}

} // namespace sheets
