// The arithmetic of the hours timesheet: the period checks, the hours per day and their total,
// and the checks of a working day.
#include "calc/Errors.h"
#include "calc/Timesheet.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Timesheet;

namespace {

TEST(TimesheetTest, ThePeriodChecksRunInTheirOrder)
{
    // Each row names the field the focus goes to and its message; the table's order shows which
    // check wins, e.g. "0","0" fails on the start, not the end, because the start is checked
    // first.
    const QString required = QStringLiteral("Atenção !!!! \rCampo de Preenchimento Obrigatório");
    const QString noStart = QStringLiteral("Campo de preenchimento obrigatório\r Início do Período <> 0 !!!!");
    const QString noEnd = QStringLiteral("Campo de preenchimento obrigatório\r Fim do Período <> 0 !!!!");
    const QString order = QStringLiteral("O Intervalo é inválido\r Fora do mês corrente !!!!");
    const QString day = QStringLiteral("O Dia é inválido\r 1 < Dia < 31 !!!!");
    const struct {
        const char* first;
        const char* last;
        PeriodField field;
        QString message;
    } failures[] = {
        {"", "", PeriodField::First, required},  {"5", "", PeriodField::Last, required},
        {"0", "5", PeriodField::First, noStart}, {"0", "0", PeriodField::First, noStart},
        {"3", "0", PeriodField::Last, noEnd},    {"3", "00", PeriodField::Last, noEnd},
        {"00", "5", PeriodField::First, day},    {"10", "5", PeriodField::First, order},
        {"1", "32", PeriodField::Last, day},     {"32", "40", PeriodField::First, day},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(std::string(f.first) + "-" + f.last);
        const auto r = checkPeriod(QString::fromLatin1(f.first), QString::fromLatin1(f.last));
        const auto* failure = std::get_if<PeriodFailure>(&r);
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failure->field, f.field);
        EXPECT_EQ(failure->message, f.message);
    }
    // The count includes both ends: 1 to 31 gives 31 days, and a one-day period 7 to 7 gives 1.
    EXPECT_EQ(std::get<Period>(checkPeriod(QStringLiteral("1"), QStringLiteral("31"))).days(), 31);
    EXPECT_EQ(std::get<Period>(checkPeriod(QStringLiteral("7"), QStringLiteral("7"))).days(), 1);
    // Text that does not convert as a number throws instead of returning a PeriodFailure.
    EXPECT_THROW(checkPeriod(QStringLiteral(","), QStringLiteral("5")), Calc::ConversionError);
}

// Argument order is entry, lunch exit, lunch return and exit, each as hour then minute, as the
// refusal messages below confirm.
DayTimes day(int e1h, int e1m, int s1h, int s1m, int e2h, int e2m, int s2h, int s2m)
{
    return {e1h, e1m, s1h, s1m, e2h, e2m, s2h, s2m};
}

// What row shows of the calculation.
QStringList shown(const Calc::Outcome& o, int row)
{
    // The day's own hours and minutes come first, then the running total up to that row.
    const RowResult r = shownRow(o, row);
    return {r.dayHours, r.dayMinutes, r.totalHours, r.totalMinutes};
}

// Second day: 8:20-12:00 is 3:40 and 13:00-17:20 is 4:20, so 8:00 again and a total of 16:00.
TEST(TimesheetTest, HoursPerDayAndTheRunningTotal)
{
    // 8:00-12:00 and 13:00-17:00; 8:20-12:00 and 13:00-17:20: eight hours each.
    auto o = calculate({day(8, 0, 12, 0, 13, 0, 17, 0), day(8, 20, 12, 0, 13, 0, 17, 20)});
    ASSERT_FALSE(o.refused());
    EXPECT_EQ(shown(o, 0), (QStringList{"8", "0", "8", "0"}));
    EXPECT_EQ(shown(o, 1), (QStringList{"8", "0", "16", "0"}));

    // Three days of 7:30, an empty day between the second and the third.
    const DayTimes worked = day(8, 0, 12, 0, 13, 30, 17, 0);
    // The empty day shows zeros even in its total columns, yet the fourth row still carries 15:00
    // + 7:30 = 22:30.
    o = calculate({worked, worked, DayTimes{}, worked});
    ASSERT_FALSE(o.refused());
    EXPECT_EQ(shown(o, 0), (QStringList{"7", "30", "7", "30"}));
    EXPECT_EQ(shown(o, 1), (QStringList{"7", "30", "15", "0"}));
    EXPECT_EQ(shown(o, 2), (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(shown(o, 3), (QStringList{"7", "30", "22", "30"}));

    // Minutes above 59 add on: 8:75 is 9:15.
    EXPECT_EQ(workedMinutes(day(8, 75, 0, 0, 0, 0, 17, 0)), 7 * 60 + 45);
    // No lunch exit: the break runs from 0:00 to the arrival.
    o = calculate({day(8, 0, 0, 0, 1, 0, 17, 0)});
    ASSERT_FALSE(o.refused());
    EXPECT_EQ(shown(o, 0), (QStringList{"8", "0", "8", "0"}));
    // Entry 23:59 and exit 24:00 are the day's limits.
    EXPECT_FALSE(calculate({day(23, 59, 0, 0, 0, 0, 24, 0)}).refused());
}

TEST(TimesheetTest, EachRowIsCheckedBeforeItsResultsAreGiven)
{
    // Each interval message shares this prefix and adds the pair of times that broke the order.
    const QString interval = QStringLiteral("Atenção !!!! - Intervalo de Hora Inválido\r ");
    const struct {
        DayTimes times;
        TimeCell cell;
        QString message;
    } cases[] = {
        {day(17, 0, 0, 0, 0, 0, 8, 0), TimeCell::Entry, interval + QStringLiteral("Hora da Entrada <= Hora da Saída")},
        {day(13, 0, 12, 0, 14, 0, 18, 0), TimeCell::Entry,
         interval + QStringLiteral("Hora da Entrada <= Hora p/ Saída do Almoço")},
        {day(13, 0, 14, 0, 12, 0, 18, 0), TimeCell::Entry,
         interval + QStringLiteral("Hora da Entrada <= Hora da Chegada do Almoço")},
        {day(24, 0, 0, 0, 0, 0, 24, 0), TimeCell::Entry,
         QStringLiteral("Atenção !!!! - Hora da Entrada Inválida\r 0 <= Hora Entrada < 24")},
        {day(8, 0, 12, 0, 0, 0, 11, 0), TimeCell::Exit,
         interval + QStringLiteral("Hora da Saída >= Hora da Saída p/Almoço")},
        {day(8, 0, 0, 0, 13, 0, 12, 0), TimeCell::Exit,
         interval + QStringLiteral("Hora da Saída >= Hora da Chegada do Almoço")},
        {day(8, 0, 12, 0, 13, 0, 24, 1), TimeCell::Exit,
         QStringLiteral("Atenção !!!! - Hora da Saída Inválida\r 0 < Hora da Saída <= 24")},
        {day(8, 0, 12, 0, 0, 0, 17, 0), TimeCell::LunchExit,
         interval + QStringLiteral("Hora da Saída p/ Almoço <= Hora da Chegada do Almoço")},
    };
    const DayTimes good = day(8, 0, 12, 0, 13, 0, 17, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // The bad day sits between two good ones so the test can see which rows were worked out
        // before the refusal.
        const Calc::Outcome o = calculate({good, c.times, good});
        ASSERT_TRUE(o.refused());
        // The focus index encodes row and cell; rowOfInput and cellOfInput must give back exactly
        // what cellInput packed.
        EXPECT_EQ(o.focusInput, cellInput(1, c.cell));
        EXPECT_EQ(rowOfInput(o.focusInput), 1);
        EXPECT_EQ(cellOfInput(o.focusInput), c.cell);
        EXPECT_EQ(o.refusal, c.message);
        // Only the rows before the failing one have results.
        ASSERT_EQ(rowsWithResults(o), 1);
        EXPECT_EQ(shown(o, 0), (QStringList{"8", "0", "8", "0"}));
    }
}

TEST(TimesheetTest, TypedAndWorkedOutTimesPrintInOneForm)
{
    const struct {
        const char* text;
        const char* hours;
        const char* minutes;
    } cases[] = {
        {"0", "0", "00"},   {"00", "0", "00"}, {"5", "5", "05"},  {"08", "8", "08"},
        {"75", "75", "75"}, {"1234", "1.234", "1234"}, {"", "", ""}, {"8,5", "8,5", "8,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(printedHours(QString::fromLatin1(c.text)), QString::fromLatin1(c.hours));
        EXPECT_EQ(printedMinutes(QString::fromLatin1(c.text)), QString::fromLatin1(c.minutes));
    }
}

} // namespace
