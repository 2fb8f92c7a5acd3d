/*
 * Turns each sample into its percentage deviation from the mean and tests it against the chosen
 * factor's limit. Screen runs Deviation and Accepted over the first n samples, and Arbitration
 * scales the mean by the same factor's multipliers. A factor index from 0 to 8 picks a row in both
 * tables below, and their at() lookups throw std::out_of_range for any other index.
 */
#include "calc/BandScreening.h"

#include <array>
#include <cmath>

namespace BandScreening {

namespace {

// p + 0,01 of each factor, as extended-precision literals: the double nearest to 20,01 lies
// above its limit while the double nearest to 10,01 lies below its own.
constexpr std::array<long double, FactorCount> AcceptLimits{10.01L, 15.01L, 20.01L, 25.01L, 30.01L,
                                                            35.01L, 40.01L, 45.01L, 50.01L};

// Row i holds 1 − p/100 and 1 + p/100 for p = WeightingPercent(i), so row 0 holds 0,90 and 1,10,
// and a mean of 100 gives a field from 90 to 110.
struct Multipliers {
    long double lower;
    long double upper;
};
constexpr std::array<Multipliers, FactorCount> FieldMultipliers{{{0.90L, 1.10L},
                                                                 {0.85L, 1.15L},
                                                                 {0.80L, 1.20L},
                                                                 {0.75L, 1.25L},
                                                                 {0.70L, 1.30L},
                                                                 {0.65L, 1.35L},
                                                                 {0.60L, 1.40L},
                                                                 {0.55L, 1.45L},
                                                                 {0.50L, 1.50L}}};

} // namespace

int WeightingPercent(int index)
{
    // Index 0 gives 10 and index 8 gives 50; the index is not range-checked here.
    return 10 + 5 * index;
}

QString FactorCaption(int index)
{
    return QStringLiteral("%1%").arg(WeightingPercent(index));
}

std::optional<double> Deviation(double value, double mean)
{
    if (!(mean > 0))
        return std::nullopt;
    // Both numbers are widened before subtracting, so value 110 and mean 100 give a distance of 10
    // and a deviation of 10.
    const long double distance = std::fabs(static_cast<long double>(value) - static_cast<long double>(mean));
    return static_cast<double>(distance * 100.0f / static_cast<long double>(mean));
}

bool Accepted(double deviation, int index)
{
    return static_cast<long double>(deviation) < AcceptLimits.at(static_cast<size_t>(index));
}

std::optional<Screening> Screen(const std::vector<double>& values, int n, double mean, int index)
{
    // Checking the mean here is what lets the loop dereference Deviation's result, since Deviation
    // gives a value only for a mean above zero.
    if (n < MinSamples || n > MaxSamples || static_cast<int>(values.size()) < n || !(mean > 0))
        return std::nullopt;
    Screening s;
    s.AllAccepted = true;
    for (int i = 0; i < n; ++i) {
        const double d = *Deviation(values[static_cast<size_t>(i)], mean);
        const bool ok = Accepted(d, index);
        s.Deviations.push_back(d);
        s.Accepted.push_back(ok);
        s.AllAccepted = s.AllAccepted && ok;
    }
    return s;
}

ArbitrationField Arbitration(double mean, int index)
{
    const Multipliers& m = FieldMultipliers.at(static_cast<size_t>(index));
    const long double x = mean;
    return {static_cast<double>(x * m.lower), static_cast<double>(x * m.upper)};
}

} // namespace BandScreening
