#include "platform/TextFit.h"

#include <algorithm>

namespace platform {

QString fillTo(const QFontMetrics& metrics, const QString& lead, QChar fill, const QString& tail, int width,
               int minimumFill)
{
    const auto widthWith = [&](int n) { return metrics.horizontalAdvance(lead + QString(n, fill) + tail); };
    // A first guess from the widths, then a few steps to the exact count.
    const int fillWidth = std::max(1, metrics.horizontalAdvance(fill));
    int n = std::max(minimumFill, (width - metrics.horizontalAdvance(lead + tail)) / fillWidth);
    while (n > minimumFill && widthWith(n) > width)
        --n;
    while (widthWith(n + 1) <= width)
        ++n;
    return lead + QString(n, fill) + tail;
}

} // namespace platform
