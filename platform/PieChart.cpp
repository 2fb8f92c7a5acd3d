/*
 * Paints the pie chart on any QPainter. paintPieChart fills the gradient background, writes the
 * title, then draws the rim of every slice before any slice top, so the tops lie over the rims,
 * and last the value marks. Each slice's share is its value over total(), which counts only
 * positive, finite values, laid counter-clockwise from three o'clock starting at 0 degrees.
 * pieChartSliceMiddle sums the spans with the same filter, so a mark points at the middle of its
 * drawn slice. The design-size overload and PieChart::paintChart both end in the same painting
 * function.
 */
#include "platform/PieChart.h"

#include "calc/Numbers.h"
#include "platform/Controls.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

QFont titleFont() { return Font::arial(13).bold(); }
QFont marksFont() { return Font::arial(11).bold(); }

// Pixels kept above and below the title; pieChartEllipse counts both in the title's height, so the
// pie stays clear of the text.
constexpr double Gap = 4;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Only values that get a slice count (above zero and finite), so a zero, negative, NaN or infinite
// point takes no share and shrinks no other; {3, -1, 1} sums to 4.
double total(const ChartSeries& series)
{
    double sum = 0;
    for (const ChartPoint& p : series)
        if (p.value > 0 && std::isfinite(p.value))
            sum += p.value;
    return sum;
}

// How much the tilt flattens the pie from top to bottom: 1 seen from above, 0 from the side.
double flattening(const PieChartStyle& s)
{
    // The clamp keeps the ellipse at least a fifth as tall as it is wide: at the default elevation
    // of 315, |sin| is about 0.707, so a radius of 105 gives a vertical half-axis of about 74.2.
    return std::clamp(std::abs(std::sin(radians(s.elevation))), 0.2, 1.0);
}

double rimOf(const PieChartStyle& s)
{
    // With the defaults, 105 × 15 / 100 × 0.707 × 1.4 ≈ 15.6, rounded to 16 pixels; at an
    // elevation of 270 the cosine is 0 and the pie has no rim.
    return std::round(s.radius * s.rimPercent / 100.0 * std::abs(std::cos(radians(s.elevation))) * 1.4);
}

QPointF onEllipse(const QRectF& e, double degrees)
{
    // The y term is subtracted because screen y grows downward, so 90 degrees lands on the top of
    // the ellipse, as QPainter counts angles.
    return {e.center().x() + e.width() / 2 * std::cos(radians(degrees)),
            e.center().y() - e.height() / 2 * std::sin(radians(degrees))};
}

QColor darker(const QColor& c)
{
    return c.darker(160);
}

// The rim under the slice from a to b degrees: only its front half, the part that faces the
// viewer (180 to 360 degrees), is seen.
void paintRim(QPainter& p, const QRectF& e, double rim, double a, double b, const QColor& colour)
{
    // Fold the span into [0, 720) so that it may cross 360.
    for (double base : {0.0, 360.0}) {
        // Clips the span to the front half of this turn: a slice from 90 to 300 gets a rim from
        // 180 to 300, and one from 0 to 120 gets none.
        const double from = std::max(a, 180.0 + base);
        const double to = std::min(b, 360.0 + base);
        if (to <= from)
            continue;
        QPolygonF shape;
        // About one point per 3 degrees and at least 2 segments: a 180-degree span takes 60 steps.
        const int steps = std::max(2, static_cast<int>((to - from) / 3));
        for (int i = 0; i <= steps; ++i)
            shape << onEllipse(e, from + (to - from) * i / steps);
        // The same points shifted down by rim, walked backwards, close a band hanging under the
        // slice's front edge.
        for (int i = steps; i >= 0; --i)
            shape << onEllipse(e, from + (to - from) * i / steps) + QPointF(0, rim);
        p.setBrush(darker(colour));
        p.drawPolygon(shape);
    }
}

void paintMark(QPainter& p, const QRectF& e, double middle, const QString& text, const PieChartStyle& s)
{
    const QPointF from = onEllipse(e, middle);
    // The leader ends at the same angle on an ellipse grown by 18 pixels left and right and 14
    // above and below.
    const QPointF to = onEllipse(e.adjusted(-18, -14, 18, 14), middle);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(from, to);
    const QSizeF size = valueBoxSize(marksFont(), text);
    // The box stands on the side of the line's end that faces away from the pie.
    const double c = std::cos(radians(middle)), sn = std::sin(radians(middle));
    // cos and sin move the box off the line's end by half its size: at 0 degrees its left edge
    // sits on the end, at 90 its bottom edge does.
    const QPointF topLeft(to.x() - size.width() / 2 + c * size.width() / 2,
                          to.y() - size.height() / 2 - sn * size.height() / 2);
    paintValueBox(p, QRectF(topLeft, size), text, marksFont(), s.marksFill);
}

} // namespace

QRectF pieChartEllipse(const QRectF& area, const PieChartStyle& s)
{
    // Room for the title is kept only when there is one; the pie is centred in the height left
    // once the rim is also taken off, so the rim's bottom stays in the area, then moved by offset.
    const double titleHeight = s.title.isEmpty() ? 0 : QFontMetricsF(titleFont()).height() + 2 * Gap;
    const double rx = s.radius;
    const double ry = s.radius * flattening(s);
    const QPointF centre(area.center().x() + s.offset.x(),
                         area.top() + titleHeight + (area.height() - titleHeight - rimOf(s)) / 2 + s.offset.y());
    return {centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry};
}

double pieChartSliceMiddle(const ChartSeries& series, int index)
{
    const double sum = total(series);
    // The !(x > 0) form also turns away a NaN value or total, giving -1 for it as for an index out
    // of range.
    if (index < 0 || index >= static_cast<int>(series.size()) || !(series[index].value > 0) || !(sum > 0))
        return -1;
    // Spans of the earlier slices, then half of this one: for values {1, 3} the middles are 45 and
    // 225.
    double start = 0;
    for (int i = 0; i < index; ++i)
        if (series[i].value > 0 && std::isfinite(series[i].value))
            start += series[i].value / sum * 360.0;
    return start + series[index].value / sum * 180.0;
}

void paintPieChart(QPainter& p, const QRectF& area, const ChartSeries& series, const PieChartStyle& s)
{
    // save and restore bracket all the painting, so the hint, pen, brush and font set here stay
    // off the caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    paintChartBackground(p, area, area.bottomLeft(), area.topLeft(), s.gradientStart, s.gradientEnd);

    if (!s.title.isEmpty()) {
        p.setFont(titleFont());
        p.setPen(s.titleColour);
        p.drawText(QRectF(area.left(), area.top() + Gap, area.width(), QFontMetricsF(titleFont()).height()),
                   Qt::AlignHCenter | Qt::AlignTop, s.title);
    }

    const double sum = total(series);
    // With nothing positive only the background and title are painted.
    if (sum > 0) {
        const QRectF e = pieChartEllipse(area, s);
        const double rim = rimOf(s);
        p.setPen(QPen(Qt::black, 1));
        // The rim first, then the top of every slice over it.
        double start = 0;
        for (const ChartPoint& point : series) {
            if (!(point.value > 0) || !std::isfinite(point.value))
                continue;
            const double span = point.value / sum * 360.0;
            paintRim(p, e, rim, start, start + span, point.colour);
            start += span;
        }
        start = 0;
        for (const ChartPoint& point : series) {
            if (!(point.value > 0) || !std::isfinite(point.value))
                continue;
            const double span = point.value / sum * 360.0;
            p.setBrush(point.colour);
            // drawPie counts angles in sixteenths of a degree, hence × 16 rounded; a lone slice
            // spanning 360 is filled as the whole ellipse.
            if (span >= 360.0)
                p.drawEllipse(e);
            else
                p.drawPie(e, static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(span * 16)));
            start += span;
        }
        if (s.marks)
            for (int i = 0; i < static_cast<int>(series.size()); ++i) {
                // Marks go by index in series so that pieChartSliceMiddle skips exactly the points
                // that got no slice.
                const double middle = pieChartSliceMiddle(series, i);
                if (middle >= 0)
                    paintMark(p, e, middle, Calc::FormatFloat(s.markFormat, series[i].value), s);
            }
    }
    p.restore();
}

void paintPieChart(QPainter& p, const QRectF& area, const ChartSeries& series, const PieChartStyle& s,
                   QSize designSize)
{
    paintAtDesignSize(p, area, designSize,
                      [&](QPainter& painter, const QRectF& design) { paintPieChart(painter, design, series, s); });
}

void PieChart::setStyle(const PieChartStyle& style)
{
    style_ = style;
    // update() schedules a repaint so the new style shows.
    update();
}

void PieChart::paintChart(QPainter& p, const QRectF& area) const
{
    paintPieChart(p, area, series(), style_);
}

PieChart* pieChart(QWidget* parent, const QString& name, QRect rect, const PieChartStyle& style)
{
    return placeChart<PieChart>(parent, name, rect, style);
}

} // namespace platform
