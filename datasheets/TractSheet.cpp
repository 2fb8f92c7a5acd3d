// The tract sheets ("gleba urbanizável"): raw land to be divided into lots. Their identification
// has a road location with a kilometre and no complement, their surroundings the development
// around, the zoning and the lots' mean unit value, and a tract group stands last.
#include "datasheets/SheetDescriptor.h"
#include "datasheets/SheetItems.h"

namespace sheets {

namespace {

Group tractIdentification()
{
    return {QStringLiteral("Identificação:"),
            false,
            {edit("Ed1", "Nº Identificação:", 1, 5), edit("Ed2", "Localização (Rua, Av, Estrada, Rodovia etc):", 1, 56),
             edit("Ed3", "km / Nº:", 1, 7), edit("ED4", "Bairro / Região:", 2, 24), edit("ED5", "Cidade:", 2, 18),
             stateCombo("Cb1", 2, items::states())},
            {}};
}

Group tractSurroundings()
{
    Group g{QStringLiteral("Características do Entorno:"),
            false,
            {combo("CB5", "Tipo do Loteamento:", 1, items::developmentTypes(), LongestItem, Unguarded),
             edit("ED11", "Zoneamento:", 1, 5),
             // Typing stops short of "Multifamiliar", which the list still gives whole.
             combo("CB6", "Padrão de Aproveitamento:", 2, items::landUse(), 11),
             decimal("ED12", "Área Padrão (m2):", 2, 10),
             combo("CB7", "Padrão Construtivo:", 3, items::constructionStandard()),
             decimal("ED13", "Largura da Via (m):", 3, 12),
             money("ED14", "Valor Unitário Médio dos Lotes no Entorno (R$/m2):", 4, 16),
             note("RE2", "Observações:", 5)},
            {surroundingsPanel(4)}};
    append(g, surroundingsBoxes());
    return g;
}

Group tractGroup()
{
    const QStringList uses{QStringLiteral("Loteamento Residencial Unifamiliar"),
                           QStringLiteral("Loteamento Residencial Multifamiliar"),
                           QStringLiteral("Loteamento Comercial"),
                           QStringLiteral("Loteamento Industrial"),
                           QStringLiteral("Loteamento Misto"),
                           QStringLiteral("Condomínio Fechado"),
                           QStringLiteral("Chacreamento")};
    return {QStringLiteral("Características da Gleba:"),
            false,
            {combo("CB8", "Localização:", 1, items::location()), combo("CB9", "Forma:", 1, items::lotShape()),
             combo("CB10", "Topografia:", 1, items::lotTopography()),
             combo("CB11", "Superfície:", 1, items::lotSurface()), decimal("ED15", "Área Total (m2):", 1, 22),
             decimal("ED16", "Coef. de Aproveitamento (%):", 1, 6), decimal("ED17", "Área Útil (m2):", 2, 22),
             combo("CB12", "Finalidade de Uso:", 2, uses, 36),
             // Typing stops short of "Alto luxo / Alto", which the list still gives whole.
             combo("CB13", "Padrão Construtivo Esperado:", 2, items::constructionStandard(), 14),
             decimal("ED18", "Áreas dos Lotes (m2):", 2, 10),
             combo("CB14", "Benfeitorias:", 3, items::yesNo(), LongestItem, Completes),
             money("ED19", "Valor das Benfeitorias (R$):", 3, 22), decimal("ED20", "Fração Ideal:", 3, 12),
             edit("ED21", "Nº do Registro / Cartório:", 3, 22), note("RE3", "Observações:", 4)},
            {}};
}

} // namespace

SheetDescriptor tractSheet()
{
    SheetDescriptor d;
    d.typeName = QStringLiteral("Gleba Urbanizável");
    d.groups = {tractIdentification(), sourcesGroup(6), tractSurroundings(), tractGroup()};
    setFamilyRoles(d, "FormBGleba", SheetPrintKind::BGleba, SheetPrintKind::BGlebaV, HowTo::Gleba, HowTo::GlebaV,
                   "FGL", "FGK");
    return d;
}

} // namespace sheets
