// The arithmetic of homogenising comparable samples: unit values, the combined factor of a
// sample in either mode, the tests against the adopted limits and the statistics of the
// homogenised values. Numbers in, numbers out; the input forms read and show the texts.
#pragma once
#include <vector>

namespace Homogenisation {

// How the factors of a sample combine.
enum class Mode {
    Product, // "Multiplicação de Fatores": F1 x F2 x ... x Fk
    Sum,     // "Somatório de Fatores": F1 x (1 + (F2 - 1) + ... + (Fk - 1)), F1 the offer factor
};

// ===== UNIT VALUES
// Offered price over equivalent area (R$/m² or R$/ha). The caller has checked area > 0.
double UnitValue(double price, double area);

// ===== FACTORS
// The factor applied to a sample's unit value; factors holds F1 .. Fk (k >= 1).
double CombinedFactor(Mode mode, const std::vector<double>& factors);
// The value held against the set-of-factors limits: the combined factor in product mode;
// in sum mode 1 + the sum of (Fj - 1) over F2 .. Fk, the offer factor left out (1 when k = 1).
double SetValue(Mode mode, const std::vector<double>& factors);
// VH = combined factor x VU.
double HomogenisedValue(double unitValue, double combinedFactor);

// ===== LIMITS
// min <= value <= max, both ends included. A value that equals a limit in decimal terms but
// misses it by the rounding of binary arithmetic (1 + (0,9 - 1) + (0,9 - 1) against 0,80) is
// taken as equal: differences below a billionth of the limit do not count.
bool WithinLimits(double value, double min, double max);
// unitValue x min <= homogenised <= unitValue x max, in the same way.
bool RatioWithinLimits(double unitValue, double homogenised, double min, double max);

// ===== STATISTICS
struct HomogenisedStatistics {
    double sum = 0;
    double mean = 0;
    // Sample standard deviation, divisor N - 1; 0 when zeroDeviation.
    double stdDev = 0;
    // Every value is the same: all equal, or spread by no more than the rounding of the
    // arithmetic that produced them (a deviation below 1e-12 of the largest value).
    bool zeroDeviation = true;
};
// Sum, mean and sample standard deviation of N >= 2 values.
HomogenisedStatistics Statistics(const std::vector<double>& values);

} // namespace Homogenisation
