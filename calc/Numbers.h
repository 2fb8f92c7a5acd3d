// The one parser and the one formatter of numbers: Brazilian decimal comma, thousands point.
// They belong to the arithmetic (namespace Calc, as its outcome and its errors), and every
// layer above reads and writes numbers through them.
#pragma once
#include <QString>

namespace Calc {

// A decimal number as the user types it: optional sign, digits, decimal comma, optional
// exponent; blanks around it are ignored. No thousands points. Anything else throws
// ConversionError naming the text.
double StrToFloat(const QString& text);

// A whole number with optional sign; anything else (or out of the 32-bit range) throws.
int StrToInt(const QString& text);

// The shortest general form with up to 15 significant digits: "0,1", "1234,5", "1E20".
QString FloatToStr(double value);

// Formats value with a mask of up to three sections, "positive;negative;zero":
// "0" a digit always shown, "#" a digit shown when significant, "." the decimal comma,
// "," anywhere before it turns on the thousands point; other characters and quoted texts are
// copied. The exact binary value is rounded half away from zero. A value that rounds to zero
// takes the zero section (or the first), never a minus sign.
QString FormatFloat(const QString& mask, double value);

} // namespace Calc
