// The one-line builders every form uses to place its controls, with the program's fonts and
// colours (platform/FontsAndColors.h). Positions and sizes are in pixels, relative to the
// parent; fonts in pixels.
#pragma once
#include "platform/FontsAndColors.h"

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
