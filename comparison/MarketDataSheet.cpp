/*
 * Turns a ComparisonDataSet into the sections of the market-data sheet: counts, then optionally
 * the homogenisation mode and the grade limits, then factor names, a table of samples and a table
 * of their factors. Numbering selects the heading set; a null heading drops its section, which is
 * how the opinion goes without homogenisation and limits. Every number is formatted through
 * printedNumber by its kind, and missing matrix or homogenised entries print as blank cells.
 */
#include "comparison/MarketDataSheet.h"

#include <algorithm>

using PrintedNumbers::NumberKind;
using PrintedNumbers::printedNumber;
using ReportSheets::Section;
using ReportSheets::SheetContents;
using ReportSheets::TextBlock;
using ReportSheets::ValueLine;

namespace MarketDataSheet {

namespace {

// The headings of each numbering: counts, homogenisation, limits, names, samples, factors.
struct Headings {
    // A null pointer in any of these fields means the section it heads is left out.
    const char* counts;
    const char* homogenisation;
    const char* limits;
    const char* names;
    const char* samples;
    const char* factors;
};

const Headings FullReportHeadings{"2) ENTRADA DE DADOS:",        "3) HOMOGENEIZAÇÃO DAS AMOSTRAS:",
                                  "3.1) PARÂMETROS LIMITES ADOTADOS:", "4) NOMEAÇÃO DOS FATORES:",
                                  "4.1) AMOSTRAS:",              "4.2) FATORES DE HOMOGENEIZAÇÃO:"};
// The opinion numbering has no homogenisation or limits headings, so contents adds neither section
// for it.
const Headings OpinionHeadings{"2) ENTRADA DE DADOS:", nullptr, nullptr, "2.1) NOMEAÇÃO DOS FATORES:",
                               "2.2) AMOSTRAS:",       "2.3) FATORES DE HOMOGENEIZAÇÃO:"};

QString money(const std::vector<double>& values, int i)
{
    // values must hold index i; at checks the bound.
    return printedNumber(values.at(static_cast<size_t>(i)), NumberKind::Money);
}

// The mode and its formula, as the input form shows them.
Section homogenisation(const char* heading, Homogenisation::Mode mode)
{
    Section s;
    s.heading = QString::fromUtf8(heading);
    // Only the Sum mode prints the summed formula; any other mode prints as multiplication of
    // factors.
    const bool sum = mode == Homogenisation::Mode::Sum;
    s.lines << ValueLine{QStringLiteral("Modo de homogeneização"), QStringLiteral(":"),
                         sum ? QStringLiteral("Somatório de Fatores") : QStringLiteral("Multiplicação de Fatores"), true};
    s.texts << TextBlock{QString(),
                         sum ? QStringLiteral("Sendo: V.Hom(i) = V.Unt.(i) x F1 x {1+ [( F2 - 1 ) + ......+ ( F(k) - 1 )]}\n"
                                              "onde: F1 = Fator de Oferta")
                             : QStringLiteral("Sendo: V.Hom(i) = V.Unt.(i) x F1 x F2 x ......x F(k)")};
    return s;
}

Section limits(const char* heading, const GradeLimits::LimitValues& l)
{
    Section s;
    s.heading = QString::fromUtf8(heading);
    s.tableHeads = {QStringLiteral("PARÂMETRO"), QStringLiteral("MÍN."), QStringLiteral("MÁX.")};
    // The sample counts print as whole numbers and the other three parameters as decimals.
    const auto row = [](const char* name, double min, double max, NumberKind kind) {
        return QStringList{QString::fromUtf8(name), printedNumber(min, kind), printedNumber(max, kind)};
    };
    s.tableRows << row("Número de Amostras (ud)", l.samplesMin, l.samplesMax, NumberKind::Whole)
                << row("FATOR (decimal)", l.factorMin, l.factorMax, NumberKind::Decimal)
                << row("CONJUNTO (Multiplicação) DE FATORES (decimal)", l.setMin, l.setMax, NumberKind::Decimal)
                << row("VALOR HOMOG. / VALOR UNIT (decimal)", l.ratioMin, l.ratioMax, NumberKind::Decimal);
    return s;
}

} // namespace

SheetContents contents(ReportSide side, const ComparisonDataSet& data, Numbering numbering)
{
    const Headings& h = numbering == Numbering::FullReport ? FullReportHeadings : OpinionHeadings;
    // n is the smaller of SampleCount and the number of offered prices, e.g. 10 samples with 8
    // prices give 8 table rows while the count line still shows 10.
    const int n = std::min<int>(data.SampleCount, static_cast<int>(data.OfferedPrices.size()));
    const int k = data.FactorCount;
    const QString count = QStringLiteral("(Ud):");

    SheetContents sheet;
    Section counts;
    counts.heading = QString::fromUtf8(h.counts);
    counts.lines = {{QStringLiteral("Nº de amostras"), count, QString::number(data.SampleCount)},
                    {QStringLiteral("Nº de fatores de homogeneização"), count, QString::number(k)}};
    sheet << counts;
    if (h.homogenisation)
        sheet << homogenisation(h.homogenisation, data.Mode);
    // Limits are printed only when the numbering has a heading for them and the data set holds
    // limit values.
    if (h.limits && data.Limits)
        sheet << limits(h.limits, *data.Limits);

    Section names;
    names.heading = QString::fromUtf8(h.names);
    names.tableHeads = {QStringLiteral("FATOR"), QStringLiteral("NOME")};
    names.tableAlignment = {Qt::AlignHCenter, Qt::AlignLeft};
    // QStringList::value returns an empty string past the end, so a factor without a name prints
    // an empty name cell.
    for (int j = 0; j < k; ++j)
        names.tableRows << QStringList{QStringLiteral("F%1").arg(j + 1), data.FactorNames.value(j)};

    const QString unit = resultpages::unitValueText(side);
    Section samples;
    samples.heading = QString::fromUtf8(h.samples);
    samples.tableHeads = {QStringLiteral("AMOSTRA"), QStringLiteral("V.Ofert (R$)"),
                          QStringLiteral("A.Equiv ") + resultpages::areaText(side), QStringLiteral("V.Unt ") + unit,
                          QStringLiteral("V.Hom ") + unit};
    samples.tableAlignment = {Qt::AlignHCenter};

    Section factors;
    factors.heading = QString::fromUtf8(h.factors);
    factors.tableHeads = {QStringLiteral("AMOSTRA")};
    factors.tableAlignment = {Qt::AlignHCenter};
    for (int j = 1; j <= k; ++j)
        factors.tableHeads << QStringLiteral("F%1").arg(j);

    for (int i = 0; i < n; ++i) {
        const QString number = QString::number(i + 1);
        // Samples beyond the homogenised values get an empty last cell instead of a value.
        const bool homogenised = i < static_cast<int>(data.HomogenisedValues.size());
        samples.tableRows << QStringList{number, money(data.OfferedPrices, i),
                                         printedNumber(data.EquivalentAreas.at(static_cast<size_t>(i)), NumberKind::Decimal),
                                         money(data.UnitValues, i), homogenised ? money(data.HomogenisedValues, i) : QString()};
        QStringList row{number};
        // A missing or short factor row still gets k cells, e.g. with k = 3 and two factors typed,
        // the third cell is blank.
        const std::vector<double> none;
        const std::vector<double>& typed = i < static_cast<int>(data.FactorMatrix.size()) ? data.FactorMatrix[i] : none;
        for (int j = 0; j < k; ++j)
            row << (j < static_cast<int>(typed.size()) ? printedNumber(typed[j], NumberKind::Decimal) : QString());
        factors.tableRows << row;
    }
    // Names, samples and factors always follow the counts and any optional sections, in this
    // order.
    sheet << names << samples << factors;
    return sheet;
}

} // namespace MarketDataSheet
