// The arithmetic of the comparison's support calculators, against worked numbers, compared as
// the result edits show them.
#include "calc/Numbers.h"
#include "calc/RossHeideckeStateTable.h"
#include "calc/SupportCalculations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace SupportCalc;

namespace {

// The masks of the result edits, with two, three and four decimals.
const QString Two = QStringLiteral("#,##0.00;(#,##0.00);#,##0.00");
const QString Three = QStringLiteral("#,###0.000;(#,###0.000);#,###0.000");
const QString Four = QStringLiteral("#,##0.0000;(#,##0.0000);#,##0.0000");
// A mask with wider grouping, used for the land-use results, which also show four decimals.
const QString LandUse = QStringLiteral("#,####0.0000;(#,####0.0000);#,####0.0000");

// Formats each value of an Outcome with the edit's mask, so results compare as the user sees them
// and differences below the last shown decimal do not count.
std::vector<std::string> shown(const Outcome& o, const QString& mask)
{
    std::vector<std::string> texts;
    for (double v : o.values)
        texts.push_back(Calc::FormatFloat(mask, v).toStdString());
    return texts;
}

// A ten-slot array holding the given leading values followed by zeros, the shape passed to
// equivalentArea below.
std::array<double, 10> tenOf(std::initializer_list<double> first)
{
    std::array<double, 10> a{};
    std::copy(first.begin(), first.end(), a.begin());
    return a;
}

// A named calculator call held in a std::function, the mask of its result edit, and the expected
// text for each value in order.
struct FormulaCase {
    const char* name;
    std::function<Outcome()> run;
    QString mask;
    std::vector<std::string> expected;
};

TEST(SupportCalculations, EveryFormulaGivesTheWorkedNumbers)
{
    // Indices into the Ross-Heidecke state table: 2 holds C = 2,52 and 0 holds C = 0.
    constexpr int Regular = 2;
    constexpr int Novo = 0;
    // The area factor is sample over subject raised to the exponent: 1,3^(1/4) = 1,0678 and
    // 1,31^(1/8) = 1,0343. forcedSale(2, 10) = 1 / 1,1^2 = 0,8264, timeUpdate(12, 1) = 1,01^12 =
    // 1,1268, and the equivalent area is 100 + 50 x 0,5 + 20 x 1,5 = 155. The depth quotient is
    // taken before rounding, so 0,77 / 0,82 shows 0,95.
    const FormulaCase cases[] = {
        // area: up to 30 % of the subject's area the exponent is 1/4, beyond it 1/8
        {"area 100 130", [] { return area(100, 130); }, Four, {"1,0678"}},
        {"area 100 131", [] { return area(100, 131); }, Four, {"1,0343"}},
        {"area 100 70", [] { return area(100, 70); }, Four, {"0,9147"}},
        {"area 100 50", [] { return area(100, 50); }, Four, {"0,9170"}},
        {"area 100 200", [] { return area(100, 200); }, Four, {"1,0905"}},
        {"area equal", [] { return area(250, 250); }, Four, {"1,0000"}},
        // frontage: held at 2^(1/4) and 2^(-1/4) beyond twice and half
        {"frontage 25 10", [] { return frontage(25, 10); }, Four, {"1,1892"}},
        {"frontage 4 10", [] { return frontage(4, 10); }, Four, {"0,8409"}},
        {"frontage 20 10", [] { return frontage(20, 10); }, Four, {"1,1892"}},
        {"frontage 5 10", [] { return frontage(5, 10); }, Four, {"0,8409"}},
        {"frontage 12 10", [] { return frontage(12, 10); }, Four, {"1,0466"}},
        // depth, Pa = 30 (Mi 15, Ma 60): Pea 7 against a sample within the standard range
        {"depth 7", [] { return depth(70, 10, 30, 300, 10); }, Two,
         {"7,00", "30,00", "15,00", "60,00", "0,71", "1,00", "0,71"}},
        {"depth 100 against 10", [] { return depth(1000, 10, 30, 100, 10); }, Two,
         {"100,00", "10,00", "15,00", "60,00", "0,77", "0,82", "0,95"}},
        // slope
        {"slope up 8 up 8", [] { return slope(SlopeKind::Uphill, SlopeKind::Uphill, 8, 8); }, Four, {"1,0000"}},
        {"slope up 20 down 20", [] { return slope(SlopeKind::Uphill, SlopeKind::Downhill, 20, 20); }, Four,
         {"1,1250"}},
        {"slope down 30 up 30", [] { return slope(SlopeKind::Downhill, SlopeKind::Uphill, 30, 30); }, Four,
         {"0,8750"}},
        {"slope down 60 up 60", [] { return slope(SlopeKind::Downhill, SlopeKind::Uphill, 60, 60); }, Four,
         {"0,8000"}},
        // straight line
        {"straight line ia < ip", [] { return straightLine(10, 20, 50, 20); }, Four, {"1,1905"}},
        {"straight line ia > ip", [] { return straightLine(20, 10, 50, 20); }, Four, {"0,8400"}},
        {"straight line equal ages", [] { return straightLine(10, 10, 50, 0); }, Four, {"1,0000"}},
        {"straight line new against old", [] { return straightLine(0, 50, 50, 20); }, Four, {"5,0000"}},
        // Ross-Heidecke: D of both, F of both, d
        {"Ross-Heidecke regular against new", [=] { return rossHeidecke(10, 50, Regular, 0, 50, Novo); }, Three,
         {"14,218", "0,000", "0,858", "1,000", "0,858"}},
        {"Ross-Heidecke no state counts C = 0", [] { return rossHeidecke(10, 50, -1, 10, 50, -1); }, Three,
         {"12,000", "12,000", "0,880", "0,880", "1,000"}},
        // the simple ratios and powers
        {"salubrity Úmido Seco", [] { return salubrity(1, 0); }, Four, {"0,8000"}},
        {"salubrity Seco Alagado", [] { return salubrity(0, 5); }, Four, {"2,5000"}},
        {"zoning", [] { return zoning(3, 2); }, Two, {"1,50"}},
        {"location", [] { return location(120, 100); }, Two, {"1,20"}},
        {"finish", [] { return finish(1500, 1200); }, Four, {"1,2500"}},
        {"topography", [] { return topography(100000, 10000, 5000); }, Two, {"0,95"}},
        {"time update", [] { return timeUpdate(12, 1); }, Four, {"1,1268"}},
        {"forced sale", [] { return forcedSale(2, 10); }, Four, {"0,8264"}},
        {"forced sale beyond a double's range rounds to zero", [] { return forcedSale(1e9, 1e9); }, Four,
         {"0,0000"}},
        // equivalent area: the standard area weighs 1
        {"equivalent area alone", [] { return equivalentArea(100, {}, {}); }, Two, {"100,00"}},
        {"equivalent area", [] { return equivalentArea(100, tenOf({50, 20}), tenOf({0.5, 1.5})); }, Two,
         {"155,00"}},
        // land use: subject III "Boa", sample II "Ótima"
        {"land use", [] { return landUse(2, 2, 1, 0); }, LandUse, {"0,6750", "0,9500", "0,7105"}},
        {"land use same", [] { return landUse(4, 3, 4, 3); }, LandUse, {"0,4000", "0,4000", "1,0000"}},
        {"land use best against worst", [] { return landUse(0, 0, 7, 5); }, LandUse, {"1,0000", "0,1400", "7,1429"}},
    };
    for (const FormulaCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = c.run();
        // If a case is refused, its refusal text is printed to show why.
        EXPECT_FALSE(o.refused()) << o.refusal.toStdString();
        EXPECT_EQ(shown(o, c.mask), c.expected);
    }
}

TEST(SupportCalculations, DepthCoefficientOverItsFiveRanges)
{
    // Pa = 30: Mi = 15, Ma = 60
    const struct {
        double pe;
        const char* expected;
    } cases[] = {
        {7, "0,71"},   {7.5, "0,71"}, {10, "0,82"},  {15, "1,00"}, {45, "1,00"},
        {60, "1,00"},  {100, "0,77"}, {120, "0,71"}, {130, "0,71"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pe);
        // The figures match sqrt(10 / 15) = 0,82 and sqrt(60 / 100) = 0,77; depths below 7,5 and
        // above 120 are held at 0,71.
        EXPECT_EQ(Calc::FormatFloat(Two, depthCoefficient(c.pe, 30)).toStdString(), c.expected);
    }
}

// The figures fit 1 - (p - 10) / 100 uphill beyond 10 % and 1 - p / 100 downhill, and slope()
// divides one lot's factor by the other's: 0,9 / 0,8 = 1,125.
TEST(SupportCalculations, SlopeFactorOfOneLot)
{
    EXPECT_DOUBLE_EQ(slopeFactor(SlopeKind::Uphill, 10), 1.0);
    EXPECT_NEAR(slopeFactor(SlopeKind::Uphill, 10.5), 0.995, 1e-12);
    EXPECT_NEAR(slopeFactor(SlopeKind::Uphill, 60), 0.5, 1e-12);
    EXPECT_NEAR(slopeFactor(SlopeKind::Downhill, 0), 1.0, 1e-12);
    EXPECT_NEAR(slopeFactor(SlopeKind::Downhill, 60), 0.4, 1e-12);
}

TEST(SupportCalculations, AreaDifferenceTypedAsExactlyThirtyPerCentTakesTheQuarterPower)
{
    // Each pair differs by exactly 30 % of the subject's area as typed; in binary the quotient
    // of most of them lands a few units above 0,3.
    const struct {
        double sa;
        double sp;
    } thirty[] = {{100, 70},    {100, 130},    {1.1, 0.77},      {3.3, 4.29},  {12.34, 16.042},
                  {123.45, 160.485}, {1000.01, 700.007}, {2.9, 2.03}, {2.9, 3.77},  {0.7, 0.91}};
    for (const auto& c : thirty) {
        SCOPED_TRACE(std::to_string(c.sa) + " " + std::to_string(c.sp));
        // The exponent must stay 1/4 even when the computed quotient lands just above 0,3, yet
        // 130,0001 is already beyond the limit.
        EXPECT_EQ(areaExponent(c.sa, c.sp), 0.25);
        // The factor is checked against (sp / sa)^(1/4) directly.
        EXPECT_NEAR(area(c.sa, c.sp).values.at(0), std::pow(c.sp / c.sa, 0.25), 1e-12);
    }
    // Just beyond 30 % the exponent is 1/8.
    EXPECT_EQ(areaExponent(100, 130.0001), 0.125);
    EXPECT_EQ(areaExponent(100, 69.9999), 0.125);
    EXPECT_EQ(areaExponent(1.1, 0.7699999), 0.125);
}

TEST(SupportCalculations, NoResultIsEverInfiniteOrNotANumber)
{
    // The quotients the calculators used to leave to a division error, and the results too
    // large for their edits, are refused with a message instead.
    const struct {
        const char* name;
        Outcome outcome;
        int focus;
    } refused[] = {
        {"topography Vp = Cam", topography(100, 10, 100), 2},
        {"straight line worthless sample", straightLine(0, 50, 50, 0), 1},
        {"time update overflow", timeUpdate(1e9, 1e9), 0},
        {"time update beyond 1e15", timeUpdate(400, 10), 0},
        {"equivalent area beyond 1e15", equivalentArea(1, tenOf({1e9}), tenOf({1e9})), NoFocus},
        {"Ross-Heidecke sample without value", rossHeidecke(10, 50, 0, 10, 50, 8), NoFocus},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(r.outcome.refused());
        EXPECT_TRUE(r.outcome.values.empty());
        EXPECT_EQ(r.outcome.focusInput, r.focus);
    }
    // Just inside the limits the results are ordinary numbers.
    EXPECT_FALSE(straightLine(0, 50, 50, 0.01).refused());
    // A Cam just below Vp is accepted.
    EXPECT_FALSE(topography(100, 10, 99.99).refused());
    EXPECT_TRUE(std::isfinite(straightLine(0, 50, 50, 0.01).values.at(0)));
}

TEST(RossHeideckeStateTable, NineStatesTheCalculatorsOfferTheFirstEight)
{
    // The table has nine states, and the calculators offer only the first eight, so the state with
    // C = 100 is left out.
    ASSERT_EQ(Depreciation::RossHeideckeStateTable.size(), 9u);
    EXPECT_EQ(Depreciation::StandAloneRossHeideckeStateCount, 8);
    const double c[] = {0, 0.32, 2.52, 8.09, 18.10, 33.20, 52.60, 75.20, 100};
    for (int i = 0; i < 9; ++i)
        EXPECT_DOUBLE_EQ(Depreciation::RossHeideckeStateTable[i].c, c[i]) << i;
    EXPECT_STREQ(Depreciation::RossHeideckeStateTable[7].caption, "Entre Reparos Importantes e Sem Valor ( C = 75,20% )");
    EXPECT_STREQ(Depreciation::RossHeideckeStateTable[8].caption, "Sem Valor ( C = 100,00% )");
    // Ia 25, Na 70: "Regular" 26,144; "Entre Reparos Importantes e Sem Valor" 81,210
    EXPECT_EQ(Calc::FormatFloat(Three, Depreciation::RossHeideckeDepreciation(25, 70, 2.52)), QStringLiteral("26,144"));
    EXPECT_EQ(Calc::FormatFloat(Three, Depreciation::RossHeideckeDepreciation(25, 70, 75.2)), QStringLiteral("81,210"));
    // With C = 100 the depreciation is 100 % at this age.
    EXPECT_DOUBLE_EQ(Depreciation::RossHeideckeDepreciation(33, 70, 100), 100.0);
}

} // namespace
