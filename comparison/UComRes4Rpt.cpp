/*
 * Builds the rural technical opinion's price-estimate chart page from the shared opinion layout,
 * giving it its own name, reader, caption, height and per-hectare unit.
 */
#include "comparison/UComRes4Rpt.h"

#include "comparison/OpinionDataSet.h"

TFormComRes4Rpt* FormComRes4Rpt = nullptr;

namespace {

PriceEstimateLayout pageLayout()
{
    PriceEstimateLayout l = opinionPriceEstimateLayout();
    l.formName = QStringLiteral("FormComRes4Rpt");
    // Opinion readers take no frequencies argument, unlike the full-report readers.
    l.read = [] { return chartInputs(RuralOpinion, RuralOpinionFigures); };
    l.caption = QStringLiteral("Quintor 6.0 - PTAM - (GRÁFICOS) - PG.4 - COMPARATIVO DE DADOS DE MERCADO");
    l.outerSize.setHeight(491);
    l.unitText = QStringLiteral(" ( R$ / ha )");
    l.unitPos = {369, 24};
    // Showing enables the buttons up to N only for counts up to 16.
    l.lastEnablingCount = 16;
    return l;
}

} // namespace

TFormComRes4Rpt::TFormComRes4Rpt() : PriceEstimateChartPage(pageLayout()) {}
