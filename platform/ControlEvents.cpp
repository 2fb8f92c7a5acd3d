/*
 * Attaches a handler to one event type of a control through a filter that is the control's child,
 * so it goes with the control. Each call adds its own filter, and the event always continues to
 * the control.
 */
#include "platform/ControlEvents.h"

#include "platform/Guard.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

namespace platform {

namespace {

class ControlEventFilter : public QObject {
public:
    ControlEventFilter(QWidget* control, QEvent::Type type, std::function<void()> handler)
        : QObject(control), type_(type), handler_(std::move(handler))
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != type_)
            return false;
        if (type_ == QEvent::FocusIn || type_ == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus moved by another window becoming active or by a popup opening counts as
            // neither entering nor leaving.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return false;
        }
        if (type_ == QEvent::KeyPress) {
            // Tab moves between controls before a control sees it, as on the original's platform.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                return false;
        }
        // The handler runs before the control itself handles the event.
        guard(handler_);
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> handler_;
};

} // namespace

void onEnter(QWidget* control, std::function<void()> handler)
{
    new ControlEventFilter(control, QEvent::FocusIn, std::move(handler));
}

void onExit(QWidget* control, std::function<void()> handler)
{
    new ControlEventFilter(control, QEvent::FocusOut, std::move(handler));
}

void onKeyDown(QWidget* control, std::function<void()> handler)
{
    new ControlEventFilter(control, QEvent::KeyPress, std::move(handler));
}

} // namespace platform
