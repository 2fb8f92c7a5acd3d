// The key filters of the forms' inputs, each an event filter that can sit on many controls.
// A filter that raises an error (a forbidden character, say) runs its body through guard().
#pragma once
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QWidget;

namespace platform {

// Moves the focus to the next control of from's window in tab order: enabled, visible and a
// tab stop; wraps around like the Tab key. Returns the control that got the focus.
QWidget* focusNext(QWidget* from);

// EnterKeyAdvance: Enter is not typed; the focus moves to the next control.
void installEnterKeyAdvance(QWidget* control);

// NumericKeyFilter: Enter as above; "." becomes ","; only digits, Backspace and "," pass.
// Pasted text must be digits and commas, or it is refused. The WithMinus variant also lets "-"
// through, anywhere in the text (reading the number tells a misplaced one).
enum class NumericKeys { Unsigned, WithMinus };
void installNumericKeyFilter(QLineEdit* edit, NumericKeys keys = NumericKeys::Unsigned);
// The same on an editable combo's typing; its list items are chosen as usual.
void installNumericKeyFilter(QComboBox* combo);

// ListOnlyCombo: Enter as above; every other typed key is dropped.
void installListOnlyCombo(QComboBox* combo);

// ComboArrowGuard: on a closed combo the arrow keys are dropped unless Alt is held.
void installComboArrowGuard(QComboBox* combo);

// ForbiddenCharGuard: typing one of the characters of forbidden stops with message (through
// the error box), the focus going to focusTarget; the key is dropped. Pasted text that holds
// one is refused. Install it with EnterKeyAdvance, which it leaves alone.
void installForbiddenCharGuard(QWidget* control, QWidget* focusTarget, const QString& message,
                               const QString& forbidden = QStringLiteral(":|\\/\"<>"));
// The program's message of a character a file name cannot hold, typed where such names go.
extern const QString ForbiddenCharacterMessage;

// TypingLimit: the user types (or pastes) no more than maxChars characters into an edit or an
// editable combo; text the program sets (a list item, stored work) may be longer and shows whole.
// A key that would pass the limit is dropped; a paste is cut to what still fits.
void installTypingLimit(QWidget* editOrCombo, int maxChars);

// TwoLineNote: Enter moves on; a key pressed while the note holds more than maxLines lines
// removes the lines beyond the limit and is dropped.
void installTwoLineNote(QTextEdit* note, int maxLines = 2);

// A focused push button is pressed by Enter, as on the original's platform (the builders
// install it on every button; EnterKeyAdvance installed later takes precedence).
void installButtonEnterKey(QPushButton* button);

// Number of lines a note shows, counting the lines its word wrap makes.
int visibleLineCount(QTextEdit* note);

} // namespace platform
