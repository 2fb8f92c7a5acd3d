#include "platform/Animation.h"

#include <QRegion>
#include <QVariantAnimation>
#include <QWidget>

namespace platform {

namespace {

// Runs reveal(fraction) from 0 to 1 over ms, then removes the mask.
template <class Reveal>
void animate(QWidget* widget, int ms, Reveal reveal)
{
    if (!widget->isHidden())
        return;
    auto* animation = new QVariantAnimation(widget);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(ms);
    QObject::connect(animation, &QVariantAnimation::valueChanged, widget, [widget, reveal](const QVariant& v) {
        const QRect r = reveal(v.toDouble());
        widget->setMask(QRegion(r.isEmpty() ? QRect(0, 0, 1, 1) : r));
    });
    QObject::connect(animation, &QVariantAnimation::finished, widget, [widget] { widget->clearMask(); });
    widget->setMask(QRegion(0, 0, 1, 1));
    widget->show();
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

void slideIn(QWidget* widget, SlideDirection direction, int ms)
{
    animate(widget, ms, [widget, direction](double f) {
        const int w = widget->width();
        const int h = widget->height();
        const int shown = static_cast<int>(h * f + 0.5);
        return direction == SlideDirection::TopToBottom ? QRect(0, 0, w, shown) : QRect(0, h - shown, w, shown);
    });
}

void openFromCentre(QWidget* widget, int ms)
{
    animate(widget, ms, [widget](double f) {
        const int w = static_cast<int>(widget->width() * f + 0.5);
        const int h = static_cast<int>(widget->height() * f + 0.5);
        return QRect((widget->width() - w) / 2, (widget->height() - h) / 2, w, h);
    });
}

} // namespace platform
