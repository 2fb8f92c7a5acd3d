/*
 * Scales a chart painted for a control's design size into a sheet's area, keeping its proportions,
 * centred across the area's top.
 */
#include "platform/ChartSeries.h"

#include <QPainter>

#include <algorithm>

namespace platform {

void paintAtDesignSize(QPainter& p, const QRectF& area, QSize designSize,
                       const std::function<void(QPainter&, const QRectF&)>& paint)
{
    // Nothing is painted for an empty design size.
    if (designSize.isEmpty())
        return;
    const double scale = std::min(area.width() / designSize.width(), area.height() / designSize.height());
    const QSizeF size = QSizeF(designSize) * scale;
    p.save();
    p.translate(area.left() + (area.width() - size.width()) / 2, area.top());
    p.scale(scale, scale);
    paint(p, QRectF(QPointF(0, 0), QSizeF(designSize)));
    p.restore();
}

} // namespace platform
