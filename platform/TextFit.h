// Texts fitted to a width, as the forms' captions with dot leaders ("Mediana.........(R$/m2):").
#pragma once
#include <QFontMetrics>
#include <QString>

namespace platform {

// lead, then as many fill characters as fit, then tail, all within width pixels; never fewer
// fill characters than minimumFill (even when that is wider than width).
QString fillTo(const QFontMetrics& metrics, const QString& lead, QChar fill, const QString& tail, int width,
               int minimumFill = 0);
// The same in font; each text is measured once in the program's life (a form built again, or
// another form with the same caption, takes it as it was fitted).
QString fillTo(const QFont& font, const QString& lead, QChar fill, const QString& tail, int width,
               int minimumFill = 0);

} // namespace platform
