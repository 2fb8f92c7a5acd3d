/*
 * Builds the rural full report's dispersion page from the shared full-report layout. It sets its
 * own name and reader, switches to the rural side, resizes the form and moves three labels' left
 * edges.
 */
#include "comparison/UComRes5R.h"

#include "comparison/UComRes1R.h"

TFormComRes5R* FormComRes5R = nullptr;

namespace {

DispersionLayout pageLayout()
{
    DispersionLayout l = fullReportDispersionLayout();
    l.formName = QStringLiteral("FormComRes5R");
    l.read = [] { return chartInputs(RuralFullReport, RuralFullReportFigures, nullptr); };
    l.side = ReportSide::Rural;
    l.outerSize = {805, 641};
    l.label5Left = 13;
    l.label39Left = 13;
    l.label6Left = 622;
    return l;
}

} // namespace

TFormComRes5R::TFormComRes5R() : DispersionChartPage(pageLayout()) {}
