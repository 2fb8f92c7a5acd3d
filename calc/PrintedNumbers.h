// Numbers on paper: every number a report prints has its thousands points and the decimals its
// kind shows on screen; a typed input is printed the same way, never as it was typed.
#pragma once
#include <QString>

namespace PrintedNumbers {

enum class NumberKind {
    Money,   // reais and reais per unit: two decimals ("150.000,00")
    Decimal, // areas, factors, rates: two decimals or the more that were typed ("52,30", "0,9375")
    Whole,   // counts, months, years: the decimals typed, none when none ("1.500", "12,5")
};
// The kind of a number by the unit printed beside it: "( R$ ):" and "(R$/m2):" money; "(Ud):",
// "( meses ):" and "( anos ):" whole; anything else ("( % ):", "( m2 ):", "(ha)") decimal.
NumberKind numberKindOfUnit(const QString& unit);
// typed as printed: a number (read by Calc::StrToFloat) in the form of its kind; a text
// that is no number ("a combinar", "1.234,56" already formatted) stays as it was typed.
QString printedNumber(const QString& typed, NumberKind kind);
QString printedNumber(double value, NumberKind kind);

} // namespace PrintedNumbers
