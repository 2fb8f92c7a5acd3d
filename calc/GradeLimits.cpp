/*
 * Each report's grade rows live in function-local statics that are built on the first call and
 * returned by reference, so the pointers FindGrade gives stay valid for the whole run. FindGrade
 * picks a row by its text. SampleCountItems builds a list from a row's start, and LimitWarnings
 * holds the typed limits against a row's standard bounds.
 */
#include "calc/GradeLimits.h"

namespace GradeLimits {

// Linear search by exact text, returning the first match; a text with spaces or another spelling
// of the number finds nothing.
const GradeLimitRow* FindGrade(const GradeLimitTable& table, const QString& grade)
{
    for (const GradeLimitRow& row : table)
        if (row.grade == grade)
            return &row;
    return nullptr;
}

// Both ends are included, so SampleCountItems(12) gives the 13 items "12" to "24"; a first above
// last gives an empty list.
QStringList SampleCountItems(int first, int last)
{
    QStringList items;
    for (int n = first; n <= last; ++n)
        items << QString::number(n);
    return items;
}

// Each of the three groups draws one warning at most, whichever of its two bounds is crossed; the
// ratio limits are never tested. Under urban grade 1, a factor minimum of 0.49 warns and 0.50 does
// not.
std::vector<LimitWarning> LimitWarnings(const StandardLimitBounds& s, const LimitValues& l)
{
    std::vector<LimitWarning> warnings;
    if (l.samplesMin <= s.samplesMinAtMost || l.samplesMax >= s.samplesMaxAtLeast)
        warnings.push_back(LimitWarning::SampleCount);
    if (l.factorMin <= s.factorMinAtMost || l.factorMax >= s.factorMaxAtLeast)
        warnings.push_back(LimitWarning::Factor);
    if (l.setMin <= s.setMinAtMost || l.setMax >= s.setMaxAtLeast)
        warnings.push_back(LimitWarning::FactorSet);
    return warnings;
}

const GradeLimitTable& UrbanGradeLimitTable()
{
    static const QString zero = QStringLiteral("0");
    static const SampleRangeCheck grade1Range{
        5, 24, QStringLiteral("O Nº de amostras é inválido!\r Grau de fundamentação = 1\r 5 <= N1 <= 24")};
    static const SampleRangeCheck grade2Range{
        5, 24, QStringLiteral("O Nº de amostras é inválido!\r Grau de fundamentação = 2\r 5 <= N1 <= 24")};
    // Each row holds the grade text, the eight limit texts, the list start, the "Avançar" check,
    // the "Próxima" minimum and the standard bounds. Every bound sits one step beyond the text its
    // row writes (5 against 4, 2,00 against 2.01), so the texts as written draw no warning.
    static const GradeLimitTable table{
        {QStringLiteral("0"),
         {QStringLiteral("5"), QStringLiteral("24"), zero, zero, zero, zero, zero, zero},
         5, grade1Range, 0, std::nullopt},
        {QStringLiteral("1"),
         {QStringLiteral("5"), QStringLiteral("24"), QStringLiteral("0,50"), QStringLiteral("2,00"),
          QStringLiteral("0,40"), QStringLiteral("2,50"), QStringLiteral("0,50"), QStringLiteral("2,00")},
         5, grade1Range, 0, StandardLimitBounds{4, 25, 0.49, 2.01, 0.39, 2.51}},
        {QStringLiteral("2"),
         {QStringLiteral("5"), QStringLiteral("24"), QStringLiteral("0,50"), QStringLiteral("2,00"),
          QStringLiteral("0,50"), QStringLiteral("2,00"), QStringLiteral("0,50"), QStringLiteral("2,00")},
         5, grade2Range, 5, StandardLimitBounds{4, 25, 0.49, 2.01, 0.49, 2.01}},
        // Grade 3 has no test in "Avançar": its list starts at 12 and "Próxima" holds N to it.
        {QStringLiteral("3"),
         {QStringLiteral("12"), QStringLiteral("24"), QStringLiteral("0,50"), QStringLiteral("2,00"),
          QStringLiteral("0,80"), QStringLiteral("1,25"), QStringLiteral("0,50"), QStringLiteral("2,00")},
         12, std::nullopt, 12, StandardLimitBounds{11, 25, 0.49, 2.01, 0.79, 1.26}},
    };
    return table;
}

const GradeLimitTable& RuralGradeLimitTable()
{
    static const QString zero = QStringLiteral("0");
    // "Avançar" tests the count under grades 0 and 1 only; "Próxima" holds grades 2 and 3 to 6
    // and 8 samples. Choosing a grade never narrows the sample-count list.
    static const SampleRangeCheck grade1Range{
        5, 24, QStringLiteral("O Nº de amostras é inválido!\r Grau de fundamentação = 1\r 5 <= N1 <= 24")};
    // Unlike the urban table, grades 2 and 3 keep the list from 5. They rely on a "Próxima"
    // minimum of 6 or 8, which matches their first limit text.
    static const GradeLimitTable table{
        {QStringLiteral("0"),
         {QStringLiteral("5"), QStringLiteral("24"), zero, zero, zero, zero, zero, zero},
         5, grade1Range, 0, std::nullopt},
        {QStringLiteral("1"),
         {QStringLiteral("5"), QStringLiteral("24"), QStringLiteral("0,50"), QStringLiteral("2,00"),
          QStringLiteral("0,50"), QStringLiteral("2,00"), QStringLiteral("0,50"), QStringLiteral("2,00")},
         5, grade1Range, 0, StandardLimitBounds{4, 25, 0.49, 2.01, 0.49, 2.01}},
        {QStringLiteral("2"),
         {QStringLiteral("6"), QStringLiteral("24"), QStringLiteral("0,50"), QStringLiteral("2,00"),
          QStringLiteral("0,70"), QStringLiteral("1,40"), QStringLiteral("0,50"), QStringLiteral("2,00")},
         5, std::nullopt, 6, StandardLimitBounds{5, 25, 0.49, 2.01, 0.69, 1.41}},
        {QStringLiteral("3"),
         {QStringLiteral("8"), QStringLiteral("24"), QStringLiteral("0,50"), QStringLiteral("2,00"),
          QStringLiteral("0,80"), QStringLiteral("1,25"), QStringLiteral("0,50"), QStringLiteral("2,00")},
         5, std::nullopt, 8, StandardLimitBounds{7, 25, 0.49, 2.01, 0.79, 1.26}},
    };
    return table;
}

const GradeLimitTable& OpinionGradeLimitTable()
{
    // A single row with eight empty limit texts and no standard, so it never draws a warning.
    static const GradeLimitTable table{
        {QStringLiteral("0"), {}, 3,
         SampleRangeCheck{3, 15, QStringLiteral("O Nº de amostras é inválido! 3 <= N1 <= 15 !!!!")}, 0,
         std::nullopt},
    };
    return table;
}

} // namespace GradeLimits
