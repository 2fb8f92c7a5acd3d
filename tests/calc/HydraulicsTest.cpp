// The hydraulics tool's arithmetic: the worked installations and channel sections as the result
// edits show them, the fitting slots' rules, and every refusal with the input it names.
#include "calc/Hydraulics.h"
#include "calc/Numbers.h"
#include "tests/support/ShownNumbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Hydraulics;

// The two-decimal result mask. Every comparison below goes through it, so values are checked as
// the result edits print them: a comma for decimals, dots for thousands and parentheses for
// negatives.
const QString Two = QString::fromLatin1(ResultMask::TwoDecimals);

// Passes each value of the outcome through the mask, so a case passes when the figures agree to
// the cent rather than bit for bit.
std::vector<std::string> shown(const Calc::Outcome& o)
{
    return testing_support::shownResults(o, Two);
}

// Fittings are matched by their exact text, and the table names carry accented letters, hence the
// UTF-8 conversion.
Slot slot(const char* fitting, double quantity)
{
    return {QString::fromUtf8(fitting), quantity};
}

// Rough pipe, system "01", Q 3,6, efficiency 50, Ds 32, Ls 3, Dd 25, Ld 20, Zr 15, Zc 2.
Installation firstCase()
{
    Installation in;
    in.flow = 3.6;
    in.efficiency = 50;
    in.suctionDiameter = 32;
    in.suctionLength = 3;
    in.deliveryDiameter = 25;
    in.deliveryLength = 20;
    in.deliveryElevation = 15;
    in.pumpElevation = 2;
    in.delivery = {slot("Válvula de Retenção", 1), slot("Registro de Gaveta (Aberto)", 1), slot("Cotovelo 90º", 3)};
    in.suction = {slot("Válvula de Pé com Crivo", 1), slot("Cotovelo 90º", 1)};
    return in;
}

// By the checks below, indices 2 and 3 are the two head losses, 4 their sum, 5 Hman, and 6 and 7
// the powers. For rough 01, 7,94 + 1,14 = 9,08 and 15 + 9,08 = 24,08.
TEST(Hydraulics, WorkedInstallations)
{
    Installation smooth = firstCase();
    smooth.pipe = Pipe::Smooth;
    smooth.system = System::Two;
    smooth.pumpElevation = 0;
    // In this case the suction elevation comes off the delivery elevation: 15 - 4 + 5,89 gives the
    // 16,89 expected.
    smooth.suctionElevation = 4;
    // Rough pipe, system "02", no fittings, the suction level above the delivery point.
    Installation flooded = firstCase();
    flooded.system = System::Two;
    flooded.delivery.clear();
    flooded.suction.clear();
    flooded.deliveryElevation = 2;
    flooded.pumpElevation = 0;
    flooded.suctionElevation = 10;
    const struct {
        const char* name;
        Installation in;
        std::vector<std::string> results;
    } cases[] = {
        {"rough 01", firstCase(), {"2,04", "1,24", "7,94", "1,14", "9,08", "24,08", "0,64", "0,47"}},
        {"smooth 02", smooth, {"2,04", "1,24", "5,13", "0,76", "5,89", "16,89", "0,45", "0,33"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Calc::Outcome o = pumpedInstallation(c.in);
        // ASSERT ends the whole test on a refusal, so no later case or check runs against empty
        // values.
        ASSERT_FALSE(o.refused()) << o.refusal.toStdString();
        EXPECT_EQ(shown(o), c.results);
    }
    // Hman and both powers negative, in parentheses.
    const std::vector<std::string> negative = shown(pumpedInstallation(flooded));
    EXPECT_EQ(std::vector<std::string>(negative.begin() + 5, negative.end()),
              (std::vector<std::string>{"(1,64)", "(0,04)", "(0,03)"}));
    // The equivalent lengths of the first case.
    const Installation in = firstCase();
    // The diameter goes in metres, and each fitting adds quantity × factor × diameter. The
    // delivery fittings add 243 diameters, 243 × 0,025 = 6,075 on 20 m. The suction ones add 295 ×
    // 0,032 = 9,44 on 3 m.
    EXPECT_NEAR(equivalentLength(in.deliveryLength, 0.025, in.delivery), 26.075, 1e-12);
    EXPECT_NEAR(equivalentLength(in.suctionLength, 0.032, in.suction), 12.44, 1e-12);
}

TEST(Hydraulics, ManometricHeadOfSystemOneIgnoresThePumpElevation)
{
    Installation in = firstCase();
    const Calc::Outcome at2 = pumpedInstallation(in);
    // Only the pump elevation moves, from 2 to 9, yet Hman and both powers must stay the same
    // under system One.
    in.pumpElevation = 9;
    const Calc::Outcome at9 = pumpedInstallation(in);
    for (int i : {5, 6, 7})
        EXPECT_DOUBLE_EQ(at2.values[i], at9.values[i]) << i;
    // Hman = Zr + hfd + hfs.
    EXPECT_DOUBLE_EQ(at2.values[5], 15 + at2.values[2] + at2.values[3]);
    // kW from CV by the factor kept as it is.
    EXPECT_DOUBLE_EQ(at2.values[7], 0.7355555555 * at2.values[6]);
}

// Each case sits on a 10 m straight length. A slot adds only when its text matches a table entry
// exactly: a blank text, quantity 0, a trailing blank, or one of the two spellings of the tee adds
// nothing.
TEST(Hydraulics, FittingSlots)
{
    const double d = 0.025;
    const struct {
        const char* name;
        std::vector<Slot> fittings;
        // Metres expected on top of the 10 m; Curva 90º is worth 30 diameters and the matched tee
        // 20.
        double added;
    } cases[] = {
        {"quantity without fitting", {slot("", 4)}, 0},
        {"fitting with quantity 0", {slot("Curva 90º", 0)}, 0},
        {"fractional quantity", {slot("Curva 90º", 1.5)}, 1.5 * 30 * d},
        {"trailing blank", {slot("Curva 90º ", 1)}, 0},
        {"blanks inside count", {slot("Tê ( Passagem Direta )", 1), slot("Tê (Passagem Direta)", 1)}, 20 * d},
        {"no slot", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(equivalentLength(10, d, c.fittings), 10 + c.added);
    }
    double total = 0;
    std::vector<Slot> all;
    // One slot of each table entry, with diameter 1 and length 0, must give back the sum of all
    // factors, 1208, so every table text matches its own entry.
    for (const Fitting& f : FittingEquivalentLength) {
        all.push_back(slot(f.text, 1));
        total += f.factor;
    }
    EXPECT_DOUBLE_EQ(total, 1208);
    EXPECT_NEAR(equivalentLength(0, 1, all), 1208, 1e-9);
}

TEST(Hydraulics, ZeroEfficiencyOrDiameterIsRefusedNamingIt)
{
    const struct {
        // A pointer to member lets one loop zero each field in turn on a fresh first case, so the
        // message must name that field alone.
        double Installation::*field;
        int focus;
        const char* message;
    } cases[] = {
        {&Installation::efficiency, EfficiencyInput,
         "Atenção !!!! \rO rendimento do conjunto motor-bomba deve ser maior que zero"},
        {&Installation::suctionDiameter, SuctionDiameterInput,
         "Atenção !!!! \rO diâmetro interno da tubulação de sucção deve ser maior que zero"},
        {&Installation::deliveryDiameter, DeliveryDiameterInput,
         "Atenção !!!! \rO diâmetro interno da tubulação de recalque deve ser maior que zero"},
    };
    for (const auto& c : cases) {
        Installation in = firstCase();
        in.*c.field = 0;
        const Calc::Outcome o = pumpedInstallation(in);
        EXPECT_EQ(o.refusal.toStdString(), c.message);
        EXPECT_EQ(o.focusInput, c.focus);
        EXPECT_TRUE(o.values.empty());
    }
    // No flow, no lengths: every result is zero.
    Installation still = firstCase();
    still.flow = 0;
    still.deliveryElevation = 0;
    still.pumpElevation = 0;
    EXPECT_EQ(shown(pumpedInstallation(still)),
              std::vector<std::string>(8, "0,00"));
}

TEST(Hydraulics, ChannelSections)
{
    const std::string required = "Atenção !!!! \r";
    // Worked results are area, wetted perimeter and top width. Circle D 2, H 1 is half the circle:
    // π/2 = 1,57, π = 3,14 and 2. Rectangle 2 × 1 gives 2, 2 + 2 × 1 = 4 and 2. Trapezoid b 2, Y
    // 1, X 1,5 gives (2 + 1,5) × 1 = 3,5, 2 + 2√3,25 = 5,61 and 2 + 2 × 1,5 = 5.
    const struct {
        const char* name;
        Calc::Outcome outcome;
        std::vector<std::string> results; // empty when refused
        std::string refusal;
        // The index of the offending argument, counted from 0; the -1 on accepted cases is never
        // checked.
        int focus;
    } cases[] = {
        {"circle H > r", circularChannel(2, 1.5), {"2,53", "4,19", "1,73"}, "", -1},
        {"circle H < r", circularChannel(2, 0.5), {"0,61", "2,09", "1,73"}, "", -1},
        {"circle H = r", circularChannel(2, 1), {"1,57", "3,14", "2,00"}, "", -1},
        {"circle H = D", circularChannel(2, 2), {"3,14", "6,28", "0,00"}, "", -1},
        {"circle D 1000", circularChannel(1000, 250), {"153.546,21", "1.047,20", "866,03"}, "", -1},
        {"circle D 0 first", circularChannel(0, 0), {}, required + "Valor Inválido - D > 0", 0},
        {"circle H 0", circularChannel(2, 0), {}, required + "Valor Inválido - H > 0", 1},
        {"circle H > D", circularChannel(2, 2.5), {}, required + "Altura H < = Diâmetro D", 1},
        {"rectangle", rectangularChannel(2, 1), {"2,00", "4,00", "2,00"}, "", -1},
        {"rectangle B 0", rectangularChannel(0, 1), {}, required + "Valor Inválido - B > 0", 0},
        {"rectangle Y 0", rectangularChannel(2, 0), {}, required + "Valor Inválido - Y > 0", 1},
        {"trapezoid", trapezoidalChannel(2, 1, 1.5), {"3,50", "5,61", "5,00"}, "", -1},
        {"trapezoid b 0", trapezoidalChannel(0, 0, 0), {}, required + "Valor Inválido - b > 0", 0},
        {"trapezoid Y 0", trapezoidalChannel(2, 0, 0), {}, required + "Valor Inválido - Y > 0", 1},
        {"trapezoid X 0", trapezoidalChannel(2, 1, 0), {}, required + "Valor Inválido - X > 0", 2},
        {"triangle", triangularChannel(1, 1), {"1,00", "2,83", "2,00"}, "", -1},
        {"triangle shallow", triangularChannel(0.5, 2), {"0,50", "2,24", "2,00"}, "", -1},
        {"triangle Y 0", triangularChannel(0, 0), {}, required + "Valor Inválido - Y > 0", 0},
        {"triangle X 0", triangularChannel(1, 0), {}, required + "Valor Inválido - X > 0", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.outcome.refusal.toStdString(), c.refusal);
        EXPECT_EQ(shown(c.outcome), c.results);
        // When both inputs are bad, as in circle D 0, H 0, the first argument is the one reported.
        if (!c.refusal.empty())
            EXPECT_EQ(c.outcome.focusInput, c.focus);
    }
}

} // namespace
