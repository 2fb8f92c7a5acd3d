#include "calc/Errors.h"

namespace platform {

UserError::UserError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}

} // namespace platform
