/*
 * Holds the reinforcement tables as static text lists, built once on first call and returned by
 * reference. Around them sit the arithmetic for bar and slab sections, bars per layer, vertical
 * spacing and anchorage length. barsPerLayer compares lengths as exact scaled integers, so typed
 * decimals do not depend on binary rounding.
 */
#include "calc/ConcreteTables.h"

#include "calc/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ConcreteTables {

const std::vector<Bar>& bars()
{
    static const std::vector<Bar> list = {
        {"6,3", "1/4\"", "0,312", "0,245"},  {"8,0", "5/16\"", "0,503", "0,395"}, {"10,0", "3/8\"", "0,785", "0,617"},
        {"12,5", "1/2\"", "1,227", "0,963"}, {"16,0", "5/8\"", "2,011", "1,578"}, {"20,0", "3/4\"", "3,142", "2,466"},
        {"22,0", "7/8\"", "3,801", "2,984"}, {"25,0", "1\"", "4,909", "3,853"},   {"32,0", "1 1/4\"", "8,042", "6,313"},
    };
    return list;
}

const std::vector<Bar>& wires()
{
    static const char* const none = "---------";
    static const std::vector<Bar> list = {
        {"3,2", none, "0,080", "0,063"}, {"3,4", none, "0,091", "0,071"}, {"4,0", none, "0,126", "0,099"},
        {"4,2", none, "0,139", "0,109"}, {"4,6", none, "0,166", "0,130"}, {"5,0", none, "0,196", "0,154"},
        {"6,0", none, "0,283", "0,222"}, {"6,4", none, "0,322", "0,253"}, {"7,0", none, "0,385", "0,302"},
        {"8,0", none, "0,503", "0,395"}, {"9,5", none, "0,709", "0,556"},
    };
    return list;
}

const std::vector<const char*>& slabDiameters()
{
    static const std::vector<const char*> list = {"3,2", "3,4", "4,0", "4,2", "4,6",  "5,0",  "6,0",  "6,3",
                                                  "6,4", "7,0", "8,0", "9,5", "10,0", "12,5", "16,0", "20,0"};
    return list;
}

double diameter(const char* text)
{
    // Reads the tables' comma texts through the same conversion that typed input goes through.
    return Calc::StrToFloat(QString::fromLatin1(text));
}

double barsSection(int n, double d)
{
    const long double r = static_cast<long double>(d) / 2;
    // barsSection(2, 10): r = 5, so 2 · π · 25 / 100 ≈ 1,571.
    return static_cast<double>(n * std::numbers::pi_v<long double> * r * r / 100);
}

double slabArea(double d, int spacing)
{
    const long double r = static_cast<long double>(d) / 2;
    // 100 / spacing counts the bars per unit length: slabArea(6,3, 10) gives 3,15² · 10π / 100 ≈
    // 3,117.
    return static_cast<double>(r * r * (100.0L / spacing * std::numbers::pi_v<long double>) / 100);
}

namespace {

// A length as a whole number of billionths of a millimetre times five (so that
// 1,2 · Da and 0,5 · Da are whole too): every value the user can choose or type
// with up to nine decimals is held exactly.
using Exact = __int128;
constexpr long long Scale = 5'000'000'000LL; // per mm

Exact exactMm(double mm)
{
    // Takes the first k for which mm × 10^k is whole within a relative 1e-9, then scales it to
    // Scale. For 2,5, k is 1 and 25 × 5 × 10^8 = 2,5 × Scale.
    for (int k = 0; k <= 9; ++k) {
        const double scaled = mm * std::pow(10.0, k);
        const double whole = std::round(scaled);
        if (std::fabs(scaled - whole) <= 1e-9 * std::max(1.0, std::fabs(scaled))) {
            Exact value = static_cast<Exact>(static_cast<long long>(whole)) * 5;
            for (int i = k; i < 9; ++i)
                value *= 10;
            return value;
        }
    }
    // A value with more than nine decimals is rounded to the nearest unit of Scale.
    return static_cast<Exact>(std::llround(mm * static_cast<double>(Scale)));
}

} // namespace

int barsPerLayer(double bw, double c, double dt, double dL, double da)
{
    // Width inside the stirrups, and the free spacing: the largest of 20 mm, dL
    // and 1,2 Da.
    const Exact bu = exactMm(bw * 10) - 2 * (exactMm(c * 10) + exactMm(dt));
    const Exact bar = exactMm(dL);
    // Example: bw 20, c 2,5, dt 5, dL 10 and da 19 give bu 140 mm and eh 22,8 mm. Then (140 +
    // 22,8) / (10 + 22,8) ≈ 4,96, so 4 bars.
    const Exact eh = std::max({Exact(20) * Scale, bar, exactMm(da) * 6 / 5});
    // n bars and n − 1 gaps fit in bu; the division truncates towards zero.
    return static_cast<int>((bu + eh) / (bar + eh));
}

double verticalSpacing(double dL, double da)
{
    // dL 10 and da 19 give max(20, 10, 9,5) = 20.
    return std::max({20.0, dL, 0.5 * da});
}

double anchorageLength(Steel steel, Bond bond, double d, double fck)
{
    struct Constants {
        long double fyd;
        long double good;
        long double poor;
    };
    static const Constants table[] = {
        {250.0L / 1.15L, 0.15L, 0.105L},
        {500.0L / 1.15L, 0.3375L, 0.23625L},
        {600.0L / 1.15L, 0.21L, 0.147L},
    };
    // The row is chosen by Steel's integer value, so the three rows must stay in the order of its
    // enumerators.
    const Constants& k = table[static_cast<int>(steel)];
    // Row 1 with good bond and fck 25 gives 0,3375 × cbrt(625) ≈ 2,885.
    const long double bondStress =
        (bond == Bond::Good ? k.good : k.poor) * std::cbrt(static_cast<long double>(fck) * fck);
    // With d 10, that row gives 10 / 40 × 434,8 / 2,885 ≈ 37,7, in the unit of d.
    return static_cast<double>(static_cast<long double>(d) / 40 * k.fyd / bondStress);
}

const std::array<double, 8>& anchorageStrengths()
{
    static const std::array<double, 8> list = {15, 20, 25, 30, 35, 40, 45, 50};
    return list;
}

const std::vector<const char*>& anchorageDiameters(Steel steel)
{
    static const std::vector<const char*> barsList = {"6,3",  "8,0",  "10,0", "12,5", "16,0",
                                                      "20,0", "22,0", "25,0", "32,0"};
    static const std::vector<const char*> wiresList = {"3,2", "3,4", "4,0", "4,2", "4,6", "5,0",
                                                       "6,0", "6,4", "7,0", "8,0", "9,5", "10,0"};
    // CA60 gets the wire diameters; every other steel gets the bar diameters.
    return steel == Steel::CA60 ? wiresList : barsList;
}

} // namespace ConcreteTables
