// Fonts, colours and the one-line builders every form uses to place its controls.
// Positions and sizes are in pixels, relative to the parent; fonts in pixels.
#pragma once
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QAction;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTextEdit;
class QToolBar;
class QToolButton;
class QWidget;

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

// A label that, like the original's, sizes itself to its text unless told otherwise.
//
// Its text is laid out from the point the form gives it, in a box as tall as the font (the
// original's box). Where a letter's ink reaches beyond that box (an accent over a capital above
// the font's ascent, a descender below its descent, a letter beside its advance), an auto-sized
// label's box reaches as far: the label's widget then starts a little above or left of the point
// given, and its text stays where the point puts it. Forms move a label by its text, with place(),
// placed() and textSize(), so that the text lands where it did before its box grew.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);
    // Sets the text and, when auto-sizing, fits the label to it; the text keeps its place.
    void setText(const QString& text);
    void setAutoSize(bool on);
    bool autoSize() const { return autoSize_; }

    // Moves the label so that its text is laid out from at (in the parent).
    void place(QPoint at);
    // Where the text is laid out from (in the parent).
    QPoint placed() const;
    // The box the font gives the text, without the room for ink beyond it.
    QSize textSize() const;

protected:
    // A new font refits an auto-sized label, its text where it was.
    void changeEvent(QEvent* event) override;

private:
    // Fits the box to the text (its ink included), the text laid out from at.
    void fitTo(QPoint at);

    bool autoSize_ = true;
};

// How far the ink of text, laid out from the top left of its box in font, reaches beyond the box
// the font gives it (its lines' advances wide, as tall as the lines' ascents and descents).
QMargins inkBeyondBox(const QFont& font, const QString& text);

enum class Bevel { None, Raised, Lowered, Single };
enum class ComboKind {
    ListOnly, // choose from the list only
    Editable, // type or choose; typing is completed from the list
    FreeText, // type or choose; typing is never completed
};
enum class Glyph { None, Ok, Close };

// Background and text colour of a control; an invalid colour leaves that part alone.
void setColors(QWidget* control, const QColor& background, const QColor& text = QColor());
// The control's hint, shown as a tool tip.
void setHint(QWidget* control, const QString& hint);

Label* label(QWidget* parent, const QString& name, QPoint pos, const QString& text,
             const QFont& font = Font::standard(), const QColor& color = QColor(),
             const QColor& background = QColor());
QLineEdit* edit(QWidget* parent, const QString& name, QRect rect, const QFont& font = Font::standard());
// A masked edit; mask is written as in the original ("!99/99/0000;1;_": 0 a required digit,
// 9 an optional one) and converted for Qt.
QLineEdit* maskEdit(QWidget* parent, const QString& name, QRect rect, const QString& mask,
                    const QFont& font = Font::standard());
QPushButton* button(QWidget* parent, const QString& name, QRect rect, const QString& caption,
                    const QFont& font = Font::standard(), const QColor& textColor = QColor());
// A button with a glyph beside its caption.
QPushButton* bitButton(QWidget* parent, const QString& name, QRect rect, const QString& caption,
                       const QFont& font, const QColor& textColor, Glyph glyph);
QComboBox* combo(QWidget* parent, const QString& name, QRect rect, const QStringList& items,
                 ComboKind kind, const QFont& font = Font::standard());
QRadioButton* radio(QWidget* parent, const QString& name, QRect rect, const QString& caption,
                    const QFont& font = Font::standard());
QCheckBox* checkBox(QWidget* parent, const QString& name, QRect rect, const QString& caption,
                    const QFont& font = Font::standard());
QFrame* panel(QWidget* parent, const QString& name, QRect rect, const QColor& color,
              Bevel bevel = Bevel::None);
QGroupBox* groupBox(QWidget* parent, const QString& name, QRect rect, const QString& caption,
                    const QFont& font = Font::standard());
QPlainTextEdit* memo(QWidget* parent, const QString& name, QRect rect, const QFont& font = Font::standard());
// A rich edit used for plain text: notes and captions.
QTextEdit* richEdit(QWidget* parent, const QString& name, QRect rect, const QFont& font = Font::standard());
QSpinBox* spinEdit(QWidget* parent, const QString& name, QRect rect, int minimum, int maximum, int value,
                   const QFont& font = Font::standard());
QProgressBar* progressBar(QWidget* parent, const QString& name, QRect rect);
QListWidget* listBox(QWidget* parent, const QString& name, QRect rect, const QFont& font = Font::standard());

// A tool bar along the top of the client area, and its image buttons.
QToolBar* toolBar(QWidget* parent, const QString& name, QRect rect, const QColor& color = Colors::face);
QToolButton* toolButton(QToolBar* bar, const QString& name, const QIcon& icon, const QString& hint);
// A row of image buttons with separators between them, each stored in its member.
struct ToolButtonRow {
    QToolButton** button;
    const char* name;
    QIcon icon;
    const char* hint;
};
void toolButtons(QToolBar* bar, std::initializer_list<ToolButtonRow> buttons);

// Main-menu entries: a menu of the bar, and an item of a menu (or of the bar itself).
QMenu* menu(QMenuBar* bar, const QString& name, const QString& caption);
QMenu* subMenu(QMenu* parent, const QString& name, const QString& caption);
QAction* menuItem(QMenu* menu, const QString& name, const QString& caption);
QAction* menuItem(QMenuBar* bar, const QString& name, const QString& caption);

// The original's edit mask written for Qt: its "0" (required digit) becomes Qt's "9" and its
// "9" (optional digit) Qt's "0"; "!" is dropped and the blank character kept.
QString qtInputMask(const QString& originalMask);

// Every control of the program takes part in the focus chain in creation order; a control
// that is not a tab stop can still be clicked.
void setTabStop(QWidget* control, bool on);

} // namespace platform
