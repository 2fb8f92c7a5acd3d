/*
 * Pure arithmetic on doubles, with no state and no check of its inputs beyond empty vectors. The
 * limit tests forgive a miss of up to 1e-9 of the bound, or 1e-9 itself for bounds smaller than 1.
 * Statistics reports zero deviation for values that are equal up to rounding.
 */
#include "calc/Homogenisation.h"

#include <algorithm>
#include <cmath>

namespace Homogenisation {

namespace {

// Differences smaller than this share of the compared magnitude are rounding, not data: the
// inputs carry at most a few decimals, so a real difference is many orders larger.
constexpr double LimitTolerance = 1e-9;
constexpr double DeviationTolerance = 1e-12;

// A limit of 0,80 accepts anything from 0.80 − 1e-9 upward.
bool notBelow(double value, double limit)
{
    return value >= limit - LimitTolerance * std::max(1.0, std::fabs(limit));
}

bool notAbove(double value, double limit)
{
    return value <= limit + LimitTolerance * std::max(1.0, std::fabs(limit));
}

} // namespace

double UnitValue(double price, double area)
{
    return price / area;
}

double CombinedFactor(Mode mode, const std::vector<double>& factors)
{
    if (factors.empty())
        return 1;
    if (mode == Mode::Product) {
        double product = 1;
        for (double f : factors)
            product *= f;
        return product;
    }
    // Factors {0.9, 1.1, 0.8} give a set value of 1 + 0.1 − 0.2 = 0.9 and a combined factor of 0.9
    // × 0.9 = 0.81.
    return factors.front() * SetValue(Mode::Sum, factors);
}

double SetValue(Mode mode, const std::vector<double>& factors)
{
    // The two functions call each other only across modes (Product here, Sum in CombinedFactor),
    // so neither recurses endlessly.
    if (mode == Mode::Product)
        return CombinedFactor(mode, factors);
    double set = 1;
    for (std::size_t j = 1; j < factors.size(); ++j)
        set += factors[j] - 1;
    return set;
}

double HomogenisedValue(double unitValue, double combinedFactor)
{
    return combinedFactor * unitValue;
}

bool WithinLimits(double value, double min, double max)
{
    return notBelow(value, min) && notAbove(value, max);
}

bool RatioWithinLimits(double unitValue, double homogenised, double min, double max)
{
    return notBelow(homogenised, unitValue * min) && notAbove(homogenised, unitValue * max);
}

HomogenisedStatistics Statistics(const std::vector<double>& values)
{
    HomogenisedStatistics s;
    // An empty list leaves every field at zero, with zeroDeviation true.
    if (values.empty())
        return s;
    double largest = 0;
    for (double v : values) {
        s.sum += v;
        largest = std::max(largest, std::fabs(v));
    }
    const double n = static_cast<double>(values.size());
    s.mean = s.sum / n;
    const bool allEqual = std::all_of(values.begin(), values.end(), [&](double v) { return v == values.front(); });
    // A single value, or values all alike, leaves stdDev at 0 and zeroDeviation true; the sum and
    // mean are already set.
    if (allEqual || values.size() < 2)
        return s;
    double squares = 0;
    for (double v : values)
        squares += (v - s.mean) * (v - s.mean);
    const double deviation = std::sqrt(squares / (n - 1));
    // The threshold scales with the largest magnitude, so values that come out unequal only
    // through different rounding still count as equal.
    if (deviation <= DeviationTolerance * largest)
        return s;
    s.stdDev = deviation;
    s.zeroDeviation = false;
    return s;
}

} // namespace Homogenisation
