/*
 * Returns the installed host, or one desktop host built on first use when none is installed.
 */
#include "platform/Host.h"

#include "platform/DesktopHost.h"

namespace platform {

namespace {
Host* installed = nullptr;
}

Host& host()
{
    if (installed)
        return *installed;
    static DesktopHost desktop;
    return desktop;
}

void setHost(Host* h)
{
    installed = h;
}

} // namespace platform
