#include "calc/ImprovementsCostCalculation.h"

#include "calc/AmountInWords.h"
#include "calc/Errors.h"
#include "calc/Numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ImprovementsCost {

namespace {

const QString Required = QStringLiteral("Campo de preenchimento obrigatório\r");

struct Stop {
    QString message;
    int focus;
};

Stop stop(const QString& message, int focus = Calc::NoFocus)
{
    return {message, focus};
}

// Presence check of row n: the first empty input, in the order of RowInput.
void checkPresence(const RowTexts& r, int n)
{
    const QString choose = Required + QStringLiteral("Digite ou selecione uma das opções");
    const struct {
        const QString& text;
        RowInput input;
        QString message;
    } inputs[] = {
        {r.identification, RowInput::Identification, choose},
        {r.unit, RowInput::Unit, choose},
        {r.quantity, RowInput::Quantity, Required + QStringLiteral("Entre com a quantidade >= 0")},
        {r.unitValue, RowInput::UnitValue, Required + QStringLiteral("Entre com o valor unitário >= 0")},
        // Row 1 asks for a percentage, the others (as they always have) for a factor.
        {r.depreciation, RowInput::Depreciation,
         Required + (n == 1 ? QStringLiteral("Entre com o percentual de depreciação >= 0")
                            : QStringLiteral("Entre com o fator de depreciação > 0"))},
    };
    for (const auto& i : inputs)
        if (i.text.isEmpty())
            throw stop(i.message, rowInput(n, i.input));
}

// The total as the list shows it, read back: the words and the range follow what is shown.
double shownValue(const QString& text)
{
    QString plain = text;
    plain.remove(u'.');
    const bool negative = plain.startsWith(u'(');
    plain.remove(u'(').remove(u')');
    const double value = Calc::StrToFloat(plain);
    return negative ? -value : value;
}


// The values of rows 1 to n and their total, added from row 1 with extended intermediates.
std::vector<double> values(const std::array<double, RowCount>& q, const std::array<double, RowCount>& u,
                           const std::array<double, RowCount>& d, int n, double& total)
{
    std::vector<double> rows;
    long double sum = 0;
    for (int i = 0; i < n; ++i) {
        rows.push_back(rowValue(q[i], u[i], d[i]));
        sum += rows.back();
    }
    total = static_cast<double>(sum);
    return rows;
}

Calc::Outcome run(const Inputs& in)
{
    // 1 to 3: the header.
    if (in.grade.isEmpty())
        throw stop(Required + QStringLiteral("Selecione uma das opções"), GradeInput);
    const int grade = Calc::StrToInt(in.grade);
    if (grade < 0 || grade > 2)
        throw stop(QStringLiteral("Valor inválido\rSelecione uma das opções!!!"), GradeInput);
    if (in.reportType.isEmpty())
        throw stop(Required + QStringLiteral("Digite ou Selecione uma das opções"), ReportTypeInput);
    if (in.state.isEmpty())
        throw stop(Required + QStringLiteral("Selecione uma das opções"), StateInput);
    // 4: the count.
    if (in.count <= 0)
        throw stop(QStringLiteral("Selecione um  Nº de itens diferente de ZERO"));
    const int n = std::min(in.count, RowCount);
    // 5: every input of rows 1 to n present.
    for (int i = 0; i < n; ++i)
        checkPresence(in.rows[i], i + 1);
    // 6: the numbers, every quantity first, then every unit value, then every depreciation.
    std::array<double, RowCount> q{}, u{}, d{};
    for (int i = 0; i < n; ++i)
        q[i] = Calc::StrToFloat(in.rows[i].quantity);
    for (int i = 0; i < n; ++i)
        u[i] = Calc::StrToFloat(in.rows[i].unitValue);
    for (int i = 0; i < n; ++i)
        d[i] = Calc::StrToFloat(in.rows[i].depreciation);
    // 7: the values.
    double total = 0;
    std::vector<double> rows = values(q, u, d, n, total);
    // 8: the signs, family by family. A depreciation above 100 % would make a negative value
    // that lowers the total: refused with the others.
    const struct {
        const std::array<double, RowCount>& numbers;
        RowInput input;
        const char* message;
    } families[] = {
        {q, RowInput::Quantity, "Valor inválido\rQuantidade >= 0"},
        {u, RowInput::UnitValue, "Valor inválido\rValor Unitário >= 0"},
        {d, RowInput::Depreciation, "Valor inválido\rPercentual de Depreciação >= 0"},
    };
    for (const auto& f : families)
        for (int i = 0; i < n; ++i) {
            if (f.numbers[i] < 0)
                throw stop(QString::fromUtf8(f.message), rowInput(i + 1, f.input));
            if (f.input == RowInput::Depreciation && d[i] > 100)
                throw stop(QStringLiteral("Valor inválido\rPercentual de Depreciação <= 100"),
                           rowInput(i + 1, f.input));
        }
    const QString tooLarge = QStringLiteral("Valor total das benfeitorias > 999999999999999,99!!!!");
    // A value beyond every number (a stored work can hold "1E300") is never shown.
    if (!std::isfinite(total))
        throw stop(tooLarge);
    // 9: shown, the words of the total with them.
    rows.push_back(total);
    Calc::Outcome out = Calc::results(std::move(rows));
    // 10: the range of the total as shown: one under half a centavo shows 0,00 and is refused.
    switch (Words::CheckTotalValue(shownValue(shownText(total)))) {
    case Words::TotalCheck::NotPositive:
        out.refusal = QStringLiteral("Valor total das benfeitorias inválido < = ZERO!!!!");
        break;
    case Words::TotalCheck::TooLarge:
        out.refusal = tooLarge;
        break;
    case Words::TotalCheck::Valid:
        break;
    }
    return out;
}

} // namespace

QString shownText(double value)
{
    return Calc::FormatFloat(QString::fromLatin1(AmountMask), value);
}

QString totalInWords(double total)
{
    return shownTotalInWords(shownText(total));
}

QString shownTotalInWords(const QString& total)
{
    return Words::AmountInWords(shownValue(total)).trimmed();
}

double rowValue(double quantity, double unitValue, double depreciation)
{
    const long double product = static_cast<long double>(quantity) * unitValue;
    const long double kept = 1 - static_cast<long double>(depreciation) / 100;
    return static_cast<double>(product * kept);
}

bool resultsAgree(const Inputs& in, const QStringList& rowValues, const QString& total, const QString& words)
{
    const int n = std::clamp(in.count, 0, RowCount);
    std::array<double, RowCount> q{}, u{}, d{};
    for (int i = 0; i < n; ++i) {
        const QString value = rowValues.value(i);
        if (value.isEmpty())
            continue;
        // A value shown is its row's: a change of the row empties it.
        try {
            q[i] = Calc::StrToFloat(in.rows[i].quantity);
            u[i] = Calc::StrToFloat(in.rows[i].unitValue);
            d[i] = Calc::StrToFloat(in.rows[i].depreciation);
        } catch (const Calc::ConversionError&) {
            return false;
        }
        if (value != shownText(rowValue(q[i], u[i], d[i])))
            return false;
    }
    if (total.isEmpty())
        return words.isEmpty();
    // The total is that of the calculation that wrote the values: of the first rows, those that
    // show one. Rows taken into use since (a larger count) came in empty and are still empty: a
    // change of any row empties the total.
    int shown = 0;
    while (shown < n && !rowValues.value(shown).isEmpty())
        ++shown;
    if (shown == 0)
        return false;
    for (int i = shown; i < n; ++i) {
        const RowTexts& r = in.rows[i];
        if (!rowValues.value(i).isEmpty() || !r.identification.isEmpty() || !r.unit.isEmpty() || !r.quantity.isEmpty()
            || !r.unitValue.isEmpty() || !r.depreciation.isEmpty())
            return false;
    }
    double sum = 0;
    values(q, u, d, shown, sum);
    if (!std::isfinite(sum) || total != shownText(sum))
        return false;
    if (words.isEmpty())
        return true;
    const double totalShown = shownValue(total);
    return Words::CheckTotalValue(totalShown) == Words::TotalCheck::Valid && Words::AreWordsOf(words, totalShown);
}

Calc::Outcome calculate(const Inputs& inputs)
{
    try {
        return run(inputs);
    } catch (const Stop& s) {
        return Calc::refuse(s.focus, s.message);
    } catch (const Calc::ConversionError& e) {
        // A text that is no number: the focus does not move.
        return Calc::refuse(Calc::NoFocus, e.text());
    }
}

} // namespace ImprovementsCost
