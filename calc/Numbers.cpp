/*
 * Parses and formats numbers with a decimal comma and a thousands point. StrToFloat and StrToInt
 * test the trimmed text against a regular expression before converting it, and they throw
 * ConversionError on a mismatch or on a value out of range. FloatToStr turns a
 * 15-significant-digit scientific rendering into plain or E notation. FormatFloat splits a mask
 * into sections, takes a section apart into a MaskSection, rounds the value's exact decimal
 * expansion with roundedDigits and lays the digits out with formatSection. The parsed first
 * section of each mask is cached per thread.
 */
#include "calc/Numbers.h"

#include "calc/Errors.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
#include <charconv>
#include <string_view>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Calc {

namespace {

QString notANumber(const QString& text)
{
    // Callers pass the text as it was given, before trimming, so the message quotes exactly what
    // the user typed.
    return QStringLiteral("'%1' não é um valor numérico válido").arg(text);
}

const QRegularExpression& floatShape()
{
    // Accepts "1", "1,", ",5" and "-1,5e3". A lone "," fails, and so does any period. The pattern
    // is compiled once, on first use.
    static const QRegularExpression shape(
        QStringLiteral("^[+-]?(\\d+(,\\d*)?|,\\d+)([eE][+-]?\\d+)?$"));
    return shape;
}

} // namespace

double StrToFloat(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (!floatShape().match(trimmed).hasMatch())
        throw ConversionError(notANumber(text));
    // The pattern admits only ASCII digits, signs, the comma and e, so the UTF-8 bytes are exactly
    // those characters. The comma can then be swapped for the point that strtod takes in the C
    // locale.
    std::string c = trimmed.toStdString();
    for (char& ch : c)
        if (ch == ',')
            ch = '.';
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(c.c_str(), &end);
    // Overflow such as "1E400" comes back as infinity with ERANGE and is refused. Underflow such
    // as "1E-400" can also set ERANGE, but it yields a finite value near zero, which passes both
    // tests and is returned.
    if (errno == ERANGE && std::isinf(value))
        throw ConversionError(notANumber(text));
    if (!std::isfinite(value))
        throw ConversionError(notANumber(text));
    return value;
}

int StrToInt(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral("^[+-]?\\d+$"));
    const QString trimmed = text.trimmed();
    if (!shape.match(trimmed).hasMatch())
        throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(text));
    bool ok = false;
    // toLongLong fails on more digits than 64 bits hold, so that case and values outside int's
    // range reach the same error.
    const qlonglong value = trimmed.toLongLong(&ok);
    if (!ok || value < INT_MIN || value > INT_MAX)
        throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(text));
    return static_cast<int>(value);
}

QString FloatToStr(double value)
{
    if (std::isnan(value) || std::isinf(value))
        throw ConversionError(QStringLiteral("O resultado não é um número válido"));
    // -0.0 compares equal to 0 and is caught here, so "-0" is never returned.
    if (value == 0)
        return QStringLiteral("0");
    // Significant digits of the value rounded to 15 digits.
    char buffer[64];
    // Produces one digit, a point and 14 more: 1234.5 becomes "1.23450000000000e+03". The C
    // library does the rounding to 15 significant digits, including any carry into the exponent.
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    std::string s(buffer);
    const bool negative = s[0] == '-';
    if (negative)
        s.erase(0, 1);
    const auto ePos = s.find('e');
    int exponent = std::atoi(s.c_str() + ePos + 1);
    // Drops the point to give the 15-digit mantissa "123450000000000". Trailing zeros then go,
    // leaving "12345".
    std::string digits = s.substr(0, 1) + s.substr(2, ePos - 2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out;
    // Exponents from -5 to 14 are written in full. Others take E notation: 1e20 gives "1E20", and
    // 1.5e-6 (digits "15", exponent -6) gives "1,5E-6".
    if (exponent >= 15 || exponent < -5) {
        out = digits.substr(0, 1);
        if (digits.size() > 1) {
            out += ',';
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exponent);
    } else if (exponent >= 0) {
        // When all the digits fit in the integer part they are padded: 100 has digits "1" and
        // exponent 2, giving "100". Otherwise 1234.5 splits after exponent+1 = 4 digits into
        // "1234,5".
        if (static_cast<int>(digits.size()) <= exponent + 1) {
            out = digits + std::string(exponent + 1 - digits.size(), '0');
        } else {
            out = digits.substr(0, exponent + 1) + "," + digits.substr(exponent + 1);
        }
    } else {
        // For 0.00015 the exponent is -4, so three zeros come between "0," and "15".
        out = "0," + std::string(-exponent - 1, '0') + digits;
    }
    QString text = QString::fromStdString(out);
    if (negative)
        text.prepend(u'-');
    return text;
}

namespace {

// One section of a mask, taken apart.
struct MaskSection {
    QString prefix;        // literal text before the first digit placeholder
    QString suffix;        // literal text after the last digit placeholder
    int minIntegerDigits = 0;
    int minDecimals = 0;   // "0" placeholders after the decimal point (up to the last "0")
    int maxDecimals = 0;   // every placeholder after the decimal point
    bool grouping = false;
    bool hasPlaceholders = false;
};

// Splits at semicolons outside single or double quotes, and leaves the quote characters in each
// section for parseSection to strip. It always yields at least one section (one empty section for
// an empty mask). An unclosed quote runs to the end of the mask.
QStringList splitSections(const QString& mask)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar ch : mask) {
        if (!quote.isNull()) {
            current += ch;
            if (ch == quote)
                quote = QChar();
        } else if (ch == u'"' || ch == u'\'') {
            quote = ch;
            current += ch;
        } else if (ch == u';') {
            sections << current;
            current.clear();
        } else {
            current += ch;
        }
    }
    sections << current;
    return sections;
}

// Tracing "(#,###0.000)" gives prefix "(", grouping on, minIntegerDigits 1, minDecimals 3,
// maxDecimals 3 and suffix ")".
MaskSection parseSection(const QString& text)
{
    MaskSection s;
    bool afterPoint = false;
    bool seenPlaceholder = false;
    bool seenZeroInInteger = false;
    int integerPlaceholdersFromFirstZero = 0;
    int decimalsSeen = 0;
    QString pendingLiteral; // literal text after the last placeholder seen so far
    QChar quote;
    for (QChar ch : text) {
        if (!quote.isNull()) {
            if (ch == quote)
                quote = QChar();
            else
                pendingLiteral += ch;
            continue;
        }
        if (ch == u'"' || ch == u'\'') {
            quote = ch;
            continue;
        }
        if (ch == u'0' || ch == u'#') {
            if (!seenPlaceholder) {
                s.prefix = pendingLiteral;
            } else if (!pendingLiteral.isEmpty()) {
                // Literals between placeholders are written after the number.
                s.suffix += pendingLiteral;
            }
            pendingLiteral.clear();
            seenPlaceholder = true;
            if (afterPoint) {
                ++decimalsSeen;
                if (ch == u'0')
                    s.minDecimals = decimalsSeen;
            } else {
                if (ch == u'0')
                    seenZeroInInteger = true;
                // Only integer placeholders from the first "0" onward are counted, so "#0#"
                // requires two digits and "##0" requires one.
                if (seenZeroInInteger)
                    ++integerPlaceholdersFromFirstZero;
            }
        } else if (ch == u'.') {
            // A point before any digit placeholder still closes the prefix, so ".00" shows 0.5 as
            // ",50" with no integer digit.
            if (!afterPoint) {
                afterPoint = true;
                if (!seenPlaceholder) {
                    s.prefix = pendingLiteral;
                    pendingLiteral.clear();
                    seenPlaceholder = true;
                }
            }
            // a second decimal point is ignored
        } else if (ch == u',') {
            // A comma after the point is dropped: it neither turns on grouping nor becomes a
            // literal.
            if (!afterPoint)
                s.grouping = true;
        } else {
            pendingLiteral += ch;
        }
    }
    // A section with no placeholders is all prefix, so it prints as its literal text alone.
    if (seenPlaceholder)
        s.suffix += pendingLiteral;
    else
        s.prefix = pendingLiteral;
    s.hasPlaceholders = seenPlaceholder;
    s.minIntegerDigits = integerPlaceholdersFromFirstZero;
    s.maxDecimals = decimalsSeen;
    return s;
}

// Digits of |value| rounded half away from zero to `decimals` places: integer and fraction.
void roundedDigits(double value, int decimals, std::string& integerPart, std::string& fraction)
{
    // The exact binary value written out 20 places further: a double's 53 bits put any value
    // that is not itself a tie at least 17 significant digits away from one, so a tie at
    // `decimals` places shows as "5" followed by zeros, and only a tie does.
    const int extra = 20;
    char text[400];
    // fabs drops the sign; each caller decides between a minus sign and the negative section.
    const auto result = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::fixed,
                                      decimals + extra);
    const std::string_view written(text, result.ptr - text);
    const auto point = written.find('.');
    // Integer digits and the kept decimals side by side, with room for a carry in front.
    char digits[400];
    digits[0] = '0';
    const std::size_t integerCount = point;
    written.copy(digits + 1, integerCount, 0);
    written.copy(digits + 1 + integerCount, decimals, point + 1);
    const std::size_t count = 1 + integerCount + decimals;
    // Rounds on the first dropped digit. For 99.5 at 0 decimals the digits are "099" and the next
    // digit is '5', so the carry yields "100". Slot 0 starts as '0', so it always stops the carry.
    if (written[point + 1 + decimals] >= '5') {
        for (std::size_t i = count - 1;; --i) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
        }
    }
    // The carry slot is kept only when the carry reached it. For 9.9375 at two decimals, "0993"
    // rounds to "0994", giving integer "9" and fraction "94".
    const std::size_t from = digits[0] == '0' ? 1 : 0;
    integerPart.assign(digits + from, 1 + integerCount - from);
    fraction.assign(digits + 1 + integerCount, decimals);
}

QString formatSection(const MaskSection& s, const std::string& integerDigits, const std::string& fraction,
                      bool minusSign)
{
    QString out = s.prefix;
    // The minus goes ahead of any prefix text.
    if (minusSign)
        out.prepend(u'-');
    if (s.hasPlaceholders) {
        std::string digits = integerDigits;
        // Strip leading zeros, then pad to the minimum the mask asks for.
        const auto firstNonZero = digits.find_first_not_of('0');
        // Integer digits that are all zero become empty. A mask with no "0" before the point then
        // shows 0.5 as ",5".
        digits = firstNonZero == std::string::npos ? std::string() : digits.substr(firstNonZero);
        if (static_cast<int>(digits.size()) < s.minIntegerDigits)
            digits.insert(0, s.minIntegerDigits - digits.size(), '0');
        QString integerText;
        const int len = static_cast<int>(digits.size());
        for (int i = 0; i < len; ++i) {
            integerText += QChar::fromLatin1(digits[i]);
            const int remaining = len - i - 1;
            // Puts a point before each group of three digits counted from the right: "1234567"
            // becomes "1.234.567".
            if (s.grouping && remaining > 0 && remaining % 3 == 0)
                integerText += u'.';
        }
        out += integerText;
        std::string decimals = fraction;
        // Trailing zeros are trimmed only down to the required decimals. "#,###0.000" keeps 1234.5
        // as "1.234,500", while "0.###" gives "1,5".
        while (static_cast<int>(decimals.size()) > s.minDecimals && !decimals.empty() && decimals.back() == '0')
            decimals.pop_back();
        if (!decimals.empty())
            out += u',' + QString::fromStdString(decimals);
    }
    out += s.suffix;
    return out;
}

} // namespace

QString FormatFloat(const QString& mask, double value)
{
    if (std::isnan(value) || std::isinf(value))
        throw ConversionError(QStringLiteral("O resultado não é um número válido"));
    // The program uses a handful of masks over and over: each is taken apart once.
    struct ParsedMask {
        QStringList texts;
        MaskSection first;
    };
    // Each thread has its own cache, and only the first section is stored parsed. The negative and
    // zero sections are parsed again at each use.
    static thread_local QHash<QString, ParsedMask> parsed;
    auto it = parsed.constFind(mask);
    if (it == parsed.constEnd()) {
        const QStringList sections = splitSections(mask);
        it = parsed.insert(mask, ParsedMask{sections, parseSection(sections.value(0))});
    }
    const QStringList& texts = it->texts;
    const MaskSection& first = it->first;

    std::string integerDigits;
    std::string fraction;
    roundedDigits(value, first.maxDecimals, integerDigits, fraction);
    // Zero is judged after rounding with the first section's decimals. Under "0.000", -0.0004
    // rounds to "000" and prints "0,000", with no minus.
    const bool isZero = integerDigits.find_first_not_of('0') == std::string::npos
                        && fraction.find_first_not_of('0') == std::string::npos;

    if (isZero) {
        // With "#,###0.000;(#,###0.000);#,###0.0000", a zero takes the third section, is rounded
        // again at four decimals and shows "0,0000". An empty or absent third section falls back
        // to the first.
        if (texts.size() >= 3 && !texts[2].isEmpty()) {
            const MaskSection zero = parseSection(texts[2]);
            roundedDigits(0.0, zero.maxDecimals, integerDigits, fraction);
            return formatSection(zero, integerDigits, fraction, false);
        }
        return formatSection(first, integerDigits, fraction, false);
    }
    // The negative section writes its own sign, such as parentheses, so no minus is added. Without
    // a negative section, the first section gets a leading minus.
    if (value < 0 && texts.size() >= 2 && !texts[1].isEmpty()) {
        const MaskSection negative = parseSection(texts[1]);
        roundedDigits(value, negative.maxDecimals, integerDigits, fraction);
        return formatSection(negative, integerDigits, fraction, false);
    }
    return formatSection(first, integerDigits, fraction, value < 0);
}

} // namespace Calc
