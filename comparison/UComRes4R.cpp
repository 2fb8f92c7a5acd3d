/*
 * Builds the rural full report's price-estimate chart page by starting from the shared full-report
 * layout and overriding its form name, data reader and outer size. It also moves the headings,
 * panels, readouts and control strip, sets the per-hectare unit, and places the "Voltar" button
 * with its font.
 */
#include "comparison/UComRes4R.h"

#include "comparison/UComRes1R.h"
#include "comparison/UComRes2R.h"
#include "platform/Controls.h"

TFormComRes4R* FormComRes4R = nullptr;

namespace {

PriceEstimateLayout pageLayout()
{
    PriceEstimateLayout l = fullReportPriceEstimateLayout();
    l.formName = QStringLiteral("FormComRes4R");
    l.read = [] { return chartInputs(RuralFullReport, RuralFullReportFigures, &RuralFullReportFrequencies); };
    l.outerSize = {799, 574};
    // Only the top-left corners move; the heading and panel sizes stay as the shared layout sets
    // them.
    l.histogramHeading.moveTopLeft({3, 7});
    l.plotHeading.moveTopLeft({389, 7});
    l.headingBevel = 5;
    l.histogramPanel.moveTopLeft({3, 56});
    l.plotPanel.moveTopLeft({389, 56});
    l.unitText = QStringLiteral(" ( R$ / ha )");
    l.zeroClassLeft = 16;
    l.veTitleTop = 24;
    l.controlPanel = {3, 442, 774, 89};
    l.controlBevel = 1;
    l.readoutLabels = {QPoint(386, 9), QPoint(536, 9), QPoint(683, 9)};
    l.readouts = {QRect(408, 4, 120, 21), QRect(558, 4, 120, 21), QRect(717, 4, 50, 21)};
    l.voltarRect = {93, 32, 150, 25};
    l.voltarFont = platform::Font::arial(12).bold();
    // "Todos" and the sample buttons sit 7 pixels further right and 10 higher.
    l.todosRect.translate(7, -10);
    for (QPoint& p : l.sampleButtons)
        p += QPoint(7, -10);
    return l;
}

} // namespace

TFormComRes4R::TFormComRes4R() : PriceEstimateChartPage(pageLayout()) {}
