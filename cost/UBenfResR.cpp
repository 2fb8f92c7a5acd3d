/*
 * Builds the rural building-cost result page by copying the urban descriptor and overriding its
 * caption, final caption, button placement, legend background, result source and print action. The
 * rows, write order and shares all come from UrbanBuildingCostPage, so any change there applies
 * here too.
 */
#include "cost/UBenfResR.h"

#include "cost/CostReport.h"
#include "cost/UBenfR.h"
#include "cost/UBenfRes.h"
#include "cost/UImpressaoBenfR.h"

TFormBenfResR* FormBenfResR = nullptr;

TFormBenfResR::TFormBenfResR() : CostResultPage(RuralBuildingCostPage()) {}

CostPageDescriptor RuralBuildingCostPage()
{
    CostPageDescriptor d = UrbanBuildingCostPage();
    d.formName = QStringLiteral("FormBenfResR");
    d.caption = QStringLiteral("Quintor 6.0 - Avaliação de Imóveis - RESPOSTAS  - QUANTIFICAÇÃO DO CUSTO DE EDIFICAÇÕES");
    d.finalCaption = QStringLiteral("Custo final da construção");
    d.buttonsInsideFinalPanel = true;
    d.legendBackground = true;
    d.result = &BenfRResult;
    // Same print path as the urban page, but uses the rural dialog and propertyKind(true).
    d.print = [](const CostMethodForm* form, CostResultPage& page) {
        TFormImpBenfR dialog(CostReport::build(
            form, page,
            QStringLiteral("Método da Quantificação do Custo de Edificações - ") + CostReport::propertyKind(true)));
        dialog.showModal();
    };
    return d;
}
