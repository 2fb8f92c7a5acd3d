/*
 * Turns typed text or computed values into report numbers. The unit beside a number picks its
 * kind. The typed text, or Calc::FloatToStr for a value, gives the count of decimals. formatted
 * builds a Calc::FormatFloat pattern from the two, and text that Calc::StrToFloat rejects comes
 * back as typed.
 */
#include "calc/PrintedNumbers.h"

#include "calc/Errors.h"
#include "calc/Numbers.h"

#include <algorithm>

namespace PrintedNumbers {

NumberKind numberKindOfUnit(const QString& unit)
{
    // "R$" is tested before the count words, so a unit with both is money. Matching is on
    // substrings of the lowered unit, so "(Ud):" matches "ud".
    if (unit.contains(QLatin1String("R$")))
        return NumberKind::Money;
    const QString u = unit.toLower();
    for (const char* whole : {"ud", "meses", "anos", "dias", "horas", "lotes"})
        if (u.contains(QLatin1String(whole)))
            return NumberKind::Whole;
    return NumberKind::Decimal;
}

namespace {

// The number of decimals a number is written with ("12,50" two, "3" none).
int writtenDecimals(const QString& written)
{
    // Only the digits right after the first comma count: "12,50" gives 2, "1.500" gives 0.
    const qsizetype comma = written.indexOf(u',');
    if (comma < 0)
        return 0;
    int digits = 0;
    for (qsizetype i = comma + 1; i < written.size() && written[i].isDigit(); ++i)
        ++digits;
    return digits;
}

QString formatted(double value, NumberKind kind, int decimalsWritten)
{
    constexpr int MostDecimals = 10;
    // Money always gets two decimals and Decimal at least two, so "0,9375" keeps four. Whole keeps
    // what was written, up to ten.
    int decimals = std::min(decimalsWritten, MostDecimals);
    if (kind == NumberKind::Money)
        decimals = 2;
    else if (kind == NumberKind::Decimal)
        decimals = std::max(decimals, 2);
    // Three sections joined by ';', the second wrapping the digits in parentheses.
    const QString digits = decimals > 0 ? QStringLiteral("#,##0.") + QString(decimals, u'0') : QStringLiteral("#,##0");
    return Calc::FormatFloat(digits + u';' + u'(' + digits + u')' + u';' + digits, value);
}

} // namespace

QString printedNumber(const QString& typed, NumberKind kind)
{
    const QString text = typed.trimmed();
    // Blank text is returned untouched, spaces included.
    if (text.isEmpty())
        return typed;
    double value = 0;
    try {
        value = Calc::StrToFloat(text);
    } catch (const Calc::ConversionError&) {
        return typed;
    }
    // An exponent ("1E5") is written out with the digits the value needs.
    const int decimals = text.contains(u'E', Qt::CaseInsensitive) ? writtenDecimals(Calc::FloatToStr(value))
                                                                  : writtenDecimals(text);
    return formatted(value, kind, decimals);
}

QString printedNumber(double value, NumberKind kind)
{
    return formatted(value, kind, writtenDecimals(Calc::FloatToStr(value)));
}

} // namespace PrintedNumbers
