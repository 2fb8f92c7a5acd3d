/*
 * Paints the bar chart in layers: gradient, walls, axis with grid and labels, bars, then a value
 * box over each bar. fitArea, barChartPlot and barChartBar derive every rectangle from area and
 * style alone, so the painter and the tests find the same pixels.
 */
#include "platform/BarChart.h"

#include "calc/Numbers.h"
#include "platform/Controls.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

QFont labelFont() { return Font::arial(11).bold(); }
QFont marksFont() { return Font::arial(11); }

constexpr double TickLength = 4;
constexpr double Gap = 4;

double depthOf(const QRectF& fit, const BarChartStyle& s)
{
    // This is half the given fraction of fit's width, rounded down: 300 pixels at 15 per cent
    // gives floor(22.5) = 22. A flat chart has no depth.
    return s.threeD ? std::floor(fit.width() * s.depthPercent / 100.0 / 2) : 0.0;
}

// The room of the plot and its walls: the area less the axis labels and the marks.
QRectF fitArea(const QRectF& area, const BarChartStyle& s)
{
    const QFontMetricsF labels(labelFont());
    double widest = 0;
    // Half a step of slack keeps the label at axisMaximum despite rounding, so 0 to 100 by 10
    // gives eleven labels.
    for (double v = s.axisMinimum; v <= s.axisMaximum + s.axisStep / 2; v += s.axisStep)
        widest = std::max(widest, labels.horizontalAdvance(Calc::FormatFloat(s.labelFormat, v)));
    const double marks = QFontMetricsF(marksFont()).height() + 3 * Gap;
    // The left takes the widest label, its tick and two gaps. The top takes a value box. The
    // bottom takes half the lowest label, which is centred on the plot's bottom edge.
    return area.adjusted(widest + TickLength + 2 * Gap, marks, -2 * Gap, -labels.height() / 2 - Gap);
}

double valueY(const QRectF& plot, const BarChartStyle& s, double value)
{
    const double span = s.axisMaximum - s.axisMinimum;
    if (!(span > 0))
        return plot.bottom();
    const double v = std::isfinite(value) ? std::clamp(value, s.axisMinimum, s.axisMaximum) : s.axisMinimum;
    // Values beyond the axis stop at its ends, and non-finite ones at its minimum. For a plot 100
    // high with bottom 200 on a 0–100 axis, 25 gives 175.
    return plot.bottom() - (v - s.axisMinimum) / span * plot.height();
}

QPolygonF quad(QPointF a, QPointF b, QPointF c, QPointF d)
{
    return QPolygonF({a, b, c, d});
}

void paintWalls(QPainter& p, const QRectF& plot, double d, const BarChartStyle& s)
{
    const QPointF back(d, -d);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.setBrush(s.backWall);
    p.drawRect(plot.translated(back));
    if (d > 0) {
        p.setBrush(s.leftWall);
        p.drawPolygon(quad(plot.topLeft(), plot.topLeft() + back, plot.bottomLeft() + back, plot.bottomLeft()));
        p.setBrush(s.bottomWall);
        p.drawPolygon(
            quad(plot.bottomLeft(), plot.bottomRight(), plot.bottomRight() + back, plot.bottomLeft() + back));
    }
}

void paintAxis(QPainter& p, const QRectF& plot, double d, const BarChartStyle& s)
{
    const QFontMetricsF fm(labelFont());
    p.setFont(labelFont());
    for (double v = s.axisMinimum; v <= s.axisMaximum + s.axisStep / 2; v += s.axisStep) {
        const double y = valueY(plot, s, v);
        p.setPen(QPen(s.gridColour, 1));
        // The minimum gets no grid line, since the bottom wall's edge lies there. Grid lines run
        // on the back wall, plus a diagonal across the left wall.
        if (v > s.axisMinimum) {
            p.drawLine(QPointF(plot.left() + d, y - d), QPointF(plot.right() + d, y - d));
            if (d > 0)
                p.drawLine(QPointF(plot.left(), y), QPointF(plot.left() + d, y - d));
        }
        p.drawLine(QPointF(plot.left() - TickLength, y), QPointF(plot.left(), y));
        p.setPen(s.labelColour);
        const double right = plot.left() - TickLength - Gap;
        // The box's right edge is a gap left of the tick, so labels of any width end in one
        // column.
        p.drawText(QRectF(right - 200, y - fm.height() / 2, 200, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   Calc::FormatFloat(s.labelFormat, v));
    }
    p.setPen(QPen(Qt::black, s.axisLineWidth, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), plot.bottom()));
}

void paintBar(QPainter& p, const QRectF& front, double d, const QColor& colour)
{
    p.setPen(QPen(Qt::black, 1));
    if (d > 0) {
        const QPointF back(d, -d);
        // The side is darker and the top lighter. The front is drawn last so its border covers the
        // shared edges.
        p.setBrush(colour.darker(140));
        p.drawPolygon(quad(front.topRight(), front.topRight() + back, front.bottomRight() + back, front.bottomRight()));
        p.setBrush(colour.lighter(130));
        p.drawPolygon(quad(front.topLeft(), front.topLeft() + back, front.topRight() + back, front.topRight()));
    }
    p.setBrush(colour);
    p.drawRect(front);
}

void paintMark(QPainter& p, const QRectF& front, double d, const QString& text, const BarChartStyle& s)
{
    const QSizeF size = valueBoxSize(marksFont(), text);
    // The anchor is the middle of the bar's top face, half the depth back, with the box a gap
    // above it.
    const QPointF anchor(front.center().x() + d / 2, front.top() - d / 2 - Gap);
    const QRectF box(anchor.x() - size.width() / 2, anchor.y() - size.height(), size.width(), size.height());
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(anchor, QPointF(anchor.x(), front.top() - d / 2));
    paintValueBox(p, box, text, marksFont(), s.marksFill);
}

} // namespace

QRectF barChartPlot(const QRectF& area, const BarChartStyle& s)
{
    const QRectF fit = fitArea(area, s);
    const double d = depthOf(fit, s);
    // Depth comes off the top and right so the back wall, drawn that far up and right, stays
    // inside fit. The zoom then shrinks the plot about its centre, and the offset moves it.
    QRectF plot = fit.adjusted(0, d, -d, 0);
    const double zoom = s.zoomPercent / 100.0;
    const QPointF centre = plot.center();
    plot.setSize(plot.size() * zoom);
    plot.moveCenter(centre);
    return plot.translated(s.offset);
}

QRectF barChartBar(const QRectF& area, const BarChartStyle& s, int index, int count, double value)
{
    const QRectF plot = barChartPlot(area, s);
    // max stops an empty series from dividing by zero. Example: 280 pixels and 4 bars give
    // 70-pixel slots with 49-pixel bars, each 10.5 pixels in.
    const double slot = plot.width() / std::max(count, 1);
    const double width = slot * s.barWidthPercent / 100.0;
    const double left = plot.left() + slot * index + (slot - width) / 2;
    const double top = valueY(plot, s, value);
    // Bars stand on zero, or on the axis minimum if that is higher. min and max order the edges,
    // so a lower value hangs down from the baseline.
    const double bottom = valueY(plot, s, std::max(0.0, s.axisMinimum));
    return QRectF(QPointF(left, std::min(top, bottom)), QPointF(left + width, std::max(top, bottom)));
}

void paintBarChart(QPainter& p, const QRectF& area, const ChartSeries& series, const BarChartStyle& s)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    paintChartBackground(p, area, area.topLeft(), area.bottomLeft(), s.gradientStart, s.gradientEnd);
    p.setClipRect(area);

    const QRectF plot = barChartPlot(area, s);
    const double d = depthOf(fitArea(area, s), s);
    paintWalls(p, plot, d, s);
    paintAxis(p, plot, d, s);
    const int count = static_cast<int>(series.size());
    for (int i = 0; i < count; ++i) {
        const QRectF front = barChartBar(area, s, i, count, series[i].value);
        // A bar at its baseline has no height and is skipped, but its mark is still drawn.
        if (front.height() > 0)
            paintBar(p, front, d, series[i].colour);
    }
    // A second pass keeps every box above every bar. A non-finite value is marked and placed as 0.
    for (int i = 0; i < count; ++i) {
        const double v = std::isfinite(series[i].value) ? series[i].value : 0.0;
        paintMark(p, barChartBar(area, s, i, count, v), d, Calc::FormatFloat(s.markFormat, v), s);
    }
    p.restore();
}

void paintBarChart(QPainter& p, const QRectF& area, const ChartSeries& series, const BarChartStyle& s,
                   QSize designSize)
{
    paintAtDesignSize(p, area, designSize,
                      [&](QPainter& painter, const QRectF& design) { paintBarChart(painter, design, series, s); });
}

void BarChart::setStyle(const BarChartStyle& style)
{
    style_ = style;
    update();
}

void BarChart::paintChart(QPainter& p, const QRectF& area) const
{
    paintBarChart(p, area, series(), style_);
}

BarChart* barChart(QWidget* parent, const QString& name, QRect rect, const BarChartStyle& style)
{
    return placeChart<BarChart>(parent, name, rect, style);
}

} // namespace platform
