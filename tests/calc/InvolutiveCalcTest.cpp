// The involutive method's arithmetic against the worked examples, compared as the result page
// shows the figures, and the invariants of the complete method.
#include "calc/InvolutiveCalc.h"
#include "calc/Numbers.h"
#include "tests/support/ShownNumbers.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Involutive;

namespace {

using testing_support::money;

// Ag 100000, Fu 60, Lu 150, Dc 5, urbanisation rates adding up to 40, Dv 5, L 20.
SimplifiedInputs simplifiedExample()
{
    return SimplifiedInputs::fromScreen(
        {100000, 60, 150, 5, 3, 2, 1, 2, 0, 0, 4, 3, 2, 1, 6, 2, 1, 13, 5, 20});
}

CompleteInputs completeExample()
{
    return CompleteInputs::fromScreen({1.2, 1.5, 1.5, 20, 0.8, 24, 15, 50000, 55, 300, 4, 3, 2, 1, 2, 0, 0, 4, 3,
                                       2, 1, 6, 2, 1, 3, 6, 12});
}

} // namespace

TEST(InvolutiveCalc, SimplifiedWorkedExample)
{
    const SimplifiedInvolutiveResult r = ComputeSimplified(simplifiedExample());
    EXPECT_EQ(r.urbanisationRate, 40);
    const std::vector<std::pair<double, std::string>> shown{
        {r.usefulArea, "60.000,00"},       {r.salesValue, "9.000.000,00"},     {r.urbanisationCost, "2.400.000,00"},
        {r.salesExpenses, "450.000,00"},   {r.profit, "1.800.000,00"},         {r.landValue, "4.142.857,14"},
        {r.landUnitValue, "41,43"},        {r.purchaseExpenses, "207.142,86"}, {r.shares[LandShare], "46,03"},
        {r.shares[PurchaseShare], "2,30"}, {r.shares[UrbanisationShare], "26,67"}, {r.shares[SalesShare], "5,00"},
        {r.shares[ProfitShare], "20,00"},
    };
    for (const auto& [value, text] : shown)
        EXPECT_EQ(money(value), text);
    double sum = 0;
    for (double s : r.shares)
        sum += s;
    EXPECT_NEAR(sum, 100, 1e-9);
    EXPECT_NEAR(r.expenseShareSum, 100 - r.shares[LandShare], 1e-9);
}

TEST(InvolutiveCalc, CompleteWorkedExample)
{
    const auto r = ComputeComplete(completeExample());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->T2, 9);
    EXPECT_DOUBLE_EQ(r->Au, 27500);
    EXPECT_EQ(r->C, 30);
    EXPECT_DOUBLE_EQ(r->VGV, 8250000);
    EXPECT_DOUBLE_EQ(r->Urb, 825000);
    const std::vector<std::pair<double, std::string>> shown{
        {r->Y, "10.428.941,58"},       {r->UrbF, "1.035.355,88"},    {r->E, "612.450,84"},
        {r->TaxSales, "77.224,11"},    {r->P, "1.251.472,99"},       {r->Vg, "5.325.962,23"},
        {r->Vu, "106,52"},             {r->LandCost, "7.091.373,87"}, {r->PurchaseExp, "283.654,95"},
        {r->TaxUrb, "77.408,94"},      {r->shares[CostLand], "68,00"}, {r->shares[CostPurchase], "2,72"},
        {r->shares[CostUrbanisation], "9,93"}, {r->shares[CostSales], "5,87"},
        {r->shares[CostTaxUrbanisation], "0,74"}, {r->shares[CostTaxSales], "0,74"},
        {r->shares[CostProfit], "12,00"},
    };
    for (const auto& [value, text] : shown)
        EXPECT_EQ(money(value), text);
}

// The shares always add up to 100, profit's share is L, and with equal rates the sales
// expenses' share is Dv.
TEST(InvolutiveCalc, CompleteInvariants)
{
    struct Case {
        double Ra, Rb, M, Dv, L;
    };
    for (const Case c : {Case{1.2, 1.5, 20, 6, 12}, Case{1.5, 1.5, 0, 8, 25}, Case{0.5, 0.5, 250, 3, 0},
                         Case{2, 0.7, 100, 0, 10}}) {
        SCOPED_TRACE(testing::Message() << "Ra " << c.Ra << " Rb " << c.Rb << " M " << c.M);
        CompleteInputs in = completeExample();
        in.Ra = c.Ra;
        in.Rb = c.Rb;
        in.M = c.M;
        in.Dv = c.Dv;
        in.L = c.L;
        const auto r = ComputeComplete(in);
        ASSERT_TRUE(r);
        double sum = 0;
        for (double s : r->shares)
            sum += s;
        EXPECT_NEAR(sum, 100, 1e-9);
        EXPECT_NEAR(r->shares[CostProfit], c.L, 1e-9);
        if (c.Ra == c.Rb)
            EXPECT_NEAR(r->shares[CostSales], c.Dv, 1e-9);
        // The residual balances the realisable value.
        EXPECT_NEAR((r->K1 + r->K2 + r->K3) * r->Vg + r->UrbF + r->E + r->TaxSales + r->P, r->Y, 1e-6);
    }
}

// A discount above 100 % makes the land tax during the sales negative: computed, not refused.
TEST(InvolutiveCalc, CompleteDiscountAboveHundredGivesNegativeShare)
{
    CompleteInputs in = completeExample();
    in.M = 250;
    const auto r = ComputeComplete(in);
    ASSERT_TRUE(r);
    EXPECT_LT(r->shares[CostTaxSales], 0);
}

// A power that overflows gives no result at all, never infinities.
TEST(InvolutiveCalc, CompleteOverflowGivesNothing)
{
    for (const double Ta : {9999999.0, 100000.0}) {
        SCOPED_TRACE(Ta);
        CompleteInputs in = completeExample();
        in.Ta = Ta;
        EXPECT_FALSE(ComputeComplete(in));
    }
    CompleteInputs bigRate = completeExample();
    bigRate.Ra = 9999999;
    bigRate.Ta = 200;
    EXPECT_FALSE(ComputeComplete(bigRate));
    // A long term that still fits is computed.
    CompleteInputs longTerm = completeExample();
    longTerm.Ta = 600;
    longTerm.Na = 300;
    const auto r = ComputeComplete(longTerm);
    ASSERT_TRUE(r);
    EXPECT_TRUE(std::isfinite(r->Vg));
}
