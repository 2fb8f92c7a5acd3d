// The errors a handler raises to stop itself; platform::guard shows their text. The errors of
// the arithmetic (a text that is not a number) are in calc/Errors.h.
#pragma once
#include "calc/Errors.h"

#include <QString>

class QWidget;

namespace platform {

// A failed check of a form: the focus is already on the offending control.
class FieldCheckError : public Calc::UserError {
public:
    using Calc::UserError::UserError;
};

// Moves the focus to control (when given) and throws FieldCheckError with message.
// "\r" in message is a line break.
[[noreturn]] void fail(QWidget* control, const QString& message);

// Turns the "\r" line breaks of a message into "\n".
QString messageText(const QString& message);

} // namespace platform
