// The arithmetic of the sample statistics tool and of the cash book's balances.
#include "calc/CashBook.h"
#include "calc/Errors.h"
#include "calc/Numbers.h"
#include "calc/SampleStatistics.h"

#include <gtest/gtest.h>

using Calc::FormatFloat;

namespace {

// Two decimals with parentheses for negatives, the form in which the tool shows the sum, extremes,
// median and mean.
const QString Two = QStringLiteral("#,##0.00;(#,##0.00);#,##0.00");
// Six decimals with the same three sections, for the dispersion figures.
const QString Six = QStringLiteral("#,######0.000000;(#,######0.000000);#,######0.000000");

TEST(SampleStatisticsTest, WorkedSamplesShowTheFiguresOfTheTool)
{
    // The expected figures are formatted strings. For {1, 2, 3, 4} the mean deviation divides by N
    // (4 / 4 = 1), while the variance divides by N - 1 (5 / 3 = 1,666667) and the deviation is its
    // root, 1,290994.
    struct Case {
        std::vector<double> values;
        const char* sum;
        const char* smallest;
        const char* largest;
        const char* median;
        const char* mean;
        const char* meanDeviation;
        const char* deviation;
        const char* variance;
    } cases[] = {
        {{1, 2, 3, 4}, "10,00", "1,00", "4,00", "2,50", "2,50", "1,000000", "1,290994", "1,666667"},
        {{3, 1, 2}, "6,00", "1,00", "3,00", "2,00", "2,00", "0,666667", "1,000000", "1,000000"},
        {{1000, 2000, 3000}, "6.000,00", "1.000,00", "3.000,00", "2.000,00", "2.000,00", "666,666667",
         "1.000,000000", "1.000.000,000000"},
    };
    for (const Case& c : cases) {
        const auto s = Statistics::sampleStatistics(c.values);
        // ASSERT ends this case before the dereferences below if the tool returns no statistics.
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(Calc::FormatFloat(Two, s->sum), QString::fromUtf8(c.sum));
        EXPECT_EQ(Calc::FormatFloat(Two, s->smallest), QString::fromUtf8(c.smallest));
        EXPECT_EQ(Calc::FormatFloat(Two, s->largest), QString::fromUtf8(c.largest));
        EXPECT_EQ(Calc::FormatFloat(Two, s->median), QString::fromUtf8(c.median));
        EXPECT_EQ(Calc::FormatFloat(Two, s->mean), QString::fromUtf8(c.mean));
        EXPECT_EQ(Calc::FormatFloat(Six, s->meanDeviation), QString::fromUtf8(c.meanDeviation));
        EXPECT_EQ(Calc::FormatFloat(Six, s->standardDeviation), QString::fromUtf8(c.deviation));
        EXPECT_EQ(Calc::FormatFloat(Six, s->variance), QString::fromUtf8(c.variance));
    }
    // Odd and even counts, any order.
    EXPECT_DOUBLE_EQ(Statistics::sampleStatistics({5, 1, 4, 2, 3})->median, 3);
    // Sorted this is 1, 2, 7, 10, so the median is (2 + 7) / 2 = 4,5.
    EXPECT_DOUBLE_EQ(Statistics::sampleStatistics({10, 1, 7, 2})->median, 4.5);
}

TEST(SampleStatisticsTest, EqualValuesHaveNoSpreadEvenWhenRoundingLeavesSomeSquares)
{
    // Identical values have no spread, and the tool returns nothing for them.
    EXPECT_FALSE(Statistics::sampleStatistics({7, 7, 7, 7, 7}).has_value());
    // 0,1 three times: the mean is not exactly 0,1 and the sum of squares is not exactly zero.
    const std::vector<double> tenths{0.1, 0.1, 0.1};
    const double mean = (0.1 + 0.1 + 0.1) / 3;
    // This confirms the premise: the computed mean differs from 0,1, so the next line really
    // covers a sum of squares that is tiny but not zero.
    ASSERT_NE(mean, 0.1);
    EXPECT_FALSE(Statistics::sampleStatistics(tenths).has_value());
    // A real spread is accepted.
    EXPECT_TRUE(Statistics::sampleStatistics({0.1, 0.1, 0.2}).has_value());
}

// A full sheet with the text "0" in every row, the state of an untouched row.
QStringList zeros()
{
    return QStringList(CashBook::CashBookRows, QStringLiteral("0"));
}

TEST(CashBookTest, BalancesRunDownTheSheetAndRowsWithoutMovementShowZero)
{
    QStringList debits = zeros(), credits = zeros();
    credits[0] = QStringLiteral("100");
    auto b = CashBook::cashBookBalances(debits, credits);
    // A credit raises the balance, so row 1 shows 100,00.
    EXPECT_EQ(b.balances[0], QStringLiteral("100,00"));
    // Rows whose debit and credit are both the text "0" show "0" rather than the running balance.
    for (int i = 1; i < CashBook::CashBookRows; ++i)
        EXPECT_EQ(b.balances[i], QStringLiteral("0")) << i;
    // carried is the final running balance in two-decimal form.
    EXPECT_EQ(b.carried, QStringLiteral("100,00"));

    debits[2] = QStringLiteral("30");
    b = CashBook::cashBookBalances(debits, credits);
    EXPECT_EQ(b.balances[1], QStringLiteral("0"));
    // 100 - 30 = 70 on row 3, while row 2 in between still shows "0".
    EXPECT_EQ(b.balances[2], QStringLiteral("70,00"));
    EXPECT_EQ(b.carried, QStringLiteral("70,00"));

    // A row typed as "0,00" is a row with movement: it shows the running balance.
    debits[5] = QStringLiteral("0,00");
    credits[5] = QStringLiteral("0,00");
    b = CashBook::cashBookBalances(debits, credits);
    // Movement is judged from the typed text, not from the value: "0,00" on row 5 counts, and row
    // 4 with "0" does not.
    EXPECT_EQ(b.balances[5], QStringLiteral("70,00"));
    EXPECT_EQ(b.balances[4], QStringLiteral("0"));
}

TEST(CashBookTest, NegativeAndLargeBalancesAndUnreadableAmounts)
{
    QStringList debits = zeros(), credits = zeros();
    debits[0] = QStringLiteral("50");
    auto b = CashBook::cashBookBalances(debits, credits);
    // A debit larger than the balance gives a negative balance, shown in parentheses.
    EXPECT_EQ(b.balances[0], QStringLiteral("(50,00)"));
    EXPECT_EQ(b.carried, QStringLiteral("(50,00)"));

    debits[0] = QStringLiteral("0");
    credits[0] = QStringLiteral("1234567,5");
    // Large balances are grouped in thousands.
    EXPECT_EQ(CashBook::cashBookBalances(debits, credits).carried, QStringLiteral("1.234.567,50"));

    // Row 1 always shows its balance, also without movement.
    EXPECT_EQ(CashBook::cashBookBalances(zeros(), zeros()).balances[0], QStringLiteral("0,00"));

    credits[7] = QStringLiteral(",");
    // One unreadable amount on any row makes the whole calculation throw instead of skipping that
    // row.
    EXPECT_THROW(CashBook::cashBookBalances(debits, credits), Calc::ConversionError);
}

TEST(CashBookTest, OnlyTheRowsInUseGoOnPaperWithTheirAmountsInBrazilianForm)
{
    // Number, day, description, debit, credit, balance: as the sheet shows them.
    const QList<QStringList> shown{
        {"1", "02", "Saldo anterior", "0", "4500,00", "4.500,00"},
        {"2", "", "", "0", "0", "0"},                  // not in use
        {"3", "05", "Cimento", "1850", "0", "2.650,00"},
        {"4", "", "", "0,00", "0,00", "2.650,00"},     // amounts of zero only: not in use
        {"5", "", "Visita à obra", "0", "0", "0"},     // in use, without movement
        {"6", "", "", "1325,8", "0", "1.324,20"},      // an amount alone is in use
        {"7", "", "", ",", "0", ""},                   // unreadable: in use, as typed
        {"8", "  ", "  ", "", "", ""},                 // blanks only: not in use
    };
    // Rows not in use are dropped. Zero amounts print blank, other amounts print in Brazilian
    // form, and the balance of a row without movement prints blank. An unreadable amount prints as
    // typed.
    const QList<QStringList> printed{
        {"1", "02", "Saldo anterior", "", "4.500,00", "4.500,00"},
        {"3", "05", "Cimento", "1.850,00", "", "2.650,00"},
        {"5", "", "Visita à obra", "", "", ""},
        {"6", "", "", "1.325,80", "", "1.324,20"},
        {"7", "", "", ",", "", ""},
    };
    // Rows 2, 4 and 8 are missing from the expected list, and the remaining rows keep their
    // original numbers.
    EXPECT_EQ(CashBook::printedCashBookRows(shown), printed);
    // A sheet of numbered rows with nothing else in them prints no rows at all.
    EXPECT_TRUE(CashBook::printedCashBookRows(QList<QStringList>(CashBook::CashBookRows, {"1", "", "", "0", "0", "0"})).isEmpty());
}

} // namespace
