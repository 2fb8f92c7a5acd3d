// Masked dates ("dd/mm/aaaa", written in the forms as "!99/99/0000;1;_"): the day and month
// places may stay blank, the four year places must be filled.
#pragma once
#include <QString>

class QLineEdit;

namespace platform {

// What a masked edit holds, place by place, its blank places as blanks: "  /  /    " when
// nothing was typed, " 5/03/2026" for a day typed in its second place. Unlike QLineEdit::text(),
// which drops the blanks, it can be written back by setMaskedText.
QString maskedText(const QLineEdit* edit);
// Puts text (as maskedText gives it) into a masked edit, each character in its place.
void setMaskedText(QLineEdit* edit, const QString& text);

// Whether text has the shape of a masked date: ten characters, "/" in the third and sixth
// place, a digit or a blank in every other.
bool isMaskedDateText(const QString& text);

// The message of a date left with its year incomplete.
extern const QString IncompleteDateMessage;

// DateMaskGuard: once the user has typed in the date, it cannot be left while its mask is not
// complete (a year place blank): the focus comes back to it and IncompleteDateMessage is shown
// through the error box. Esc abandons the typing and restores the text the date had when the
// user entered it. A date entered and left without typing is never refused.
void installDateMaskGuard(QLineEdit* date);
// The same guard on any masked edit whose mask has required places (a taxpayer number), with the
// message of its own.
void installMaskGuard(QLineEdit* edit, const QString& message);

} // namespace platform
