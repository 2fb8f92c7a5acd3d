/*
 * Builds the program's fonts from a family and a pixel size.
 */
#include "platform/FontsAndColors.h"

namespace platform {

Font::Font(const QString& family, int px)
{
    font_.setFamily(family);
    // The style hint lets Qt choose a font of the same kind when the named family is missing.
    font_.setStyleHint(family == QLatin1String("Times New Roman") ? QFont::Serif
                       : family == QLatin1String("Courier New")  ? QFont::Monospace
                                                                  : QFont::SansSerif);
    font_.setPixelSize(px);
}

} // namespace platform
