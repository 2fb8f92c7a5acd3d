// The arithmetic of the financial and B.D.I. tools against their worked numbers, as the result
// edits show them, and each refusal with its message and the input it names.
#include "calc/Bdi.h"
#include "calc/Calculation.h"
#include "calc/FinancialMath.h"
#include "calc/Numbers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// An outcome as the tool shows it: its value by mask, or its refusal and the index of the input
// the focus goes to.
std::string shown(const Calc::Outcome& o, const char* mask)
{
    if (o.refused())
        return o.refusal.toStdString() + " @" + std::to_string(o.focusInput);
    return Calc::FormatFloat(QString::fromLatin1(mask), o.values.at(0)).toStdString();
}

const char* const Money = ResultMask::TwoDecimals;
const char* const Rate = ResultMask::ThreeDecimals;

using Three = std::function<Calc::Outcome(double, double, double)>;
using One = std::function<Calc::Outcome(double)>;

TEST(FinancialMathTest, InterestAndSeriesGiveTheWorkedNumbers)
{
    namespace F = FinancialMath;
    const struct {
        Three f;
        double a, b, c;
        const char* expected;
    } rows[] = {
        {F::simpleInterest, 1000, 2, 12, "1.240,00"},
        {F::compoundInterest, 1000, 2, 12, "1.268,24"},
        {F::simpleInterest, 1000, 2, 0, "1.000,00"}, // no time or no rate: the capital back
        {F::simpleInterest, 1000, 0, 12, "1.000,00"},
        {F::compoundInterest, 1000, 2, 0, "1.000,00"},
        {F::compoundInterest, 1000, 0, 12, "1.000,00"},
        {F::compoundInterest, 1000, 2, 1.5, "1.030,15"}, // a fractional time
        {F::presentValue, 50000, 1, 6, "289.773,82"},
        {F::accumulatedValue, 40000, 1, 5, "204.040,20"},
        {F::gradientAmount, 1000, 12, 4, "6.494,40"},
        {F::presentValue, 100, 10, 1, "90,91"}, // one instalment: P / (1 + r)
        {F::accumulatedValue, 100, 10, 1, "100,00"},
        {F::gradientAmount, 100, 10, 1, "0,00"}, // the first payment of a gradient is 0
        {F::gradientAmount, 100, 10, 2, "100,00"},
        // Small rates: (1 + r)^n - 1 keeps its digits, so the cents are exact (the gradient
        // lost R$ 694 to cancellation when the 1 was subtracted from the power).
        {F::gradientAmount, 1000, 0.00001, 120, "7.140.028,08"},
        {F::accumulatedValue, 1000000, 0.00001, 120, "120.000.714,00"},
        {F::presentValue, 1000000, 0.00001, 120, "119.999.274,00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(shown(row.f(row.a, row.b, row.c), Money), row.expected);
    }
}

TEST(FinancialMathTest, RateConversionsGiveTheWorkedNumbers)
{
    namespace F = FinancialMath;
    const struct {
        One f;
        double rate;
        const char* expected;
    } rows[] = {
        {F::monthlyToAnnualSimple, 1, "12,000"},   {F::monthlyToAnnualCompound, 1, "12,683"},
        {F::annualToMonthlySimple, 12, "1,000"},   {F::annualToMonthlyCompound, 12, "0,949"},
        {F::monthlyToAnnualCompound, 0, "0,000"},  {F::annualToMonthlyCompound, 12.6825, "1,000"},
        {F::monthlyToAnnualSimple, 1234.5, "14.814,000"},
        {F::monthlyToAnnualCompound, -150, "(99,976)"}, // a base below zero: the power itself
        {F::monthlyToAnnualCompound, -100, "(100,000)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(shown(row.f(row.rate), Rate), row.expected);
    }
}

TEST(FinancialMathTest, SeriesRefuseZeroInTheirOrderAndOverflowIsRefused)
{
    namespace F = FinancialMath;
    const std::string parcela = "Atenção !!!! \rO valor da Parcela > 0 @0";
    const std::string taxa = "Atenção !!!! \rO valor da Taxa > 0 @1";
    const std::string tempo = "Atenção !!!! \rO Nº de Períodos > 0 @2";
    const std::string overflow = F::overflowMessage().toStdString() + " @-1";
    const struct {
        Three f;
        double a, b, c;
        std::string expected;
    } rows[] = {
        {F::presentValue, 0, 0, 0, parcela}, // the instalment is named first
        {F::presentValue, 50000, 0, 6, taxa},
        {F::presentValue, 50000, 1, 0, tempo},
        {F::accumulatedValue, 0, 1, 5, parcela},
        {F::accumulatedValue, 40000, 0, 0, taxa},
        {F::accumulatedValue, 40000, 1, 0, tempo},
        {F::gradientAmount, 0, 0, 0, "Atenção !!!! \rO valor da Pagamento > 0 @0"},
        {F::gradientAmount, 1000, 0, 4, taxa},
        {F::gradientAmount, 1000, 12, 0, tempo},
        // A power beyond the doubles: a high rate with a long time.
        {F::compoundInterest, 999999999999999, 99999999, 99999999, overflow},
        {F::compoundInterest, 1000, 100, 2000, overflow},
        {F::presentValue, 1000, 100, 2000, overflow},
        {F::accumulatedValue, 1000, 100, 2000, overflow},
        {F::gradientAmount, 1000, 100, 2000, overflow},
        {F::compoundInterest, 0, 100, 2000, overflow}, // nothing times an infinite power
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(shown(row.f(row.a, row.b, row.c), Money), row.expected);
    }
}

TEST(BdiTest, BothOptionsGiveTheWorkedNumbers)
{
    const Bdi::Rates usual{8, 4, 3, 1, 1, 2, 10, 12, 0};
    Bdi::Rates withSales = usual;
    withSales.pv = 5;
    const struct {
        Bdi::Profit profit;
        Bdi::Rates rates;
        const char* expected;
    } rows[] = {
        {Bdi::Profit::OnDirectCost, usual, "48,51"},
        {Bdi::Profit::OnSellingPrice, usual, "53,00"},
        {Bdi::Profit::OnSellingPrice, withSales, "63,48"},
        {Bdi::Profit::OnDirectCost, {}, "0,00"},
        {Bdi::Profit::OnSellingPrice, {}, "0,00"},
        {Bdi::Profit::OnDirectCost, {0, 0, 0, 0, 0, 0, 99.99, 0, 0}, "999.900,00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(shown(Bdi::compute(row.profit, row.rates), Money), row.expected);
    }
}

TEST(BdiTest, NegativesAreRefusedInTheirOrderAndSoIsADivisorOfZeroOrBelow)
{
    const Bdi::Rates usual{8, 4, 3, 1, 1, 2, 10, 12, 0};
    // One rate made negative (or set) at a time; the checks' order is not the rows' order.
    const struct {
        double Bdi::Rates::*rate;
        double value;
        Bdi::Profit profit;
        const char* expected;
    } rows[] = {
        {&Bdi::Rates::pao, -1, Bdi::Profit::OnDirectCost, "O valor de Pao é inválido: Pao >= 0 !!!! @0"},
        {&Bdi::Rates::pac, -1, Bdi::Profit::OnDirectCost, "O valor de Pac é inválido: Pac >= 0 !!!! @1"},
        {&Bdi::Rates::pr, -1, Bdi::Profit::OnDirectCost, "O valor de Pr é inválido: Pr >= 0 !!!! @2"},
        {&Bdi::Rates::ps, -1, Bdi::Profit::OnDirectCost, "O valor de Ps é inválido: Ps >= 0 !!!! @3"},
        {&Bdi::Rates::pg, -1, Bdi::Profit::OnDirectCost, "O valor de Pg é inválido: Pg >= 0 !!!! @4"},
        {&Bdi::Rates::pcf, -1, Bdi::Profit::OnDirectCost, "O valor de Paf é inválido: Paf >= 0 !!!! @5"},
        {&Bdi::Rates::pt, -1, Bdi::Profit::OnDirectCost, "O valor de Pt é inválido: Pt >= 0 !!!! @6"},
        {&Bdi::Rates::pl, -1, Bdi::Profit::OnDirectCost, "O valor de Pl é inválido: Pl >= 0 !!!! @7"},
        {&Bdi::Rates::pv, -1, Bdi::Profit::OnSellingPrice, "O valor de Pv é inválido: Pv >= 0 !!!! @8"},
        {&Bdi::Rates::pt, 100, Bdi::Profit::OnDirectCost, "Atenção !!!! \rPt < 100 @6"},
        {&Bdi::Rates::pt, 150, Bdi::Profit::OnDirectCost, "Atenção !!!! \rPt < 100 @6"},
        {&Bdi::Rates::pt, 88, Bdi::Profit::OnSellingPrice, "Atenção !!!! \rPl + Pt + Pv < 100 @6"},
        {&Bdi::Rates::pv, 78, Bdi::Profit::OnSellingPrice, "Atenção !!!! \rPl + Pt + Pv < 100 @6"},
        {&Bdi::Rates::pt, 87.99, Bdi::Profit::OnSellingPrice, "1.193.300,00"}, // just under 100 passes
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        Bdi::Rates rates = usual;
        rates.*row.rate = row.value;
        EXPECT_EQ(shown(Bdi::compute(row.profit, rates), Money), row.expected);
    }
    // Pcf is checked before Pg, though its row comes after.
    Bdi::Rates both = usual;
    both.pg = -1;
    both.pcf = -1;
    EXPECT_EQ(shown(Bdi::compute(Bdi::Profit::OnDirectCost, both), Money),
              "O valor de Paf é inválido: Paf >= 0 !!!! @5");
}

} // namespace
