#include "platform/TextFit.h"

#include <QHash>

#include <algorithm>

namespace platform {

QString fillTo(const QFontMetrics& metrics, const QString& lead, QChar fill, const QString& tail, int width,
               int minimumFill)
{
    const auto widthWith = [&](int n) { return metrics.horizontalAdvance(lead + QString(n, fill) + tail); };
    // A first guess from the widths (a fill character's own, to a fraction of a pixel), then a
    // step or two to the exact count: each step measures the whole text again.
    const int sample = 64;
    const double fillWidth = std::max(1, metrics.horizontalAdvance(QString(sample, fill))) / double(sample);
    int n = std::max(minimumFill, int((width - metrics.horizontalAdvance(lead + tail)) / fillWidth));
    while (n > minimumFill && widthWith(n) > width)
        --n;
    while (widthWith(n + 1) <= width)
        ++n;
    return lead + QString(n, fill) + tail;
}

QString fillTo(const QFont& font, const QString& lead, QChar fill, const QString& tail, int width, int minimumFill)
{
    static QHash<QString, QString> fitted;
    const QString key = font.key() + u'\x1f' + lead + u'\x1f' + fill + u'\x1f' + tail + u'\x1f'
                        + QString::number(width) + u'\x1f' + QString::number(minimumFill);
    auto it = fitted.constFind(key);
    if (it == fitted.constEnd())
        it = fitted.insert(key, fillTo(QFontMetrics(font), lead, fill, tail, width, minimumFill));
    return *it;
}

} // namespace platform
