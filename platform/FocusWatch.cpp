/*
 * Forwards each application focus change to the stored function; the member QObject is the
 * connection's context, so destroying the watch disconnects it.
 */
#include "platform/FocusWatch.h"

#include <QApplication>
#include <QWidget>

namespace platform {

FocusWatch::FocusWatch(std::function<void(QWidget* now)> changed)
{
    QObject::connect(qApp, &QApplication::focusChanged, &context_,
                     [changed = std::move(changed)](QWidget*, QWidget* now) { changed(now); });
}

} // namespace platform
