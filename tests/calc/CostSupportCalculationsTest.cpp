// The cost support calculators' arithmetic: the worked numbers as the result edits show them,
// and every refusal with its message and the input that takes the focus.
#include "calc/CostSupportCalculations.h"
#include "calc/Depreciation.h"
#include "calc/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

const QString Two = QString::fromLatin1(ResultMask::TwoDecimals);

struct Case {
    const char* name;
    std::function<Calc::Outcome()> run;
    const char* shown;   // the result as shown, or nullptr when refused
    const char* refusal; // the message
    int focus;
};

TEST(CostSupportCalculations, WorkedNumbersAndRefusals)
{
    using namespace CostSupportCalc;
    const Case cases[] = {
        {"Vcf 1 1 12", [] { return vantageFactor(1, 1, 12); }, "1,13", nullptr, 0},
        {"Vcf 0,5 1 1", [] { return vantageFactor(0.5, 1, 1); }, "1,00", nullptr, 0},
        {"Fc", [] { return commercialisationFactor(150000, 120000); }, "1,25", nullptr, 0},
        {"Fc small", [] { return commercialisationFactor(1, 3); }, "0,33", nullptr, 0},
        // Ti is checked before i: both 0 give the Ti message
        {"Ti 0", [] { return vantageFactor(0, 0, 12); }, nullptr, "O valor de Ti é inválido: Ti > 0 !!!!", 0},
        {"i 0", [] { return vantageFactor(1, 0, 12); }, nullptr, "O valor de i é inválido: i > 0 !!!!", 1},
        {"i negative", [] { return vantageFactor(1, -2, 0); }, nullptr, "O valor de i é inválido: i > 0 !!!!", 1},
        {"n 0", [] { return vantageFactor(1, 1, 0); }, nullptr, "O valor de n é inválido: ni > 0 !!!!", 2},
        // t K = 1 would divide by zero, t K > 1 give a negative factor: both refused on Ti
        {"t K = 1", [] { return vantageFactor(200, 100, 1); }, nullptr, "O valor de Ti é inválido: Ti x K < 1 !!!!", 0},
        {"t K > 1", [] { return vantageFactor(50, 1, 120); }, nullptr, "O valor de Ti é inválido: Ti x K < 1 !!!!", 0},
        {"Vm 0", [] { return commercialisationFactor(0, 0); }, nullptr, "O valor de Vm é inválido: Vm > 0 !!!!", 0},
        {"Cr 0", [] { return commercialisationFactor(1, 0); }, nullptr, "O valor de Cr é inválido: Cr > 0 !!!!", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Calc::Outcome o = c.run();
        if (c.shown) {
            ASSERT_FALSE(o.refused()) << o.refusal.toStdString();
            ASSERT_EQ(o.values.size(), 1u);
            EXPECT_EQ(Calc::FormatFloat(Two, o.values[0]).toStdString(), c.shown);
        } else {
            EXPECT_EQ(o.refusal.toStdString(), c.refusal);
            EXPECT_EQ(o.focusInput, c.focus);
        }
    }
}

TEST(CostSupportCalculations, VantageFactorMidStepsAndAPowerBeyondRange)
{
    // Ti = 1, i = 1, n = 12: K = 11,2551 and Vcf = 1,1269.
    const Calc::Outcome o = CostSupportCalc::vantageFactor(1, 1, 12);
    ASSERT_FALSE(o.refused());
    const double p = std::pow(1.01, 12);
    const double k = (p - 1) / (p * 0.01);
    EXPECT_NEAR(k, 11.2551, 5e-5);
    EXPECT_NEAR(o.values[0], 1.1269, 1e-4);
    // (1 + i/100)^n beyond every number: no finite factor, which no result edit shows.
    const Calc::Outcome huge = CostSupportCalc::vantageFactor(1, 99999999, 2000000000);
    ASSERT_FALSE(huge.refused());
    EXPECT_FALSE(std::isfinite(huge.values[0]));
}

TEST(CostSupportCalculations, DepreciationCalculatorsCheckInTheirOrder)
{
    const struct {
        Calc::Outcome outcome;
        const char* refusal;
        int focus;
    } cases[] = {
        {Depreciation::RossHeideckeCalculation(-1, 0, 0), "Atenção !!!\rIa >= 0", 0},
        {Depreciation::RossHeideckeCalculation(0, 0, 0), "Atenção !!!\rNa > 0", 1},
        {Depreciation::RossHeideckeCalculation(70, 70, 0), "Atenção !!!\rNa > Ia", 1},
        {Depreciation::StraightLineCalculation(-1, 0, 200), "O valor de ia é inválido: ia >= 0 !!!!", 0},
        {Depreciation::StraightLineCalculation(0, 0, 200), "O valor de n é inválido: n > 0 !!!!", 1},
        {Depreciation::StraightLineCalculation(71, 70, 200), "O valor de n é inválido: n >= ia !!!!", 1},
        {Depreciation::StraightLineCalculation(70, 70, 100.5), "O valor de r é inválido:  0 <= r <= 100 !!!!", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        EXPECT_EQ(c.outcome.refusal.toStdString(), c.refusal);
        EXPECT_EQ(c.outcome.focusInput, c.focus);
    }
    EXPECT_FALSE(Depreciation::StraightLineCalculation(70, 70, 0).refused()); // n = ia passes here
}

} // namespace
