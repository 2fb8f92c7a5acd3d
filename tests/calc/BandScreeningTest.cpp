// The technical opinion's band screening and arbitration field, by worked numbers.
#include "calc/BandScreening.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace BandScreening;

namespace {

// Percent to the factor index the screening takes: 10 is 0, 15 is 1, up to 50 as 8.
int indexOf(int percent)
{
    return (percent - 10) / 5;
}

// From the mean of 111.67, 100 lies 10.45 per cent off, 110 lies 1.49 and 125 lies 11.94: at 10
// per cent only 110 passes, at 15 all three do.
TEST(BandScreening, MarksEachSampleAgainstTheChosenFactor)
{
    const struct {
        std::vector<double> values;
        int percent;
        std::vector<double> deviations; // to the cent
        std::vector<bool> accepted;
        bool all;
    } cases[] = {
        // 100, 110, 125: mean 111,666...
        {{100, 110, 125}, 10, {10.45, 1.49, 11.94}, {false, true, false}, false},
        {{100, 110, 125}, 15, {10.45, 1.49, 11.94}, {true, true, true}, true},
        // a deviation of exactly p is accepted
        {{90, 100, 110}, 10, {10.00, 0.00, 10.00}, {true, true, true}, true},
        {{50, 100, 150}, 45, {50.00, 0.00, 50.00}, {false, true, false}, false},
        {{50, 100, 150}, 50, {50.00, 0.00, 50.00}, {true, true, true}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        double sum = 0;
        for (double v : c.values)
            sum += v;
        const int n = static_cast<int>(c.values.size());
        // The mean handed in is the plain mean of the values, so each deviation is a per cent of
        // it.
        const auto s = Screen(c.values, n, sum / n, indexOf(c.percent));
        ASSERT_TRUE(s);
        ASSERT_EQ(s->Deviations.size(), c.deviations.size());
        // A tolerance of 0.005 checks each deviation to the cent.
        for (size_t i = 0; i < c.deviations.size(); ++i)
            EXPECT_NEAR(s->Deviations[i], c.deviations[i], 0.005);
        EXPECT_EQ(s->Accepted, c.accepted);
        EXPECT_EQ(s->AllAccepted, c.all);
    }
}

TEST(BandScreening, TheDoubleNearestToTheLimitFallsEitherSideOfIt)
{
    // p + 0,01 as a double against p + 0,01 in extended precision.
    const struct {
        int percent;
        bool accepted;
    } cases[] = {{10, true}, {15, true}, {20, false}, {25, false}, {30, false},
                 {35, true}, {40, true}, {45, true},  {50, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        // FactorCaption gives each index its percent as text: index 2 reads 20%.
        EXPECT_EQ(FactorCaption(indexOf(c.percent)), QStringLiteral("%1%").arg(c.percent));
        const double nearest = c.percent + 0.01;
        EXPECT_EQ(Accepted(nearest, indexOf(c.percent)), c.accepted);
        // In every case the next double above p is accepted and p + 0.02 is not, whichever side of
        // the limit p + 0.01 falls.
        EXPECT_TRUE(Accepted(std::nextafter(static_cast<double>(c.percent), 100.0), indexOf(c.percent)));
        EXPECT_FALSE(Accepted(c.percent + 0.02, indexOf(c.percent)));
    }
}

TEST(BandScreening, RefusesWhatCannotBeScreened)
{
    // Sixteen equal values, so only the counts decide the 15 and 16 cases.
    const std::vector<double> values(16, 100.0);
    EXPECT_FALSE(Deviation(100, 0));
    EXPECT_FALSE(Deviation(100, -5));
    EXPECT_FALSE(Screen(values, 3, 0, 0));      // a mean of zero divides nothing
    EXPECT_FALSE(Screen(values, 3, -100, 0));   // nor one below
    EXPECT_FALSE(Screen(values, 2, 100, 0));    // too few samples
    EXPECT_FALSE(Screen(values, 16, 100, 0));   // more than the page holds
    EXPECT_FALSE(Screen({100, 100}, 3, 100, 0)); // fewer values than samples
    // Fifteen samples over a positive mean are screened: from 3 up to 15 samples are taken.
    EXPECT_TRUE(Screen(values, 15, 100, 0));
}

TEST(BandScreening, ArbitrationFieldAroundTheMean)
{
    const struct {
        double mean;
        int percent;
        double lower;
        double upper;
    } cases[] = {
        {2000, 25, 1500, 2500}, {2000, 50, 1000, 3000}, {2000, 10, 1800, 2200}, {1234.5, 15, 1049.325, 1419.675},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        // The field is the mean plus and minus the percent: 2000 at 25 gives 1500 to 2500, and
        // 1234.5 at 15 gives 1234.5 ± 185.175.
        const ArbitrationField f = Arbitration(c.mean, indexOf(c.percent));
        EXPECT_DOUBLE_EQ(f.Lower, c.lower);
        EXPECT_DOUBLE_EQ(f.Upper, c.upper);
    }
}

} // namespace
