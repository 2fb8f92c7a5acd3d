/*
 * Draws a progress bar as centred percentage text only, over its background colour, and builds
 * gauges already named, placed and coloured on a parent.
 */
#include "platform/Gauge.h"

#include "platform/Controls.h"

#include <QPainter>

namespace platform {

Gauge::Gauge(QWidget* parent) : QProgressBar(parent)
{
    setRange(0, 100);
    setValue(0);
}

QString Gauge::percentText() const
{
    // 64-bit arithmetic keeps done * 100 from overflowing on wide ranges; range 0..200 with value
    // 74 gives 74 * 100 / 200 = 37%. An empty range shows 0%.
    const qint64 span = qint64(maximum()) - minimum();
    const qint64 done = qint64(value()) - minimum();
    const int percent = span > 0 ? static_cast<int>(done * 100 / span) : 0;
    return QString::number(percent) + u'%';
}

void Gauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, percentText());
}

Gauge* gauge(QWidget* parent, const QString& name, QRect rect, const QFont& font, const QColor& textColor,
             const QColor& background)
{
    auto* g = new Gauge(parent);
    g->setObjectName(name);
    g->setGeometry(rect);
    g->setFont(font);
    setColors(g, background, textColor);
    g->show();
    return g;
}

} // namespace platform
