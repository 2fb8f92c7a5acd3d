// The arithmetic of homogenisation and the grade limits, against worked numbers.
#include "calc/GradeLimits.h"
#include "calc/Homogenisation.h"
#include "calc/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Homogenisation;

namespace {

// The three sections are positive, negative and zero. Negatives show in parentheses with two
// decimals, and "." separates thousands in the shown text.
const QString AmountMask = QStringLiteral("#,##0.00;(#,##0.00);#,##0.00");
// Shows six decimals, as in the deviation 158,113883 below.
const QString DeviationMask = QStringLiteral("#,######0.000000;(#,######0.000000);#,######000.000.000000");

TEST(HomogenisationTest, UnitValueIsPriceOverArea)
{
    // UnitValue divides price by area: 100000 / 250 = 400,00, 1 / 3 shows 0,33, and a price of 0
    // gives 0,00.
    const struct {
        double price, area;
        const char* shown;
    } rows[] = {
        {100000, 250, "400,00"},
        {1, 3, "0,33"},
        {9999999999, 0.5, "19.999.999.998,00"},
        {0, 10, "0,00"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.shown);
        EXPECT_EQ(Calc::FormatFloat(AmountMask, UnitValue(r.price, r.area)), QString::fromUtf8(r.shown));
    }
}

// Product mode multiplies every factor for both results: 0,90 × 1,00 × 1,10 = 0,99. Sum mode takes
// 1 plus the deviations Fi - 1 of the factors after the first as the set value, then multiplies it
// by the first factor for the combined value. For 0,95, 1,10, 0,90, 1,05 the set is 1 + 0,10 -
// 0,10 + 0,05 = 1,05 and the combined value is 0,95 × 1,05 = 0,9975; with one factor the set is 1.
TEST(HomogenisationTest, CombinedFactorAndSetValueInBothModes)
{
    const auto P = Mode::Product;
    const auto S = Mode::Sum;
    const struct {
        const char* name;
        Mode mode;
        std::vector<double> factors;
        double combined, set;
    } rows[] = {
        {"product of three", P, {0.90, 1.00, 1.10}, 0.99, 0.99},
        {"product of one", P, {1.10}, 1.10, 1.10},
        {"sum: F1 times one plus the deviations", S, {0.90, 1.20, 0.80}, 0.90, 1.00},
        {"sum with k = 1", S, {1.10}, 1.10, 1.00},
        {"sum of four", S, {0.95, 1.10, 0.90, 1.05}, 0.9975, 1.05},
        {"sum leaves the offer factor out of the set", S, {0.50, 1.00}, 0.50, 1.00},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The 1e-12 tolerance absorbs binary rounding in the products and sums.
        EXPECT_NEAR(CombinedFactor(r.mode, r.factors), r.combined, 1e-12);
        EXPECT_NEAR(SetValue(r.mode, r.factors), r.set, 1e-12);
    }
    // VH = C x VU.
    EXPECT_NEAR(HomogenisedValue(400, CombinedFactor(P, {0.90, 1.00, 1.10})), 396, 1e-9);
}

// WithinLimits includes both of its ends, and it must count 0,7999999999999999 as reaching 0,80.
TEST(HomogenisationTest, LimitsIncludeTheirEndsAndSurviveBinaryRounding)
{
    // 1 + (0,58 - 1) + (1,22 - 1) is 0,80 exactly in decimals, 0,7999999999999999 in doubles.
    const double roundedBelow = SetValue(Mode::Sum, {1.00, 0.58, 1.22});
    // Guards the premise that the sum really lands below 0,80 in doubles, so that the rounding row
    // below tests what it claims.
    ASSERT_LT(roundedBelow, 0.80);
    const struct {
        const char* name;
        double value, min, max;
        bool within;
    } rows[] = {
        {"minimum itself", 0.50, 0.50, 2.00, true},
        {"maximum itself", 2.00, 0.50, 2.00, true},
        {"inside", 0.99, 0.40, 2.50, true},
        {"factor 0,45 below 0,50", 0.45, 0.50, 2.00, false},
        {"a hundredth above", 2.01, 0.50, 2.00, false},
        {"set 0,80 reached by rounding", roundedBelow, 0.80, 1.25, true},
        {"min equal to max", 1.00, 1.00, 1.00, true},
        {"just off a single point", 1.01, 1.00, 1.00, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(WithinLimits(r.value, r.min, r.max), r.within);
    }
    // The pairs 400 with 200 and 400 with 800 land exactly on a limit and pass, 801 and 199 fall
    // just past a limit and fail, and two zeros pass.
    EXPECT_TRUE(RatioWithinLimits(400, 200, 0.50, 2.00));
    EXPECT_TRUE(RatioWithinLimits(400, 800, 0.50, 2.00));
    EXPECT_FALSE(RatioWithinLimits(400, 801, 0.50, 2.00));
    EXPECT_FALSE(RatioWithinLimits(400, 199, 0.50, 2.00));
    EXPECT_TRUE(RatioWithinLimits(0, 0, 0.50, 2.00));
}

TEST(HomogenisationTest, SumMeanAndSampleDeviation)
{
    // Mean 300; the squared deviations 40000 + 10000 + 0 + 10000 + 40000 = 100000, divided by N -
    // 1 = 4, give 25000, whose root 158,113883 is the deviation.
    const HomogenisedStatistics s = Statistics({100, 200, 300, 400, 500});
    EXPECT_DOUBLE_EQ(s.sum, 1500);
    EXPECT_DOUBLE_EQ(s.mean, 300);
    EXPECT_FALSE(s.zeroDeviation);
    EXPECT_NEAR(s.stdDev, std::sqrt(25000.0), 1e-9); // divisor N - 1 = 4
    EXPECT_EQ(Calc::FormatFloat(AmountMask, s.sum), QStringLiteral("1.500,00"));
    EXPECT_EQ(Calc::FormatFloat(AmountMask, s.mean), QStringLiteral("300,00"));
    EXPECT_EQ(Calc::FormatFloat(DeviationMask, s.stdDev), QStringLiteral("158,113883"));
}

// zeroDeviation must ignore the noise of values that are equal but for rounding, yet a cent at
// 1000 and a unit at 10¹⁰ still count as deviation.
TEST(HomogenisationTest, EqualValuesHaveZeroDeviationEvenWithRoundingNoise)
{
    // The same factors summed in another order: 0,51 as 0,5099999999999999 and 0,5099999999999998.
    const double a = 1000 * SetValue(Mode::Sum, {1.00, 0.50, 0.57, 1.44});
    const double b = 1000 * SetValue(Mode::Sum, {1.00, 1.44, 0.57, 0.50});
    // Guards the premise that the two summing orders really give different doubles.
    ASSERT_NE(a, b);
    const struct {
        const char* name;
        std::vector<double> values;
        bool zero;
    } rows[] = {
        {"all equal", {250, 250, 250, 250, 250}, true},
        {"equal but for rounding", {a, b, a, b, a}, true},
        {"a cent apart", {1000, 1000, 1000, 1000, 1000.01}, false},
        {"large values a unit apart", {1e10, 1e10, 1e10, 1e10, 1e10 + 1}, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const HomogenisedStatistics s = Statistics(r.values);
        EXPECT_EQ(s.zeroDeviation, r.zero);
        // The deviation is exactly 0 whenever zeroDeviation is set, and nonzero otherwise.
        EXPECT_EQ(s.stdDev == 0, r.zero);
    }
}

TEST(HomogenisationTest, TypedLimitsDrawTheWarningsOfTheirGrade)
{
    const GradeLimits::GradeLimitTable& urban = GradeLimits::UrbanGradeLimitTable();
    // Dereferences both the found grade and its standard, so it serves only grades that are found
    // and have a standard: "1" to "3" here, not "0" or "4".
    const auto standard = [&](const char* grade) { return *GradeLimits::FindGrade(urban, QString::fromLatin1(grade))->standard; };
    const GradeLimits::LimitValues grade1{5, 24, 0.50, 2.00, 0.40, 2.50, 0.50, 2.00};
    const GradeLimits::LimitValues grade3{12, 24, 0.50, 2.00, 0.80, 1.25, 0.50, 2.00};
    using W = GradeLimits::LimitWarning;
    // Warnings come in the order SampleCount, Factor, FactorSet. Limits wider than the grade's
    // standard draw a warning, and narrower limits draw none, so grade 3 under grade 1's values
    // draws SampleCount and FactorSet.
    const struct {
        const char* name;
        const char* grade;
        GradeLimits::LimitValues limits;
        std::vector<W> warnings;
    } rows[] = {
        {"grade 1 with its own limits", "1", grade1, {}},
        {"grade 3 with its own limits", "3", grade3, {}},
        {"grade 2 with grade 2's set", "2", {5, 24, 0.50, 2.00, 0.50, 2.00, 0.50, 2.00}, {}},
        {"sample maximum 25", "1", {5, 25, 0.50, 2.00, 0.40, 2.50, 0.50, 2.00}, {W::SampleCount}},
        {"factor minimum 0,49", "2", {5, 24, 0.49, 2.00, 0.50, 2.00, 0.50, 2.00}, {W::Factor}},
        {"grade 3 under grade 1's limits", "3", grade1, {W::SampleCount, W::FactorSet}},
        {"grade 2 under grade 1's set", "2", grade1, {W::FactorSet}},
        {"all three", "1", {4, 25, 0.40, 2.10, 0.30, 2.60, 0.50, 2.00}, {W::SampleCount, W::Factor, W::FactorSet}},
        {"narrower limits draw none", "1", {6, 20, 0.80, 1.20, 0.90, 1.10, 0.80, 1.20}, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(GradeLimits::LimitWarnings(standard(r.grade), r.limits), r.warnings);
    }
    // Grade "0" is in the table but has no standard; grade "4" is not in the table.
    EXPECT_FALSE(GradeLimits::FindGrade(urban, QStringLiteral("0"))->standard.has_value());
    EXPECT_EQ(GradeLimits::FindGrade(urban, QStringLiteral("4")), nullptr);
}

// SampleCountItems(n) lists the counts from n up to 24 as texts: from 5 that is 20 items, and from
// 12 the list ends on "24".
TEST(HomogenisationTest, SampleCountListsRunToTwentyFour)
{
    EXPECT_EQ(GradeLimits::SampleCountItems(5).size(), 20);
    EXPECT_EQ(GradeLimits::SampleCountItems(5).front(), QStringLiteral("5"));
    EXPECT_EQ(GradeLimits::SampleCountItems(12).front(), QStringLiteral("12"));
    EXPECT_EQ(GradeLimits::SampleCountItems(12).back(), QStringLiteral("24"));
}

} // namespace
