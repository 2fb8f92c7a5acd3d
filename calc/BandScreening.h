// The technical opinion's screening of its samples around their mean: each sample's deviation
// from the mean in per cent, accepted when it lies within the weighting factor the user chose
// (10 % to 50 %), and the arbitration field that factor sets around the mean. Numbers in,
// numbers out; result page 1 paints what these say and result page 2 shows the field.
#pragma once
#include <QString>

#include <optional>
#include <vector>

namespace BandScreening {

// The nine weighting factors, 10 % to 50 % in steps of 5, numbered 0 to 8 as their radios.
inline constexpr int FactorCount = 9;
// The samples the page holds.
inline constexpr int MinSamples = 3;
inline constexpr int MaxSamples = 15;

// p of factor index: 10, 15 .. 50.
int WeightingPercent(int index);
// "10%" .. "50%".
QString FactorCaption(int index);

// |value - mean| x 100 / mean, worked out in extended precision and kept as a double; nothing
// when the mean is not above zero.
std::optional<double> Deviation(double value, double mean);

// A deviation is accepted when it is below p + 0,01 (held in extended precision): a deviation
// of exactly p, or between p and that limit, is still accepted.
bool Accepted(double deviation, int index);

// The screening of the first n values around mean with factor index.
struct Screening {
    std::vector<double> Deviations;
    std::vector<bool> Accepted;
    bool AllAccepted = false;
};
// Nothing when n is not 3 to 15, values holds fewer than n, or the mean is not above zero.
std::optional<Screening> Screen(const std::vector<double>& values, int n, double mean, int index);

// The arbitration field: the mean times the factor's lower and upper multipliers
// (0,90 and 1,10 for 10 % .. 0,50 and 1,50 for 50 %), formed in extended precision.
struct ArbitrationField {
    double Lower = 0;
    double Upper = 0;
};
ArbitrationField Arbitration(double mean, int index);

} // namespace BandScreening
