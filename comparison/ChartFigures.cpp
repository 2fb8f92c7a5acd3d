/*
 * Gathers what a chart page needs into ChartInputs and does the chart arithmetic: scales, marker
 * positions, means, ratios and deviations. Every division goes through Quotient, so a zero divisor
 * or a non-finite result comes back as an empty optional instead of a number. Pixel positions are
 * rounded half to even and clamped before they become ints.
 */
#include "comparison/ChartFigures.h"

#include <algorithm>
#include <cmath>

ChartInputs chartInputs(const ComparisonDataSet& data, const Statistics::SampleGroupFigures& figures,
                        const Statistics::ClassFrequencies* frequencies)
{
    ChartInputs in;
    in.SampleCount = data.SampleCount;
    in.UnitValues = data.UnitValues;
    in.HomogenisedValues = data.HomogenisedValues;
    in.HomogenisedMean = data.HomogenisedMean;
    in.UnitValueMax = figures.UnitValueMax;
    in.ChartScaleMax = figures.ChartScaleMax;
    in.ClassCount = figures.ClassCount;
    // Without frequencies the class counts stay all zero, so every histogram bar has no height.
    if (frequencies)
        in.ClassCounts = frequencies->Counts;
    return in;
}

ChartInputs chartInputs(const ComparisonDataSet& data, const OpinionFigures& figures)
{
    ChartInputs in;
    in.SampleCount = data.SampleCount;
    in.UnitValues = data.UnitValues;
    in.HomogenisedValues = data.HomogenisedValues;
    in.HomogenisedMean = data.HomogenisedMean;
    in.UnitValueMax = figures.UnitValueMax;
    in.ChartScaleMax = figures.ChartScaleMax;
    // ClassCount stays 0 here, so paintHistogram draws axes and grid but no bars.
    return in;
}

namespace charts {

namespace {

// A rounded pixel position as a whole number; positions far outside any panel are held at a
// distance where they still fit in an int.
int pixel(double value)
{
    if (std::isnan(value))
        return 0;
    // The ±1e6 bound keeps the cast within int range; infinities, which RoundHalfToEven returns
    // unchanged, land on the bounds.
    return static_cast<int>(std::clamp(RoundHalfToEven(value), -1e6, 1e6));
}

} // namespace

double RoundHalfToEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double whole = std::floor(value);
    // For -2.5, floor gives -3 and the fraction is 0.5. fmod(-3, 2) is -1, not 0, so the result is
    // -2.
    const double fraction = value - whole;
    if (fraction < 0.5)
        return whole;
    if (fraction > 0.5)
        return whole + 1;
    // This line is reached only for a fraction of exactly 0.5: an even whole part is kept, and an
    // odd one goes up.
    return std::fmod(whole, 2.0) == 0 ? whole : whole + 1;
}

std::optional<double> Quotient(double a, double b)
{
    if (b == 0)
        return std::nullopt;
    const double q = a / b;
    if (!std::isfinite(q))
        return std::nullopt;
    return q;
}

std::optional<double> PlotScale(double maximum)
{
    // A maximum of 620 gives 0.5 pixel per unit; a maximum of 0 gives nothing.
    return Quotient(PlotLength, maximum);
}

MarkerPosition PriceEstimateMarker(double po, double ve, double scale)
{
    // For po 100, ve 200 and scale 0.5, the marker lands at Left 70, Top 250.
    return {pixel(AxisLeft + po * scale), pixel(AxisBottom - ve * scale)};
}

MarkerPosition DispersionMarker(int sample, double value, double scale)
{
    // The column is exact, with no rounding; sample 24 sits at x 332.
    return {AxisLeft + 13 * sample, pixel(AxisBottom - value * scale)};
}

int MeanLineY(double mean, double scale)
{
    return pixel(AxisBottom - mean * scale);
}

std::optional<double> SampleValue(const std::vector<double>& values, int sample)
{
    if (sample < 1 || sample > static_cast<int>(values.size()))
        return std::nullopt;
    return values[static_cast<std::size_t>(sample - 1)];
}

std::optional<double> ObservedMean(const std::vector<double>& values, int n)
{
    if (n < 1 || n > static_cast<int>(values.size()))
        return std::nullopt;
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += values[static_cast<std::size_t>(i)];
    // n is at least 1 here, so the division is always defined.
    return sum / n;
}

int LastEnabledButton(int n, int alwaysEnabled, int lastEnablingCount, int buttonCount)
{
    int last = alwaysEnabled;
    // With alwaysEnabled 3 and lastEnablingCount 24: n = 10 gives 10, n = 3 gives 3, and n = 30
    // falls back to 3.
    if (n >= 4 && n <= lastEnablingCount)
        last = std::max(last, n);
    return std::min(last, buttonCount);
}

std::optional<double> EstimateRatio(double po, double ve)
{
    return Quotient(ve, po);
}

std::optional<Deviation> DeviationFrom(double value, double mean, double reference)
{
    const double distance = std::fabs(value - mean);
    // A zero reference, or a non-finite per cent, yields nothing instead of a Deviation.
    const std::optional<double> percent = Quotient(distance * 100, reference);
    if (!percent)
        return std::nullopt;
    return Deviation{distance, *percent};
}

} // namespace charts
