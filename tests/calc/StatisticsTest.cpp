// The full report's statistics against the report's own worked figures.
#include "calc/Numbers.h"
#include "calc/Statistics.h"
#include "tests/support/ShownNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

using namespace Statistics;

namespace {

using testing_support::money;

// ----- sample group ---------------------------------------------------------------------

TEST(SampleGroup, ClassCountFollowsTheSampleCount)
{
    // The cases fit the truncation of log2 N + 1,99 with a minimum of 3: 9 gives 3,17 + 1,99 =
    // 5,16, cut to 5.
    const struct {
        int n;
        int classes;
    } cases[] = {
        {1, 3}, {2, 3}, {3, 3}, {4, 3},                           // never fewer than 3
        {5, 4}, {7, 4}, {8, 4},                                   // 8: log2 8 + 1,99 = 4,99 is cut down
        {9, 5}, {15, 5}, {16, 5},                                 // 16: 5,99
        {17, 6}, {23, 6}, {24, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(ClassCountFor(c.n), c.classes);
    }
}

TEST(SampleGroup, FiguresOfFiveValues)
{
    // Mean 30; s with divisor N - 1 is the square root of 250.
    const std::vector<double> vh{30, 10, 50, 20, 40};
    const std::vector<double> vu{25, 12, 45, 20, 41};
    // Describe receives the homogenised values, the unit values, N, the mean and s, and returns
    // the group figures along with the range, median and dispersion.
    const DescriptiveStatistics d = Describe(vh, vu, 5, 30, std::sqrt(250.0));
    const SampleGroupFigures& g = d.Figures;
    // N - 1 = 4.
    EXPECT_EQ(g.DegreesOfFreedom, 4);
    EXPECT_EQ(g.HomogenisedMin, 10);
    EXPECT_EQ(g.HomogenisedMax, 50);
    EXPECT_EQ(g.UnitValueMax, 45);
    // The chart scale is the larger of the homogenised maximum 50 and the unit-value maximum 45.
    EXPECT_EQ(g.ChartScaleMax, 50);
    EXPECT_EQ(g.ClassCount, 4);
    // Range 50 - 10 = 40 over 4 classes gives a width of 10.
    EXPECT_EQ(g.ClassWidth, 10);
    EXPECT_EQ(g.SortedHomogenisedValues, (std::vector<double>{10, 20, 30, 40, 50}));
    EXPECT_EQ(d.Range, 40);
    EXPECT_EQ(d.Median, 30); // the third sorted value
    // The absolute distances from 30 add up to 0 + 20 + 20 + 10 + 10 = 60, and 60 over N = 5 gives
    // 12.
    EXPECT_EQ(Calc::FormatFloat(QStringLiteral("#,######0.000000"), d.MeanDeviation).toStdString(), "12,000000");
    // The variance is the square of the s passed in, 250.
    EXPECT_EQ(Calc::FormatFloat(QStringLiteral("#,######0.000000"), d.Variance).toStdString(), "250,000000");
}

TEST(SampleGroup, MedianOfAnEvenCountIsTheMeanOfTheMiddleTwo)
{
    // (4 + 8) / 2 = 6, while the odd count takes its middle value, 4.
    EXPECT_EQ(MedianOfSorted({1, 2, 4, 8, 16, 32}), 6);
    EXPECT_EQ(MedianOfSorted({1, 2, 4, 8, 16}), 4);
}

TEST(SampleGroup, ChartScaleTakesTheLargerMaximum)
{
    const std::vector<double> vh{100, 200, 300, 400, 500};
    // A unit value above every homogenised value, then one equal to the largest.
    EXPECT_EQ(ComputeSampleGroupFigures(vh, {100, 650, 300, 400, 500}, 5).ChartScaleMax, 650);
    EXPECT_EQ(ComputeSampleGroupFigures(vh, {100, 500, 300, 400, 120}, 5).ChartScaleMax, 500);
    EXPECT_EQ(ComputeSampleGroupFigures(vh, {10, 20, 30, 40, 50}, 5).ChartScaleMax, 500);
}

TEST(SampleGroup, RepeatedExtremesAndTwentyFourSamples)
{
    std::vector<double> vh;
    for (int i = 0; i < 24; ++i)
        vh.push_back(1000 + (i * 37) % 11 * 10.0); // 1000 .. 1100, each extreme repeated
    const SampleGroupFigures g = ComputeSampleGroupFigures(vh, vh, 24);
    EXPECT_EQ(g.HomogenisedMin, 1000);
    EXPECT_EQ(g.HomogenisedMax, 1100);
    // N - 1 = 23.
    EXPECT_EQ(g.DegreesOfFreedom, 23);
    // log2 24 + 1,99 = 6,57, cut to 6 classes.
    EXPECT_EQ(g.ClassCount, 6);
    EXPECT_TRUE(std::is_sorted(g.SortedHomogenisedValues.begin(), g.SortedHomogenisedValues.end()));
    EXPECT_EQ(g.SortedHomogenisedValues.size(), 24u);
}

// ----- frequency table ------------------------------------------------------------------

TEST(FrequencyTable, ClassLimitsAndCounts)
{
    // min 10, max 50, 4 classes of 10: 20 = min + w falls in class 1, 30 = min + 2w in class 2.
    const SampleGroupFigures g = ComputeSampleGroupFigures({10, 20, 30, 40, 50}, {10, 20, 30, 40, 50}, 5);
    const std::vector<FrequencyClass> t = FrequencyTable(g);
    ASSERT_EQ(t.size(), 4u);
    const struct {
        double from, to;
        int frequency;
    } rows[] = {{10, 20, 2}, {20, 30, 1}, {30, 40, 1}, {40, 50, 1}};
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(j + 1);
        EXPECT_EQ(t[j].Number, j + 1);
        EXPECT_EQ(t[j].From, rows[j].from);
        EXPECT_EQ(t[j].To, rows[j].to);
        EXPECT_EQ(t[j].Frequency, rows[j].frequency);
    }
}

TEST(FrequencyTable, EveryValueFallsInExactlyOneClass)
{
    // Widths that are not exact in binary: limits are worked out afresh, the last ends at max.
    for (int n : {5, 8, 9, 16, 17, 24}) {
        SCOPED_TRACE(n);
        std::vector<double> vh;
        for (int i = 0; i < n; ++i)
            vh.push_back(0.1 * (i * 7 % n) + 1234.57);
        const SampleGroupFigures g = ComputeSampleGroupFigures(vh, vh, n);
        const std::vector<FrequencyClass> t = FrequencyTable(g);
        EXPECT_EQ(static_cast<int>(t.size()), g.ClassCount);
        // The frequencies must add up to n, which catches a value counted twice or lost at a
        // limit.
        const int total = std::accumulate(t.begin(), t.end(), 0,
                                          [](int sum, const FrequencyClass& k) { return sum + k.Frequency; });
        EXPECT_EQ(total, n);
        // The last upper limit equals the maximum exactly, not min plus ClassCount widths, so
        // rounding cannot push the maximum out of every class.
        EXPECT_EQ(t.back().To, g.HomogenisedMax);
        EXPECT_GE(t.back().Frequency, 1); // the maximum
        EXPECT_GE(t.front().Frequency, 1); // the minimum
    }
}

// ----- Chauvenet ------------------------------------------------------------------------

TEST(Chauvenet, CriticalTableAsTheReportHasIt)
{
    // Indexed from 2 degrees of freedom, so expected[dof - 2] is the entry for dof.
    const double expected[] = {1.38, 1.54, 1.65, 1.73, 1.80, 1.86, 1.92, 1.96, 1.98, 2.03, 2.05, 2.10,
                               2.12, 2.16, 2.18, 2.20, 2.23, 2.24, 2.26, 2.28, 2.29, 2.31, 2.33};
    for (int dof = 2; dof <= 24; ++dof) {
        SCOPED_TRACE(dof);
        ASSERT_TRUE(ChauvenetCritical(dof));
        EXPECT_EQ(*ChauvenetCritical(dof), expected[dof - 2]);
    }
    // Not the normal quantile: at 10 degrees it would be 2,00.
    EXPECT_EQ(Calc::FloatToStr(*ChauvenetCritical(10)).toStdString(), "1,98");
    // FloatToStr drops the trailing zero of 2,10.
    EXPECT_EQ(Calc::FloatToStr(*ChauvenetCritical(13)).toStdString(), "2,1");
    // Outside 2 to 24 degrees of freedom there is no critical value.
    EXPECT_FALSE(ChauvenetCritical(1));
    EXPECT_FALSE(ChauvenetCritical(25));
}

TEST(Chauvenet, VerdictOnTheTwoExtremes)
{
    // A ratio is the distance from the mean over s. At exactly the critical value the extreme is
    // still valid, and only a larger ratio condemns it. With both beyond, the larger ratio is
    // named, and a tie names the largest value.
    const struct {
        const char* name;
        double mean, s, min, max, critical;
        ChauvenetVerdict verdict;
    } cases[] = {
        {"both within", 100, 10, 85, 115, 1.65, ChauvenetVerdict::AllValid},
        {"both exactly at the critical ratio", 100, 10, 83.5, 116.5, 1.65, ChauvenetVerdict::AllValid},
        {"largest beyond", 100, 10, 90, 120, 1.65, ChauvenetVerdict::ChangeLargest},
        {"smallest beyond", 100, 10, 78, 110, 1.65, ChauvenetVerdict::ChangeSmallest},
        {"both beyond, equal ratios: the largest is named", 100, 10, 80, 120, 1.65, ChauvenetVerdict::ChangeLargest},
        {"both beyond, the smaller one further", 100, 10, 75, 120, 1.65, ChauvenetVerdict::ChangeSmallest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ChauvenetScreening r = ScreenExtremes(c.mean, c.s, c.min, c.max, c.critical);
        EXPECT_EQ(r.Verdict, c.verdict);
        // Both ratios are reported whatever the verdict.
        EXPECT_DOUBLE_EQ(r.RatioMin, (c.mean - c.min) / c.s);
        EXPECT_DOUBLE_EQ(r.RatioMax, (c.max - c.mean) / c.s);
    }
}

TEST(Chauvenet, NegligibleDeviationCountsAsZero)
{
    // The second argument sets the scale. 1e-14 beside 100 is negligible but 1e-6 is not. At scale
    // 0, 0 is negligible but 0,5 is not. NaN is also treated as negligible.
    EXPECT_TRUE(DeviationIsNegligible(0, 100));
    EXPECT_TRUE(DeviationIsNegligible(1e-14, 100)); // rounding noise of equal values
    EXPECT_TRUE(DeviationIsNegligible(0, 0));
    EXPECT_TRUE(DeviationIsNegligible(std::numeric_limits<double>::quiet_NaN(), 100));
    EXPECT_FALSE(DeviationIsNegligible(1e-6, 100));
    EXPECT_FALSE(DeviationIsNegligible(0.5, 0));
}

// ----- dispersion -----------------------------------------------------------------------

TEST(Dispersion, CoefficientOfVariationClasses)
{
    // 10 and 25 belong to the lower class, while 10,0001 and 25,004 fall into the next one.
    const struct {
        double cv;
        Dispersion expected;
    } cases[] = {
        {0.5, Dispersion::Low}, {10.0, Dispersion::Low}, {10.0001, Dispersion::Medium},
        {25.0, Dispersion::Medium}, {25.004, Dispersion::High}, {80, Dispersion::High},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cv);
        EXPECT_EQ(ClassifyDispersion(c.cv), c.expected);
    }
    // 10 over 100 as a percentage gives 10, which is Low; 25 over 100 gives 25, which is Medium.
    EXPECT_EQ(CoefficientOfVariation(10, 100), 10);
    EXPECT_EQ(ClassifyDispersion(CoefficientOfVariation(10, 100)), Dispersion::Low);
    EXPECT_EQ(ClassifyDispersion(CoefficientOfVariation(25, 100)), Dispersion::Medium);
}

// ----- Student interval -----------------------------------------------------------------

TEST(StudentInterval, TableValues)
{
    const struct {
        int level, dof;
        double t;
    } cases[] = {
        {80, 2, 1.886},  {98, 2, 6.965},  {80, 4, 1.533},  {95, 4, 2.776},  {80, 8, 1.397},
        {90, 2, 2.920},  {80, 10, 1.371}, // the report's 1,371, not the published 1,372
        {95, 10, 2.228}, {90, 17, 1.740}, {80, 23, 1.319}, {98, 23, 2.500}, {98, 24, 2.492},
    };
    for (const auto& c : cases) {
        // Keyed by confidence level and degrees of freedom.
        SCOPED_TRACE(std::to_string(c.level) + "% " + std::to_string(c.dof));
        // ASSERT guards the dereference on the next line.
        ASSERT_TRUE(StudentT(c.level, c.dof));
        EXPECT_EQ(*StudentT(c.level, c.dof), c.t);
    }
    // The table holds 2,920, and FloatToStr drops the trailing zero.
    EXPECT_EQ(Calc::FloatToStr(*StudentT(90, 2)).toStdString(), "2,92");
    // 85 is not a level, and degrees of freedom outside 2 to 24 have no entry.
    EXPECT_FALSE(StudentT(85, 4));
    EXPECT_FALSE(StudentT(80, 1));
    EXPECT_FALSE(StudentT(80, 25));
    // 98 is a level but 99 is not.
    EXPECT_TRUE(IsConfidenceLevel(98));
    EXPECT_FALSE(IsConfidenceLevel(99));
}

TEST(StudentInterval, FiveSamplesAtEightyPerCent)
{
    // The half width is t s / sqrt N = 1,533 x 100 / 2,236 = 68,56. The amplitude is 68,56 over
    // the mean 1000, as a percentage, which shows as 6,86. The arbitration field is the mean plus
    // or minus 15 %.
    const ConfidenceInterval ci = ComputeConfidenceInterval(1000, 100, 5, 1.533, 1.533, 1);
    EXPECT_EQ(money(ci.HalfWidth), "68,56");
    EXPECT_EQ(money(ci.Lower), "931,44");
    EXPECT_EQ(money(ci.Central), "1.000,00");
    EXPECT_EQ(money(ci.Upper), "1.068,56");
    ASSERT_TRUE(ci.Amplitude && ci.Amplitude80);
    EXPECT_EQ(money(*ci.Amplitude), "6,86");
    EXPECT_EQ(money(*ci.Amplitude80), "6,86");
    EXPECT_EQ(ci.PrecisionGrade, 3);
    EXPECT_EQ(money(ci.ArbitrationLower), "850,00");
    EXPECT_EQ(money(ci.ArbitrationUpper), "1.150,00");
    EXPECT_TRUE(ci.Valid);

    // At 98 % the interval widens; the amplitude at 80 % and the grade stay.
    const ConfidenceInterval wide = ComputeConfidenceInterval(1000, 100, 5, 3.747, 1.533, 1);
    EXPECT_EQ(money(wide.Lower), "832,43");
    EXPECT_EQ(money(*wide.Amplitude), "16,76");
    EXPECT_EQ(money(*wide.Amplitude80), "6,86");
    EXPECT_EQ(wide.PrecisionGrade, 3);
}

TEST(StudentInterval, PrecisionGrades)
{
    // In these cases the amplitude alone sets the grade: up to 30 gives 3, up to 40 gives 2, up to
    // 50 gives 1 and above 50 gives 0. A fundamentation of 1, 2 or 3 does not lower it.
    const struct {
        double a80;
        int fundamentation;
        int grade;
    } cases[] = {
        {6.86, 1, 3}, {30, 1, 3}, {30.0001, 2, 2}, {40, 3, 2}, {40.01, 1, 1},
        {50, 1, 1},   {50.0001, 1, 0}, {120, 3, 0},
        {5, 0, 0}, // fundamentation grade 0 gives 0 whatever the amplitude
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a80);
        EXPECT_EQ(PrecisionGradeFor(c.a80, c.fundamentation), c.grade);
    }
    // The same zero cap also reaches the grade inside the full interval.
    EXPECT_EQ(ComputeConfidenceInterval(1000, 100, 5, 1.533, 1.533, 0).PrecisionGrade, 0);
}

TEST(StudentInterval, HalfWidthAtOrAboveTheMeanIsInvalid)
{
    // d = t s / sqrt(N) = 1,533 x 200 / sqrt 5 = 137,1
    EXPECT_FALSE(ComputeConfidenceInterval(100, 200, 5, 1.533, 1.533, 1).Valid);
    EXPECT_TRUE(ComputeConfidenceInterval(138, 200, 5, 1.533, 1.533, 1).Valid);
    // The half width depends only on s, N and t, so reusing it as the mean puts the lower limit
    // exactly at zero.
    const double d = ComputeConfidenceInterval(1000, 200, 5, 1.533, 1.533, 1).HalfWidth;
    const ConfidenceInterval atMean = ComputeConfidenceInterval(d, 200, 5, 1.533, 1.533, 1);
    EXPECT_FALSE(atMean.Valid);                  // lower limit zero
    EXPECT_TRUE(atMean.Amplitude.has_value());   // the figures are still shown
    // A mean of zero leaves no amplitude to divide out.
    const ConfidenceInterval zero = ComputeConfidenceInterval(0, 1, 5, 1.533, 1.533, 1);
    EXPECT_FALSE(zero.Valid);
    EXPECT_FALSE(zero.Amplitude.has_value());
}

} // namespace
