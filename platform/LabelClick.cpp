/*
 * Makes a label clickable through a LabelClickFilter parented to the label, so the filter is
 * destroyed with it. A left press is remembered, and a left release inside the label's rectangle
 * then runs the handler through guard. The context must still exist. The filter never consumes
 * mouse events.
 */
#include "platform/LabelClick.h"

#include <QMouseEvent>
#include <QPointer>

namespace platform {

namespace {

class LabelClickFilter : public QObject {
public:
    LabelClickFilter(QLabel* label, QObject* context, std::function<void()> handler)
        : QObject(label), context_(context), handler_(std::move(handler))
    {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            auto* label = qobject_cast<QLabel*>(watched);
            // A release outside the label, or after a press with another button, is not a click.
            // pressed_ is cleared either way.
            const bool click = pressed_ && label && mouse->button() == Qt::LeftButton
                               && label->rect().contains(mouse->position().toPoint());
            pressed_ = false;
            if (click && context_)
                guard(handler_);
        }
        return false;
    }

private:
    QPointer<QObject> context_;
    std::function<void()> handler_;
    bool pressed_ = false;
};

} // namespace

void onLabelClick(QLabel* label, QObject* context, std::function<void()> handler)
{
    new LabelClickFilter(label, context, std::move(handler));
}

} // namespace platform
