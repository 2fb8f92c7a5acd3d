/*
 * Describes the land-value result page for CostResultPage, read from ICustoResult. It reuses the
 * total-value page's CostValue slots under other captions: LandCost holds the property total in
 * Ed1, LandFinancing holds the land's financing cost in Ed10, and PropertyTotal holds the final
 * land cost in ED10A. The shares are measured against LandCost, and printing uses the same dialog
 * as the total-value page.
 */
#include "cost/UICustoRes.h"

#include "common/ResultPageParts.h"
#include "cost/CostReport.h"
#include "cost/UICusto.h"
#include "cost/UImpressaoICusto.h"

TFormICustoRes* FormICustoRes = nullptr;

TFormICustoRes::TFormICustoRes() : CostResultPage(LandValuePage()) {}

CostPageDescriptor LandValuePage()
{
    using V = CostValue;
    const QString m2 = resultpages::MoneyMask;
    const QString rs = QStringLiteral("( R$ ):");
    CostPageDescriptor d;
    d.formName = QStringLiteral("FormICustoRes");
    d.caption = QStringLiteral("Quintor 6.0 - RESPOSTAS - VALOR DO TERRENO = ( VALOR TOTAL DO IMÓVEL - BENFEITORIAS )");
    d.outerSize = {830, 635};
    // Higher than the total-value page's "1,10".
    d.factorDefault = QStringLiteral("1,20");
    d.finalCaption = QStringLiteral("Valor final do terreno");
    CostResultRow factor = commonCostRow("Ed5");
    factor.mask = QStringLiteral("#,####0.0000;(#,####0.0000);#,####0.0000");
    d.rows = {
        {QStringLiteral("Label1"), QStringLiteral("Valor Total do Imóvel ( Terreno + Benfeitorias )"), rs,
         QStringLiteral("Ed1"), V::LandCost, m2},
        commonCostRow("Ed2"), commonCostRow("Ed3"), commonCostRow("Ed4"), commonCostRow("Ed13"), factor,
        commonCostRow("Ed8"), commonCostRow("Ed7"), commonCostRow("Ed6"), commonCostRow("Ed9"),
        {QStringLiteral("Label15"), QStringLiteral("Custo financeiro do terreno durante o período de construções"),
         rs, QStringLiteral("Ed10"), V::LandFinancing, m2},
        {QStringLiteral("Label22"), QStringLiteral("Custo final do terreno"), rs, QStringLiteral("ED10A"),
         V::PropertyTotal, m2},
    };
    // Ed13 is written last, after ED10A. The total-value page writes it after Ed8, and the rows
    // above show it after Ed4.
    d.writeOrder = {QStringLiteral("Ed1"), QStringLiteral("Ed2"), QStringLiteral("Ed3"),  QStringLiteral("Ed4"),
                    QStringLiteral("Ed5"), QStringLiteral("Ed6"), QStringLiteral("Ed7"),  QStringLiteral("Ed8"),
                    QStringLiteral("Ed9"), QStringLiteral("Ed10"), QStringLiteral("ED10A"), QStringLiteral("Ed13")};
    d.sharesHeading = QStringLiteral("% em relação ao Valor Total do Imóvel");
    // LandCost carries the property total on this page, so each share is a part of the total
    // value, as the heading says.
    d.shareBase = V::LandCost;
    using namespace CostReport;
    d.shares = buildingShares({Olive, Red, Blue, Lime});
    // The second building share is moved to Label11, which this page's rows leave free. This needs
    // buildingShares to return at least two entries.
    d.shares[1].labelName = QStringLiteral("Label11");
    // The two appended shares follow the building ones and match the last two rows: the financing
    // cost in Teal, then the final land cost in Fuchsia.
    d.shares.push_back({QStringLiteral("Edit6"), QStringLiteral("Label21"),
                        QStringLiteral("% Custo Financeiro do Terreno durante o período de construções"), Teal,
                        V::LandFinancing});
    d.shares.push_back(
        {QStringLiteral("Edit5"), QStringLiteral("Label19"), QStringLiteral("% Custo Final do Terreno"), Fuchsia,
         V::PropertyTotal});
    // Seen face on; offsets and zoom as on the total-value page.
    d.chart.threeD = false;
    d.result = &ICustoResult;
    d.print = [](const CostMethodForm* form, CostResultPage& page) {
        TFormImpICusto dialog(CostReport::build(
            form, page, QStringLiteral("Método Evolutivo - Valor do Terreno - ") + CostReport::propertyKind(false)));
        dialog.showModal();
    };
    return d;
}
