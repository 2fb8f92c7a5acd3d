/*
 * Runs a handler so that the exceptions it raises end in the host's error box instead of
 * propagating.
 */
#include "platform/Guard.h"

#include "platform/Errors.h"
#include "platform/Host.h"

#include <exception>

namespace platform {

bool guard(const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (const Calc::UserError& e) {
        host().error(e.text());
    } catch (const std::bad_alloc&) {
        host().error(QStringLiteral("Memória insuficiente para concluir a operação."));
    } catch (const std::exception& e) {
        host().error(QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace platform
