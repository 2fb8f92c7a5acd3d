#include "cost/UCusto1Res.h"

#include "common/UImpressaoICusto.h"
#include "comparison/ResultPageParts.h"
#include "cost/CostReport.h"
#include "cost/UCusto1.h"

TFormCusto1Res* FormCusto1Res = nullptr;

TFormCusto1Res::TFormCusto1Res() : CostResultPage(TotalValuePage()) {}

CostPageDescriptor TotalValuePage()
{
    using V = CostValue;
    const QString m2 = resultpages::MoneyMask;
    const QString m5 = QStringLiteral("#,#####0.00000;(#,#####0.00000);#,#####0.00000");
    const QString rs = QStringLiteral("( R$ ):");
    const QString sqm = QStringLiteral("( m2 ):");
    CostPageDescriptor d;
    d.formName = QStringLiteral("FormCusto1Res");
    d.caption = QStringLiteral("Quintor 6.0 - RESPOSTAS - VALOR TOTAL DO IMÓVEL = (TERRENO + BENFEITORIAS)");
    d.outerSize = {767, 635};
    d.factorDefault = QStringLiteral("1,10");
    d.finalCaption = QStringLiteral("Valor final do imóvel");
    d.rows = {
        {QStringLiteral("Label1"), QStringLiteral("Custo do terreno ( incluindo custo financeiro )"), rs,
         QStringLiteral("Ed1"), V::LandCost, m2},
        {QStringLiteral("Label2"), QStringLiteral("Área total de construção"), sqm, QStringLiteral("Ed2"),
         V::TotalBuiltArea, m2},
        {QStringLiteral("Label4"), QStringLiteral("Área equivalente de construção"), sqm, QStringLiteral("Ed3"),
         V::EquivalentBuiltArea, m2},
        {QStringLiteral("Label13"), QStringLiteral("CUB ( custo unitário básico )"), QStringLiteral("( R$/m2 ):"),
         QStringLiteral("Ed4"), V::PredominantCub, m2},
        {QStringLiteral("Label5"), QStringLiteral("Fator de depreciação"), QStringLiteral("( decimal ):"),
         QStringLiteral("Ed5"), V::DepreciationFd, m5},
        {QStringLiteral("Label14"), QStringLiteral("Custos não incluídos no CUB"), rs, QStringLiteral("Ed13"),
         V::NonCubCosts, m2},
        {QStringLiteral("Label8"),
         QStringLiteral("Custo da administração da construção ( considerando a depreciação )"), rs,
         QStringLiteral("Ed8"), V::AdministrationAmount, m2},
        {QStringLiteral("Label10"), QStringLiteral("Custo financeiro da obra ( considerando a depreciação )"), rs,
         QStringLiteral("Ed7"), V::FinancingAmount, m2},
        {QStringLiteral("Label9"),
         QStringLiteral("Lucro ou remuneração da construtora ( considerando a depreciação )"), rs,
         QStringLiteral("Ed6"), V::ProfitAmount, m2},
        {QStringLiteral("Label6"), QStringLiteral("Custo final das construções"), rs, QStringLiteral("Ed9"),
         V::BuildingCost, m2},
        {QStringLiteral("Label11"), QStringLiteral("Custo Total do Imóvel ( terreno + construções )"),
         QStringLiteral("(R$):"), QStringLiteral("Ed10"), V::PropertyTotal, m2},
    };
    d.writeOrder = {QStringLiteral("Ed1"), QStringLiteral("Ed2"), QStringLiteral("Ed3"), QStringLiteral("Ed4"),
                    QStringLiteral("Ed5"), QStringLiteral("Ed6"), QStringLiteral("Ed7"), QStringLiteral("Ed8"),
                    QStringLiteral("Ed13"), QStringLiteral("Ed9"), QStringLiteral("Ed10")};
    d.sharesHeading = QStringLiteral("% em relação ao Custo Total do Imóvel");
    d.shareBase = V::PropertyTotal;
    d.shares = {
        {QStringLiteral("Edit5"), QStringLiteral("Label19"),
         QStringLiteral("% Custo do terreno (incuindo o custo financeiro)"), CostReport::Olive, V::LandCost},
        {QStringLiteral("Edit4"), QStringLiteral("Label18"),
         QStringLiteral("% Custo da construção (considerando a depreciação)"), CostReport::Red, V::DepreciatedDirect},
        {QStringLiteral("Edit1"), QStringLiteral("Label15"),
         QStringLiteral("% Custo da administração da construção (considerando a depreciação)"), CostReport::Blue,
         V::AdministrationAmount},
        {QStringLiteral("Edit2"), QStringLiteral("Label16"),
         QStringLiteral("% Custo financeiro da obra (considerando a depreciação)"), CostReport::Teal,
         V::FinancingAmount},
        {QStringLiteral("Edit3"), QStringLiteral("Label17"),
         QStringLiteral("% Lucro ou remuneração da construtora (considerando a depreciação)"), CostReport::Fuchsia,
         V::ProfitAmount},
    };
    d.result = &Custo1Result;
    d.print = [](const CostMethodForm* form, CostResultPage& page) {
        TFormImpICusto dialog(CostReport::build(form, page, QStringLiteral("Método Evolutivo - Valor Total do Imóvel")));
        dialog.showModal();
    };
    return d;
}
