/*
 * Builds the urban full report's price-estimate chart page from the shared full-report layout,
 * replacing only the data reader, which also passes frequencies.
 */
#include "comparison/UComRes4.h"

#include "comparison/UComRes1.h"
#include "comparison/UComRes2.h"

TFormComRes4* FormComRes4 = nullptr;

namespace {

PriceEstimateLayout pageLayout()
{
    PriceEstimateLayout l = fullReportPriceEstimateLayout();
    l.read = [] { return chartInputs(UrbanFullReport, UrbanFullReportFigures, &UrbanFullReportFrequencies); };
    return l;
}

} // namespace

TFormComRes4::TFormComRes4() : PriceEstimateChartPage(pageLayout()) {}
