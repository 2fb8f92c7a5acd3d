/*
 * Holds the fixed scale list and the sheet-format grid as function-local statics built on first
 * use. It converts between scale texts and Scale values and applies a scale's denominator to give
 * factors and paper measures.
 */
#include "calc/DrawingScales.h"

#include "calc/Numbers.h"

namespace DrawingScales {

const std::array<Scale, ScaleCount>& scales()
{
    // Denominators are stored in hundredths so fractional scales such as 1:1,25 stay whole
    // numbers.
    static const std::array<Scale, ScaleCount> table{{
        {"1:1", 100},         {"1:1,25", 125},      {"1:1,5", 150},       {"1:2", 200},         {"1:2,5", 250},
        {"1:3", 300},         {"1:4", 400},         {"1:5", 500},         {"1:7,5", 750},       {"1:10", 1000},
        {"1:12,5", 1250},     {"1:15", 1500},       {"1:20", 2000},       {"1:25", 2500},       {"1:30", 3000},
        {"1:40", 4000},       {"1:50", 5000},       {"1:75", 7500},       {"1:100", 10000},     {"1:125", 12500},
        {"1:150", 15000},     {"1:200", 20000},     {"1:250", 25000},     {"1:300", 30000},     {"1:400", 40000},
        {"1:500", 50000},     {"1:750", 75000},     {"1:1000", 100000},   {"1:1250", 125000},   {"1:1500", 150000},
        {"1:2000", 200000},   {"1:2500", 250000},   {"1:3000", 300000},   {"1:4000", 400000},   {"1:5000", 500000},
        {"1:7500", 750000},   {"1:10000", 1000000},
    }};
    return table;
}

QStringList scaleTexts()
{
    QStringList texts;
    for (const Scale& s : scales())
        texts << QString::fromLatin1(s.text);
    return texts;
}

std::optional<Scale> scaleOf(const QString& text)
{
    // The match is exact text comparison, so "1:100 " or "1/100" find no scale.
    for (const Scale& s : scales())
        if (text == QLatin1String(s.text))
            return s;
    return std::nullopt;
}

QString scaleFactor(const Scale& from, const Scale& to)
{
    // Example: from 1:100 (10000) to 1:50 (5000) gives 100 / 50 = 2, formatted with seven
    // decimals.
    return Calc::FormatFloat(QStringLiteral("0.0000000"), from.denominator() / to.denominator());
}

// Example: 10 m at 1:100 gives 10 x 100 / 100 = 10 cm on paper.
double paperCentimetres(double metres, const Scale& scale) { return metres * 100 / scale.denominator(); }

QString centimetresMask() { return QStringLiteral("#,####0.0000;(#,####0.0000);#,####0.0000"); }

const std::array<std::array<const char*, 7>, 4>& formatsGrid()
{
    // Row 0 heads the columns and column 0 heads the rows; the cells are texts padded for
    // alignment, not numbers.
    static const std::array<std::array<const char*, 7>, 4> grid{{
        {"", "  A0", "  A1", "  A2", "  A3", "  A4", "  A5"},
        {"   A", "1189", "  841", "  594", "  420", "  297", "  210"},
        {"   B", "  841", "  594", "  420", "  297", "  210", "  148"},
        {"   C", "   10", "   10", "   10", "   10", "   05", "   05"},
    }};
    return grid;
}

} // namespace DrawingScales
