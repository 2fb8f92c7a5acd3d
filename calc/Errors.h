// The errors the arithmetic raises for the user to read (namespace Calc, as the numbers and the
// outcome of a calculation): platform::guard shows their text.
#pragma once
#include <QString>

#include <stdexcept>

namespace Calc {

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

} // namespace Calc
