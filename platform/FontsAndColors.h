// The program's fonts and fixed colours: for the forms' controls, the printed sheets and the
// charts alike. Qt Gui alone, so whatever paints on a QPainter can use them without widgets.
#pragma once
#include <QColor>
#include <QFont>
#include <QString>

namespace platform {

// A font by family and pixel size, with fluent styles: Font::arial(19).bold().underline().
class Font {
public:
    static Font arial(int px) { return Font(QStringLiteral("Arial"), px); }
    static Font timesNewRoman(int px) { return Font(QStringLiteral("Times New Roman"), px); }
    // MS Sans Serif is not on the machines the program runs on; Arial stands in for it.
    static Font msSansSerif(int px) { return Font(QStringLiteral("Arial"), px); }
    static Font courierNew(int px) { return Font(QStringLiteral("Courier New"), px); }
    // The forms' default: 8 points = 11 pixels.
    static Font standard() { return arial(11); }

    Font& bold() { font_.setBold(true); return *this; }
    Font& italic() { font_.setItalic(true); return *this; }
    Font& underline() { font_.setUnderline(true); return *this; }
    operator QFont() const { return font_; }
    const QFont& font() const { return font_; }

private:
    Font(const QString& family, int px);
    QFont font_;
};

// The fixed colours of the forms.
namespace Colors {
inline const QColor black{0, 0, 0};
inline const QColor white{255, 255, 255};
inline const QColor navy{0, 0, 128};
inline const QColor blue{0, 0, 255};
inline const QColor silver{192, 192, 192};
inline const QColor gray{128, 128, 128};
inline const QColor mediumGray{160, 160, 164};
inline const QColor skyBlue{166, 202, 240};
inline const QColor cream{255, 251, 240};
inline const QColor aqua{0, 255, 255};
inline const QColor yellow{255, 255, 0};
inline const QColor red{255, 0, 0};
inline const QColor maroon{128, 0, 0};
inline const QColor green{0, 128, 0};
inline const QColor lime{0, 255, 0};
inline const QColor purple{128, 0, 128};
inline const QColor teal{0, 128, 128};
inline const QColor olive{128, 128, 0};
inline const QColor fuchsia{255, 0, 255};
inline const QColor moneyGreen{192, 220, 192};
// The face colour of panels, buttons and tool bars.
inline const QColor face{240, 240, 240};
// The window background of edits, lists and memos.
inline const QColor window{255, 255, 255};
} // namespace Colors

} // namespace platform
