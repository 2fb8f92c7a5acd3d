/*
 * Builds the user error, keeping the QString for text() and a std::string copy for what().
 */
#include "calc/Errors.h"

namespace Calc {

UserError::UserError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}

} // namespace Calc
