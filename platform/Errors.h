// The errors a handler raises to stop itself; platform::guard shows their text.
#pragma once
#include <QString>
#include <stdexcept>

class QWidget;

namespace platform {

// Base of every error the user is meant to read.
class UserError : public std::runtime_error {
public:
    explicit UserError(const QString& text);
    const QString& text() const { return text_; }

private:
    QString text_;
};

// A text that is not a number (or a number out of range) where a number was needed.
class ConversionError : public UserError {
public:
    using UserError::UserError;
};

// A failed check of a form: the focus is already on the offending control.
class FieldCheckError : public UserError {
public:
    using UserError::UserError;
};

// Moves the focus to control (when given) and throws FieldCheckError with message.
// "\r" in message is a line break.
[[noreturn]] void fail(QWidget* control, const QString& message);

// Turns the "\r" line breaks of a message into "\n".
QString messageText(const QString& message);

} // namespace platform
