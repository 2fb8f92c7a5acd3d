/*
 * Builds the urban technical opinion's price-estimate chart page from the shared opinion layout,
 * setting only the form name and the urban opinion reader.
 */
#include "comparison/UComRes4pt.h"

#include "comparison/OpinionDataSet.h"

TFormComRes4pt* FormComRes4pt = nullptr;

namespace {

PriceEstimateLayout pageLayout()
{
    PriceEstimateLayout l = opinionPriceEstimateLayout();
    l.formName = QStringLiteral("FormComRes4pt");
    l.read = [] { return chartInputs(UrbanOpinion, UrbanOpinionFigures); };
    return l;
}

} // namespace

TFormComRes4pt::TFormComRes4pt() : PriceEstimateChartPage(pageLayout()) {}
