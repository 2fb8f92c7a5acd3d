/*
 * Builds the urban full report's dispersion page from the shared full-report layout; its reader
 * passes nullptr for frequencies.
 */
#include "comparison/UComRes5.h"

#include "comparison/UComRes1.h"

TFormComRes5* FormComRes5 = nullptr;

namespace {

DispersionLayout pageLayout()
{
    DispersionLayout l = fullReportDispersionLayout();
    l.read = [] { return chartInputs(UrbanFullReport, UrbanFullReportFigures, nullptr); };
    return l;
}

} // namespace

TFormComRes5::TFormComRes5() : DispersionChartPage(pageLayout()) {}
