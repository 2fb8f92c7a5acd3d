/*
 * Checks the timesheet's period fields, and works out the time worked per row with its running
 * total. calculate passes each row through checkRow, stopping at the first failure with a refusal
 * that names the row's cell through cellInput. Rows that pass append four values each: the day's
 * hours and minutes, then the total's. Once every row passes, rows without entry and exit get all
 * but their first value zeroed. shownRow and printedHours/printedMinutes turn these values and
 * typed texts into the strings the table shows.
 */
#include "calc/Timesheet.h"

#include "calc/Errors.h"
#include "calc/Numbers.h"

#include <algorithm>
#include <cstdlib>
#include <optional>


namespace Timesheet {

namespace {

const QString Required = QStringLiteral("Atenção !!!! \rCampo de Preenchimento Obrigatório");
const QString WholeMask = QStringLiteral("#,0.;(#,0.);#,0.");
// 24:00 in minutes: an entry must lie below it, while an exit may equal it.
constexpr int EndOfDay = 24 * 60;
// Hours and minutes of the day, hours and minutes of the running total.
constexpr int ResultsPerRow = 4;

// Reads the hours at index at and the minutes after them, so 8 hours and 75 minutes give 555.
int minutes(const DayTimes& t, int at)
{
    return 60 * t[at] + t[at + 1];
}

// The first check of a day's times that fails: the cell it names and its message.
struct RowFailure {
    TimeCell cell;
    QString message;
};

// The break only counts in the first checks when both its times are nonzero, yet the last check
// applies regardless. So a row with a lunch exit and no return is refused at the lunch-exit cell.
// Entry checks come before exit checks, so entry after exit names the entry cell.
std::optional<RowFailure> checkRow(const DayTimes& t)
{
    const int e1 = minutes(t, 0), s1 = minutes(t, 2), e2 = minutes(t, 4), s2 = minutes(t, 6);
    const bool lunch = s1 != 0 && e2 != 0;
    const QString interval = QStringLiteral("Atenção !!!! - Intervalo de Hora Inválido\r ");
    if (e1 > s2)
        return RowFailure{TimeCell::Entry, interval + QStringLiteral("Hora da Entrada <= Hora da Saída")};
    if (lunch && e1 > s1)
        return RowFailure{TimeCell::Entry,
                          interval + QStringLiteral("Hora da Entrada <= Hora p/ Saída do Almoço")};
    if (lunch && e1 > e2)
        return RowFailure{TimeCell::Entry,
                          interval + QStringLiteral("Hora da Entrada <= Hora da Chegada do Almoço")};
    if (e1 >= EndOfDay)
        return RowFailure{TimeCell::Entry,
                          QStringLiteral("Atenção !!!! - Hora da Entrada Inválida\r 0 <= Hora Entrada < 24")};
    if (s2 < s1)
        return RowFailure{TimeCell::Exit, interval + QStringLiteral("Hora da Saída >= Hora da Saída p/Almoço")};
    if (s2 < e2)
        return RowFailure{TimeCell::Exit,
                          interval + QStringLiteral("Hora da Saída >= Hora da Chegada do Almoço")};
    if (s2 > EndOfDay)
        return RowFailure{TimeCell::Exit,
                          QStringLiteral("Atenção !!!! - Hora da Saída Inválida\r 0 < Hora da Saída <= 24")};
    if (s1 > e2)
        return RowFailure{TimeCell::LunchExit,
                          interval + QStringLiteral("Hora da Saída p/ Almoço <= Hora da Chegada do Almoço")};
    return std::nullopt;
}

} // namespace

// The numbers are converted, and may throw, before the zero checks. Those checks compare the typed
// text: a first field of "00" converts to 0 and is refused by the day-range check, while p.last <=
// 0 also catches "00" and negatives in the last field. The order check runs before the range
// checks.
std::variant<Period, PeriodFailure> checkPeriod(const QString& firstText, const QString& lastText)
{
    if (firstText.isEmpty())
        return PeriodFailure{PeriodField::First, Required};
    if (lastText.isEmpty())
        return PeriodFailure{PeriodField::Last, Required};
    const Period p{Calc::StrToInt(firstText), Calc::StrToInt(lastText)};
    if (firstText == QLatin1String("0"))
        return PeriodFailure{PeriodField::First,
                             QStringLiteral("Campo de preenchimento obrigatório\r Início do Período <> 0 !!!!")};
    if (lastText == QLatin1String("0") || p.last <= 0)
        return PeriodFailure{PeriodField::Last,
                             QStringLiteral("Campo de preenchimento obrigatório\r Fim do Período <> 0 !!!!")};
    if (p.first > p.last)
        return PeriodFailure{PeriodField::First,
                             QStringLiteral("O Intervalo é inválido\r Fora do mês corrente !!!!")};
    const QString badDay = QStringLiteral("O Dia é inválido\r 1 < Dia < 31 !!!!");
    if (p.first < 1 || p.first > 31)
        return PeriodFailure{PeriodField::First, badDay};
    if (p.last < 1 || p.last > 31)
        return PeriodFailure{PeriodField::Last, badDay};
    return p;
}

// 8:00 to 17:00 with lunch from 12:00 to 13:00 gives 540 - 60 = 480 minutes. A row without lunch
// times gives just exit minus entry.
int workedMinutes(const DayTimes& t)
{
    const int e1 = minutes(t, 0), s1 = minutes(t, 2), e2 = minutes(t, 4), s2 = minutes(t, 6);
    return std::abs(std::abs(s2 - e1) - std::abs(e2 - s1));
}

Calc::Outcome calculate(const std::vector<DayTimes>& rows)
{
    Calc::Outcome out;
    int total = 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (auto failure = checkRow(rows[i])) {
            out.refusal = failure->message;
            out.focusInput = cellInput(i, failure->cell);
            return out;
        }
        const int worked = workedMinutes(rows[i]);
        // The total is accumulated here, before any zeroing, so zeroed rows still carry their
        // minutes into the later totals.
        total += worked;
        for (int v : {worked / 60, worked % 60, total / 60, total % 60})
            out.values.push_back(v);
    }
    // Reached only when every row passed. The day-hours value at offset 0 is kept.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (minutes(rows[i], 0) == 0 && minutes(rows[i], 6) == 0)
            std::fill_n(out.values.begin() + ResultsPerRow * i + 1, ResultsPerRow - 1, 0.0);
    return out;
}

int rowsWithResults(const Calc::Outcome& outcome)
{
    // Four values per row, so a refusal at row k leaves k rows with results.
    return static_cast<int>(outcome.values.size()) / ResultsPerRow;
}

// The row must be below rowsWithResults(outcome). The day's hours are printed as a plain integer,
// the other three through WholeMask.
RowResult shownRow(const Calc::Outcome& outcome, int row)
{
    const auto value = [&](int k) { return outcome.values[ResultsPerRow * row + k]; };
    return {QString::number(static_cast<int>(value(0))), Calc::FormatFloat(WholeMask, value(1)),
            Calc::FormatFloat(WholeMask, value(2)), Calc::FormatFloat(WholeMask, value(3))};
}

namespace {

// A text that fails to convert is returned as it stands; the mask "00" gives minutes their two
// digits.
QString printedWhole(const QString& text, const QString& mask)
{
    try {
        return Calc::FormatFloat(mask, Calc::StrToInt(text));
    } catch (const Calc::ConversionError&) {
        return text;
    }
}

} // namespace

QString printedHours(const QString& text)
{
    return printedWhole(text, WholeMask);
}

QString printedMinutes(const QString& text)
{
    return printedWhole(text, QStringLiteral("00"));
}

} // namespace Timesheet
