/*
 * Focuses the failing control before throwing a form's check error, and turns message line breaks
 * into newlines.
 */
#include "platform/Errors.h"

#include <QWidget>

namespace platform {

void fail(QWidget* control, const QString& message)
{
    if (control)
        control->setFocus(Qt::OtherFocusReason);
    throw FieldCheckError(message);
}

QString messageText(const QString& message)
{
    QString text = message;
    // Pairs go first; otherwise "\r\n" would become two breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace platform
