/*
 * Describes the urban building-cost result page as a CostPageDescriptor, from which the
 * CostResultPage base builds the page. UrbanBuildingCostPage sets the rows, the order their values
 * are written in, the shares and their colours, the result the page reads (BenfResult) and the
 * print action. TFormBenfRes passes the descriptor to its base constructor. The rural page starts
 * from this same descriptor, so changes here reach it too.
 */
#include "cost/UBenfRes.h"

#include "common/ResultPageParts.h"
#include "cost/CostReport.h"
#include "cost/UBenf.h"
#include "cost/UImpressaoBenf.h"

// Starts null.
TFormBenfRes* FormBenfRes = nullptr;

TFormBenfRes::TFormBenfRes() : CostResultPage(UrbanBuildingCostPage()) {}

CostPageDescriptor UrbanBuildingCostPage()
{
    using V = CostValue;
    const QString m2 = resultpages::MoneyMask;
    CostPageDescriptor d;
    d.formName = QStringLiteral("FormBenfRes");
    d.caption = QStringLiteral("Quintor 6.0 - Avaliação de Imóveis - RESPOSTAS");
    d.outerSize = {771, 635};
    d.marketFactor = false;
    d.finalCaption = QStringLiteral("Custo final das construções");
    // Ed5 keeps the common row's settings but is shown with four decimal places.
    CostResultRow factor = commonCostRow("Ed5");
    factor.mask = QStringLiteral("#,####0.0000;(#,####0.0000);#,####0.0000");
    // Ed9 is retitled and marked hidden, yet it stays in writeOrder below.
    CostResultRow building = commonCostRow("Ed9");
    building.caption = QStringLiteral("Custo total das construções");
    building.hidden = true;
    d.rows = {
        {QStringLiteral("Label1"), QStringLiteral("Valor do terreno ( incluindo custo financeiro )"),
         QStringLiteral("( R$ ):"), QStringLiteral("Ed1"), V::LandCost, m2, true},
        commonCostRow("Ed2"), commonCostRow("Ed3"), commonCostRow("Ed4"), commonCostRow("Ed13"), factor,
        commonCostRow("Ed8"), commonCostRow("Ed7"), commonCostRow("Ed6"), building,
        {QStringLiteral("Label11"), QStringLiteral("Custo total do imóvel ( terreno + construções )"),
         QStringLiteral("(R$):"), QStringLiteral("Ed10"), V::PropertyTotal, m2, true},
    };
    // The model page's order of writing.
    d.writeOrder = {QStringLiteral("Ed1"), QStringLiteral("Ed2"), QStringLiteral("Ed3"), QStringLiteral("Ed4"),
                    QStringLiteral("Ed5"), QStringLiteral("Ed6"), QStringLiteral("Ed7"), QStringLiteral("Ed8"),
                    QStringLiteral("Ed13"), QStringLiteral("Ed9"), QStringLiteral("Ed10")};
    d.sharesHeading = QStringLiteral("% em relação ao Custo Final das Construções");
    // Each share is measured against the PropertyTotal value, the value shown in Ed10.
    d.shareBase = V::PropertyTotal;
    using namespace CostReport;
    d.shares = buildingShares({Olive, Red, Blue, Teal});
    d.chart.axisLineWidth = 1;
    d.result = &BenfResult;
    // Builds a report from the method form and this page, titled with the method name and
    // propertyKind(false) (the rural twin passes true). The report goes to a TFormImpBenf that
    // lives only for this call and is shown modally.
    d.print = [](const CostMethodForm* form, CostResultPage& page) {
        TFormImpBenf dialog(
            CostReport::build(form, page,
                              QStringLiteral("Método da Quantificação do Custo de Edificações - ") +
                                  CostReport::propertyKind(false)));
        dialog.showModal();
    };
    return d;
}
