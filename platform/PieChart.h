// The pie chart of the result pages: one slice per point of a ChartSeries, in its colour, on a
// tilted pie with a rim, each slice's value written beside it in a small box, under a title,
// on a gradient background. Drawn by one function on any QPainter, so the page's control and
// the printed sheet show one picture.
//
//     platform::PieChart* chart = platform::pieChart(Panel1, "Chart1", {8, 200, 330, 290}, style);
//     chart->setSeries({{46.03, teal, {}}, {2.30, red, {}}});
//     ...
//     platform::paintPieChart(painter, sheetRect, chart->series(), chart->style(), chart->size());
#pragma once
#include "platform/Chart.h"

#include <QColor>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

class QPainter;

namespace platform {

struct PieChartStyle {
    QString title;
    QColor titleColour{255, 255, 255};
    // The background: a gradient from the bottom edge up to the top, where the title stands.
    QColor gradientStart{255, 255, 255};
    QColor gradientEnd{0, 0, 255};
    int radius = 105;           // pixels, across; the tilt flattens it from top to bottom
    int elevation = 315;        // degrees of the view: 270 looks from straight above, 360 from the side
    int rimPercent = 15;        // the rim's height, per cent of the radius
    QPoint offset{0, 0};        // the pie moved by these pixels (right, down) from the centre
    bool marks = true;          // each slice's value beside it
    QString markFormat = QStringLiteral("#,##0.###");
    QColor marksFill{255, 255, 225};
};

// The pie's top ellipse within area: where the slices lie. Exposed so that tests can find a
// slice's pixels.
QRectF pieChartEllipse(const QRectF& area, const PieChartStyle& style);
// The angle (degrees, counter-clockwise from three o'clock, as QPainter counts them) in the
// middle of slice index of series: where its mark points. Negative for a point that gets no
// slice (a value of zero or less).
double pieChartSliceMiddle(const ChartSeries& series, int index);

// Paints the chart filling area. Points of zero or less get no slice and no mark.
void paintPieChart(QPainter& painter, const QRectF& area, const ChartSeries& series, const PieChartStyle& style);
// Paints the chart as it looks at designSize (the page control's size), scaled into area keeping
// its proportions, at the top centre of area: the printed sheet's picture of the page's chart.
void paintPieChart(QPainter& painter, const QRectF& area, const ChartSeries& series, const PieChartStyle& style,
                   QSize designSize);

// A page's chart control: holds a series and a style and paints them.
class PieChart : public ChartControl {
    Q_OBJECT
public:
    explicit PieChart(QWidget* parent) : ChartControl(parent) {}
    void setStyle(const PieChartStyle& style);
    const PieChartStyle& style() const { return style_; }

protected:
    void paintChart(QPainter& painter, const QRectF& area) const override;

private:
    PieChartStyle style_;
};

PieChart* pieChart(QWidget* parent, const QString& name, QRect rect, const PieChartStyle& style = {});

} // namespace platform
