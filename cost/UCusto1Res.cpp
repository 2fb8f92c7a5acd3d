/*
 * Describes the evolutive total-value result page for CostResultPage: the value rows, the order
 * they are written in, the shares and the print action, all read from Custo1Result. Unlike the
 * building-cost page, it sets a market-factor default and shows Ed9 as an ordinary row. The land
 * share is put at the head of the shares that buildingShares returns.
 */
#include "cost/UCusto1Res.h"

#include "common/ResultPageParts.h"
#include "cost/CostReport.h"
#include "cost/UCusto1.h"
#include "cost/UImpressaoICusto.h"

TFormCusto1Res* FormCusto1Res = nullptr;

TFormCusto1Res::TFormCusto1Res() : CostResultPage(TotalValuePage()) {}

CostPageDescriptor TotalValuePage()
{
    using V = CostValue;
    const QString m2 = resultpages::MoneyMask;
    const QString rs = QStringLiteral("( R$ ):");
    CostPageDescriptor d;
    d.formName = QStringLiteral("FormCusto1Res");
    d.caption = QStringLiteral("Quintor 6.0 - RESPOSTAS - VALOR TOTAL DO IMÓVEL = (TERRENO + BENFEITORIAS)");
    d.outerSize = {767, 635};
    // The default is text in the comma-decimal form the fields use. The land-value page uses
    // "1,20".
    d.factorDefault = QStringLiteral("1,10");
    d.finalCaption = QStringLiteral("Valor final do imóvel");
    d.rows = {
        {QStringLiteral("Label1"), QStringLiteral("Custo do terreno ( incluindo custo financeiro )"), rs,
         QStringLiteral("Ed1"), V::LandCost, m2},
        commonCostRow("Ed2"), commonCostRow("Ed3"), commonCostRow("Ed4"), commonCostRow("Ed5"),
        commonCostRow("Ed13"), commonCostRow("Ed8"), commonCostRow("Ed7"), commonCostRow("Ed6"),
        commonCostRow("Ed9"),
        {QStringLiteral("Label11"), QStringLiteral("Custo Total do Imóvel ( terreno + construções )"),
         QStringLiteral("(R$):"), QStringLiteral("Ed10"), V::PropertyTotal, m2},
    };
    // Writing follows field numbers, with Ed13 after Ed8. The rows above instead show Ed13 after
    // Ed5, and Ed8 before Ed7 and Ed6.
    d.writeOrder = {QStringLiteral("Ed1"), QStringLiteral("Ed2"), QStringLiteral("Ed3"), QStringLiteral("Ed4"),
                    QStringLiteral("Ed5"), QStringLiteral("Ed6"), QStringLiteral("Ed7"), QStringLiteral("Ed8"),
                    QStringLiteral("Ed13"), QStringLiteral("Ed9"), QStringLiteral("Ed10")};
    d.sharesHeading = QStringLiteral("% em relação ao Custo Total do Imóvel");
    d.shareBase = V::PropertyTotal;
    using namespace CostReport;
    d.shares = buildingShares({Red, Blue, Teal, Fuchsia});
    // Inserted at begin(), so the land share comes first in the list. It takes Olive, which the
    // building page gives to its first building share, while the building shares here start from
    // Red.
    d.shares.insert(d.shares.begin(), {QStringLiteral("Edit5"), QStringLiteral("Label19"),
                                       QStringLiteral("% Custo do terreno (incluindo o custo financeiro)"), Olive,
                                       V::LandCost});
    d.result = &Custo1Result;
    d.print = [](const CostMethodForm* form, CostResultPage& page) {
        // The page serves the total-value form in either use, so the property kind follows the
        // form's ruralUse(). A null form counts as urban.
        const bool rural = form && form->ruralUse();
        TFormImpICusto dialog(CostReport::build(
            form, page,
            QStringLiteral("Método Evolutivo - Valor Total do Imóvel - ") + CostReport::propertyKind(rural)));
        dialog.showModal();
    };
    return d;
}
