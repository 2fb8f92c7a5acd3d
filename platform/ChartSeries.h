// What the chart painters draw: a series of values, each with its colour, in drawing order.
// The bar painter of the cost pages and the pie painter of the involutive pages take the same
// series, so the page's picture and the printed sheet are painted from one set of numbers.
#pragma once
#include <QColor>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace platform {

struct ChartPoint {
    double value = 0.0;
    QColor colour;
    QString label; // the legend's text, where the chart shows one
};

using ChartSeries = std::vector<ChartPoint>;

// Runs paint as on a chart control of designSize, scaled into area keeping its proportions, at
// the top centre of area: how a printed sheet shows the page's chart.
void paintAtDesignSize(QPainter& painter, const QRectF& area, QSize designSize,
                       const std::function<void(QPainter&, const QRectF&)>& paint);

} // namespace platform
