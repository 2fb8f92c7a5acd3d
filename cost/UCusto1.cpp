/*
 * Describes the evolutive total-value form for the CostMethodForm base: urban identification and
 * cost items, hidden rural items, its stored-work type and the global Custo1Result it fills. Its
 * result page is fetched through d.page only when that function is called, so FormCusto1Res is
 * read then and not when the descriptor is built.
 */
#include "cost/UCusto1.h"

#include "cost/UCusto1Res.h"

TFormCusto1* FormCusto1 = nullptr;
CubCost::ResultadoBenf Custo1Result;

TFormCusto1::TFormCusto1() : CostMethodForm(TotalValueForm()) {}

CostFormDescriptor TotalValueForm()
{
    CostFormDescriptor d;
    d.formName = QStringLiteral("FormCusto1");
    d.header = QStringLiteral("MÉTODO EVOLUTIVO - VALOR TOTAL DO IMÓVEL = ( TERRENO + BENFEITORIAS )");
    d.identification = CostForm::UrbanIdentification(QStringLiteral("Bairro :"));
    d.costItems = CostForm::UrbanCostItems();
    d.hiddenRuralItems = true;
    d.guide = HowTo::Custo1;
    d.storedWorkType = QStringLiteral("QCB");
    d.storedWorkDescription = QStringLiteral("Evolutivo - Valor Total do Imóvel");
    d.result = &Custo1Result;
    d.page = [] { return static_cast<CostResultPage*>(FormCusto1Res); };
    return d;
}
