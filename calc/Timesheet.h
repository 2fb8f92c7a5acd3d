// The arithmetic of the hours timesheet: the checks of the period a table is built for, and the
// time worked per day with its running total, each row checked against the rules of a working
// day (0:00 is the start and 24:00 the end of the day).
#pragma once
#include "calc/Calculation.h"

#include <QString>

#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace Timesheet {

// --- The period ("Do dia:", "Até dia:")
enum class PeriodField { First, Last };

struct PeriodFailure {
    PeriodField field; // where the focus goes
    QString message;
};

struct Period {
    int first = 0;
    int last = 0;
    int days() const { return last - first + 1; }
};

// The checks of "Avançar" in their order, on the fields' texts. A text that is not a whole
// number throws Calc::ConversionError (after the two empty-field checks).
std::variant<Period, PeriodFailure> checkPeriod(const QString& first, const QString& last);

// --- A day's times
// The eight time cells of a row in order: entry, first-shift exit, second-shift arrival and
// second-shift exit, each as hours then minutes. An empty cell counts as 0; minutes above 59
// simply add on.
using DayTimes = std::array<int, 8>;

// The cells a failed check of a row sends the focus to.
enum class TimeCell {
    Entry,     // the entry-hours cell
    LunchExit, // the first-shift-exit-hours cell
    Exit,      // the second-shift-exit-hours cell
};
inline constexpr int TimeCellCount = 3;

// The input a refusal names (Calc::Outcome::focusInput): the three cells of every row in turn,
// from the first row; and back.
constexpr int cellInput(int row, TimeCell cell)
{
    return row * TimeCellCount + static_cast<int>(cell);
}
constexpr int rowOfInput(int input)
{
    return input / TimeCellCount;
}
constexpr TimeCell cellOfInput(int input)
{
    return static_cast<TimeCell>(input % TimeCellCount);
}

// Minutes worked: the span from entry to exit less the lunch break, each an absolute difference.
int workedMinutes(const DayTimes& times);

// The calculation of every row, stopping at the first row that fails its checks (its refusal
// names the row's cell, cellInput). The values are four for each row that passed, from the
// first: the time worked that day in hours and minutes, then the running total in hours and
// minutes; the failing row and every later one have none. When every row passes, rows without
// entry and exit (both 0:00) show 0 as their minutes and totals; the running total carries on
// through them.
Calc::Outcome calculate(const std::vector<DayTimes>& rows);

// What a row shows: time worked that day and the running total, hours and minutes.
struct RowResult {
    QString dayHours;
    QString dayMinutes;
    QString totalHours;
    QString totalMinutes;
};
// The rows of a calculation that have results.
int rowsWithResults(const Calc::Outcome& outcome);
// What row (one of rowsWithResults) shows of the calculation.
RowResult shownRow(const Calc::Outcome& outcome, int row);

// --- Times on paper
// One form for a time whether typed or worked out: hours as a whole number with thousands
// points ("08" and "8" print "8"), minutes with two digits ("0" and "00" print "00"). A text
// that is not a whole number prints as typed.
QString printedHours(const QString& text);
QString printedMinutes(const QString& text);

} // namespace Timesheet
