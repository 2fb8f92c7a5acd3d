// The bar chart of the result pages: one bar per point of a ChartSeries, in its colour, on a
// fixed value axis, with the value written above each bar. Drawn by one function on any
// QPainter, so the page's control and the printed sheet show one picture.
//
//     platform::BarChart* chart = platform::barChart(Panel3, "Chart1", {8, 28, 360, 250});
//     chart->setSeries({{21.66, olive, {}}, {49.27, red, {}}});
//     ...
//     platform::paintBarChart(painter, sheetRect, chart->series(), chart->style(), chart->size());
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

struct BarChartStyle {
    // The value axis: fixed limits and the step of its labels and grid lines.
    double axisMinimum = 0;
    double axisMaximum = 100;
    double axisStep = 10;
    // FormatFloat mask of the axis labels and of the value marks above the bars.
    QString labelFormat = QStringLiteral("#,#0.##");
    QString markFormat = QStringLiteral("#,#0.##");
    // Three-dimensional view: bars as boxes with depth and walls in perspective. Flat: the
    // same chart seen face on, depth hidden.
    bool threeD = true;
    int depthPercent = 15;      // depth of the 3-D view, per cent of the plot's width
    QPoint offset{-8, 4};       // the plot moved by these pixels (right, down)
    int zoomPercent = 96;       // the plot's size, per cent of what fits
    int axisLineWidth = 2;      // pixels of the value axis line
    int barWidthPercent = 70;   // each bar's width, per cent of its slot
    QColor backWall{192, 192, 192};
    QColor leftWall{255, 255, 0};
    QColor bottomWall{255, 255, 255};
    QColor gridColour{0, 0, 128};
    QColor labelColour{0, 0, 0};
    QColor marksFill{255, 255, 225};
    // The background: a gradient from top to bottom.
    QColor gradientStart{255, 255, 255};
    QColor gradientEnd{255, 128, 0};
};

// The plot's front rectangle (the area the value axis spans) within area, for style and the
// number of bars: where the bars stand. Exposed so that tests can find a bar's pixels.
QRectF barChartPlot(const QRectF& area, const BarChartStyle& style);
// The front face of bar index of count bars whose value is value, in the plot of area.
QRectF barChartBar(const QRectF& area, const BarChartStyle& style, int index, int count, double value);

// Paints the chart filling area.
void paintBarChart(QPainter& painter, const QRectF& area, const ChartSeries& series, const BarChartStyle& style);
// Paints the chart as it looks at designSize (the page control's size), scaled into area keeping
// its proportions, at the top centre of area: the printed sheet's picture of the page's chart.
void paintBarChart(QPainter& painter, const QRectF& area, const ChartSeries& series, const BarChartStyle& style,
                   QSize designSize);

// A page's chart control: holds a series and a style and paints them.
class BarChart : public ChartControl {
    Q_OBJECT
public:
    explicit BarChart(QWidget* parent) : ChartControl(parent) {}
    void setStyle(const BarChartStyle& style);
    const BarChartStyle& style() const { return style_; }

protected:
    void paintChart(QPainter& painter, const QRectF& area) const override;

private:
    BarChartStyle style_;
};

BarChart* barChart(QWidget* parent, const QString& name, QRect rect, const BarChartStyle& style = {});

} // namespace platform
