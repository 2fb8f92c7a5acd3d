#include "platform/Animation.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>

namespace platform {

namespace {

// A picture laid over the widget while it is revealed: what lay beneath it, with the part of
// the widget revealed so far on top. The widget itself is shown at once (so it can take the
// focus); the cover goes when the animation ends.
class RevealCover : public QWidget {
public:
    RevealCover(QWidget* target, QPixmap beneath, QPixmap picture, std::function<QRect(double)> reveal)
        : QWidget(target->parentWidget()), beneath_(std::move(beneath)), picture_(std::move(picture)),
          reveal_(std::move(reveal))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(target->geometry());
        raise();
        show();
        target->installEventFilter(this);
    }

    // The cover goes as soon as the widget is hidden, moved or resized mid-way.
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if (t == QEvent::Hide || t == QEvent::Move || t == QEvent::Resize)
            deleteLater();
        return false;
    }

    void setFraction(double f)
    {
        fraction_ = f;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, beneath_);
        const QRect shown = reveal_(fraction_);
        if (!shown.isEmpty())
            p.drawPixmap(shown, picture_, shown);
    }

private:
    QPixmap beneath_;
    QPixmap picture_;
    std::function<QRect(double)> reveal_;
    double fraction_ = 0;
};

void animate(QWidget* widget, int ms, std::function<QRect(double)> reveal)
{
    // Only a hidden widget is animated, as on the original's platform.
    if (!widget->isHidden())
        return;
    QWidget* parent = widget->parentWidget();
    if (!parent || !parent->isVisible() || ms <= 0) {
        widget->show();
        return;
    }
    const QPixmap beneath = parent->grab(widget->geometry());
    widget->show();
    const QPixmap picture = widget->grab();
    QPointer<RevealCover> cover = new RevealCover(widget, beneath, picture, std::move(reveal));
    auto* animation = new QVariantAnimation(cover);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(ms);
    QObject::connect(animation, &QVariantAnimation::valueChanged, cover,
                     [cover](const QVariant& v) { cover->setFraction(v.toDouble()); });
    QObject::connect(animation, &QVariantAnimation::finished, cover, [cover] { cover->deleteLater(); });
    animation->start();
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
