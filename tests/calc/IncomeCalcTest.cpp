// The income forms' formulas and result display against the methods' worked figures.
#include "calc/IncomeCalc.h"
#include "calc/Numbers.h"
#include "tests/support/ShownNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Income::Formula;

using testing_support::money;

// Each formula's worked figure, then what the form's display makes of the value: "" accepted,
// "0" refused as not above zero, "max" refused as above 999999999999999,99.
TEST(IncomeFormulas, WorkedFiguresBoundsAndRefusals)
{
    // Worked: rental 240000 at 6 % is 240000 × 0,06 / 12 = 1.200,00, and the tax formula runs it
    // back, 1200 / 0,005 = 240.000,00. A zero tax rate is refused as input 1, while rental at rate
    // 0 computes 0,00 and only the display refuses it.
    const struct {
        const char* name;
        Formula formula;
        std::vector<double> inputs;
        const char* shown; // the value to the cent; nullptr: not checked
        const char* display;
        // Index into inputs of the refused value, -1 when computed; goodwill's three rates sit at
        // 1, 3 and 5.
        int refusedInput;
        const char* message;
    } cases[] = {
        {"rental 240000 at 6 %", Formula::RentalValue, {240000, 6}, "1.200,00", "", -1, ""},
        {"rental at rate 0", Formula::RentalValue, {240000, 0}, "0,00", "0", -1, ""},
        {"rental above the bound", Formula::RentalValue, {999999999999999, 99999}, nullptr, "max", -1, ""},
        {"tax 1200 at 0,5 %", Formula::TaxValue, {1200, 0.5}, "240.000,00", "", -1, ""},
        {"tax of a rent 0", Formula::TaxValue, {0, 0.5}, "0,00", "0", -1, ""},
        {"tax above the bound", Formula::TaxValue, {999999999999999, 0.01}, nullptr, "max", -1, ""},
        {"tax at the bound", Formula::TaxValue, {10000000000000, 1}, nullptr, "max", -1, ""},
        {"tax rate 0", Formula::TaxValue, {1200, 0}, nullptr, "", 1, "Valor inválido\rTaxa de renda mensal > 0"},
        {"tax rent and rate 0", Formula::TaxValue, {0, 0}, nullptr, "", 1, "Valor inválido\rTaxa de renda mensal > 0"},
        {"hotel", Formula::Hotel, {100, 10, 5, 50, 20}, "6.000,00", "", -1, ""},
        {"hotel without beds", Formula::Hotel, {100, 0, 0, 50, 20}, "0,00", "0", -1, ""},
        {"car park", Formula::CarPark, {5, 12, 26, 40, 60, 25}, "9.360,00", "", -1, ""},
        {"cinema", Formula::Cinema, {20, 200, 30, 40, 10}, "4.800,00", "", -1, ""},
        {"cinema without events", Formula::Cinema, {20, 200, 0, 40, 10}, "0,00", "0", -1, ""},
        {"goodwill", Formula::Goodwill, {120000, 1, 120000, 1, 120000, 1}, "301.075,05", "", -1, ""},
        {"goodwill without profits", Formula::Goodwill, {0, 1, 0, 1, 0, 1}, "0,00", "0", -1, ""},
        {"goodwill rate A 0", Formula::Goodwill, {120000, 0, 120000, 1, 120000, 1}, nullptr, "", 1,
         "Valor inválido\rTaxa de juros média mensal > 0"},
        {"goodwill rate B 0", Formula::Goodwill, {120000, 1, 120000, 0, 120000, 1}, nullptr, "", 3,
         "Valor inválido\rTaxa de juros média mensal > 0"},
        {"goodwill rate C 0", Formula::Goodwill, {120000, 1, 120000, 1, 120000, 0}, nullptr, "", 5,
         "Valor inválido\rTaxa de juros média mensal > 0"},
        {"key money", Formula::KeyMoney, {1000, 2, 12}, "10.575,34", "", -1, ""},
        {"key money, no rents left", Formula::KeyMoney, {1000, 2, 0}, "0,00", "0", -1, ""},
        {"key money, growth overflows", Formula::KeyMoney, {1000, 2, 2000000000}, "50.000,00", "", -1, ""},
        {"key money, product overflows", Formula::KeyMoney, {1e300, 10, 100000}, nullptr, "max", -1, ""},
        {"key money rate 0", Formula::KeyMoney, {1000, 0, 12}, nullptr, "", 1,
         "Valor inválido\rTaxa de desconto mensal > 0"},
    };
    // The display names the value in its messages, hence "Valor < = ZERO!!!!" below.
    const QString name = QStringLiteral("Valor");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Key money worked: 1000 × (1 − 1,02^−12) / 0,02 = 10.575,34. With 2000000000 rents the
        // discount term vanishes and the value tends to 1000 / 0,02 = 50.000,00, still finite.
        const Calc::Outcome o = Income::Evaluate(c.formula, c.inputs);
        EXPECT_EQ(o.focusInput, c.refusedInput);
        EXPECT_EQ(o.refusal.toStdString(), std::string(c.message));
        // Refused cases stop at the refusal; the display is not checked for them.
        if (o.refused())
            continue;
        // Even overflowing inputs must leave a finite value; too large ones are caught by the
        // display's upper bound instead.
        EXPECT_TRUE(std::isfinite(o.values.at(0)));
        if (c.shown)
            EXPECT_EQ(money(o.values.at(0)), c.shown);
        // Only the display's error is checked here; its texts and words are covered by the tests
        // below.
        const QString error = Income::IncomeResultDisplay(o.values.at(0), name).error;
        const std::string display = c.display;
        EXPECT_EQ(error.toStdString(), display.empty()  ? ""
                                       : display == "0" ? "Valor < = ZERO!!!!"
                                                        : "Valor > 999999999999999,99!!!!");
    }
}

// Each goodwill term at 120000 and 1 % to the cent; V, 301.075,05, is the figure the formula case
// above also checks.
TEST(IncomeFormulas, GoodwillTermsOfTheWorkedExample)
{
    const Income::GoodwillTerms t = Income::Goodwill(120000, 1, 120000, 1, 120000, 1);
    EXPECT_EQ(money(t.A), "126.825,03");
    EXPECT_EQ(money(t.B), "142.909,62");
    EXPECT_EQ(money(t.C), "161.034,14");
    EXPECT_EQ(money(t.V), "301.075,05");
}

// IntPower raises to a whole exponent in long double. A negative exponent gives the reciprocal, 0
// gives 1, and the extremes of int give infinity and 0 rather than failing.
TEST(IncomeFormulas, WholePowers)
{
    EXPECT_EQ(Income::IntPower(2, 10), 1024.0L);
    EXPECT_EQ(Income::IntPower(2, -2), 0.25L);
    EXPECT_EQ(Income::IntPower(7, 0), 1.0L);
    // Checked to 1e-15 against the exact value of 1,01^12.
    EXPECT_NEAR(static_cast<double>(Income::IntPower(1.01L, 12)), 1.126825030131969720661201, 1e-15);
    EXPECT_TRUE(std::isinf(Income::IntPower(2, std::numeric_limits<int>::max())));
    EXPECT_EQ(Income::IntPower(2, std::numeric_limits<int>::min()), 0.0L);
}

// The general text keeps up to fifteen significant digits with a comma and is empty for infinities
// and NaN. A value is accepted only above zero and within the upper bound, with NaN counted as too
// large. The grouped two-decimal text appears only when the value is accepted.
TEST(IncomeResultDisplay, ShowsInTheMethodsOrder)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        double value;
        const char* general;
        const char* error;
        const char* formatted;
    } cases[] = {
        {"accepted", 2014.75, "2014,75", "", "2.014,75"},
        {"zero", 0, "0", "Valor Locativo < = ZERO!!!!", ""},
        {"negative", -5.5, "-5,5", "Valor Locativo < = ZERO!!!!", ""},
        {"a cent", 0.01, "0,01", "", "0,01"},
        {"largest below the bound", 999999999999999.875, "1E15", "Valor Locativo > 999999999999999,99!!!!", ""},
        {"the bound", 1e15, "1E15", "Valor Locativo > 999999999999999,99!!!!", ""},
        // The edit shows fifteen digits, the mask the exact double: 99999999999999,90625.
        {"fifteen digits", 99999999999999.9, "99999999999999,9", "", "99.999.999.999.999,91"},
        {"scientific", 8.33325e16, "8,33325E16", "Valor Locativo > 999999999999999,99!!!!", ""},
        {"infinite", inf, "", "Valor Locativo > 999999999999999,99!!!!", ""},
        {"minus infinite", -inf, "", "Valor Locativo < = ZERO!!!!", ""},
        {"not a number", std::nan(""), "", "Valor Locativo > 999999999999999,99!!!!", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Income::ResultDisplay d = Income::IncomeResultDisplay(c.value, QStringLiteral("Valor Locativo"));
        EXPECT_EQ(d.generalText.toStdString(), c.general);
        EXPECT_EQ(d.error.toStdString(), c.error);
        EXPECT_EQ(d.formattedText.toStdString(), c.formatted);
        // Accepted means no error, and words are produced exactly for accepted values.
        EXPECT_EQ(d.accepted(), d.error.isEmpty());
        EXPECT_EQ(d.words.isEmpty(), !d.accepted());
    }
}

TEST(IncomeResultDisplay, WordsOfAnAcceptedValue)
{
    const Income::ResultDisplay d = Income::IncomeResultDisplay(1200, QStringLiteral("Valor Venal"));
    EXPECT_EQ(d.words.toStdString(), "um mil e duzentos reais");
    // Fifteen digits read back as ...,9 (ninety centavos) while the figure shows ,91: the words
    // follow the figure.
    const Income::ResultDisplay large = Income::IncomeResultDisplay(99999999999999.9, QStringLiteral("Valor Venal"));
    // Formatted from the exact double 99999999999999,90625, which rounds up to ,91.
    EXPECT_EQ(large.formattedText.toStdString(), "99.999.999.999.999,91");
    EXPECT_TRUE(large.words.endsWith(QStringLiteral("noventa e um centavos"))) << large.words.toStdString();
}

} // namespace
