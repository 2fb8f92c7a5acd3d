/*
 * Provides what both chart painters use: a gradient fill, value boxes sized to their text, and a
 * scaled copy of a page's chart for printed sheets. It also provides the control base, whose paint
 * event hands its whole rectangle to the subclass's painter; setting or adding points repaints it.
 */
#include "platform/Chart.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace platform {

void paintChartBackground(QPainter& p, const QRectF& area, QPointF from, QPointF to, const QColor& start,
                          const QColor& end)
{
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, start);
    gradient.setColorAt(1, end);
    p.fillRect(area, gradient);
}

QSizeF valueBoxSize(const QFont& font, const QString& text)
{
    const QFontMetricsF fm(font);
    return {fm.horizontalAdvance(text) + 6, fm.height() + 2};
}

void paintValueBox(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& fill)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fill);
    p.drawRect(box);
    p.setFont(font);
    p.drawText(box, Qt::AlignCenter, text);
}

void paintAtDesignSize(QPainter& p, const QRectF& area, QSize designSize,
                       const std::function<void(QPainter&, const QRectF&)>& paint)
{
    // An empty design size paints nothing rather than dividing by zero.
    if (designSize.isEmpty())
        return;
    // Example: an 800 by 400 area and a 360 by 250 design give scale min(2.22, 1.6) = 1.6. That is
    // a 576 by 400 picture, 112 pixels in from the left.
    const double scale = std::min(area.width() / designSize.width(), area.height() / designSize.height());
    const QSizeF size = QSizeF(designSize) * scale;
    p.save();
    p.translate(area.left() + (area.width() - size.width()) / 2, area.top());
    p.scale(scale, scale);
    paint(p, QRectF(QPointF(0, 0), QSizeF(designSize)));
    p.restore();
}

void ChartControl::setSeries(const ChartSeries& series)
{
    series_ = series;
    update();
}

void ChartControl::addPoint(const ChartPoint& point)
{
    series_.push_back(point);
    update();
}

void ChartControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintChart(p, QRectF(rect()));
}

} // namespace platform
