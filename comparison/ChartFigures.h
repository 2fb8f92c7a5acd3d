// The arithmetic of the chart pages: what they read of their workflow, the scales of the
// plots, where a sample's marker goes, the observed mean, the deviations the sample buttons
// show and which sample buttons a showing enables. Numbers in, numbers out.
#pragma once
#include "calc/Statistics.h"
#include "comparison/ComparisonDataSet.h"
#include "comparison/OpinionDataSet.h"

#include <array>
#include <optional>
#include <vector>

// What a chart page reads of its workflow, gathered afresh whenever it needs it.
struct ChartInputs {
    int SampleCount = 0;                   // N
    std::vector<double> UnitValues;        // VU, element 0 for sample 1 (Po)
    std::vector<double> HomogenisedValues; // VH (Ve, Vh)
    double HomogenisedMean = 0;            // Mh
    double UnitValueMax = 0;
    double ChartScaleMax = 0;              // the larger of the greatest VU and the greatest VH
    int ClassCount = 0;                    // the full report's histogram: 3 to 6 classes
    std::array<int, 6> ClassCounts{};      // samples in each class
};

// The full report's data set and page 1's figures; the class counts of page 2 when given.
ChartInputs chartInputs(const ComparisonDataSet& data, const Statistics::SampleGroupFigures& figures,
                        const Statistics::ClassFrequencies* frequencies);
// The technical opinion's data set and figures (it draws no histogram).
ChartInputs chartInputs(const ComparisonDataSet& data, const OpinionFigures& figures);

namespace charts {

// Both plots map the greatest value to this many pixels from their axis.
inline constexpr int PlotLength = 310;
// The plots' axes in image coordinates: x = 20 on the left, y = 350 at the bottom.
inline constexpr int AxisLeft = 20;
inline constexpr int AxisBottom = 350;
// Markers and buttons exist for at most this many samples.
inline constexpr int MaxSamples = 24;

// Nearest whole number, halves to the even one (120,5 -> 120; 121,5 -> 122; -2,5 -> -2).
double RoundHalfToEven(double value);

// a / b; nothing when b is zero or the quotient is not a finite number.
std::optional<double> Quotient(double a, double b);

// Pixels per unit value of a plot whose greatest value is maximum: 310 / maximum.
std::optional<double> PlotScale(double maximum);

// A marker label's top-left corner in its panel.
struct MarkerPosition {
    int Left = 0;
    int Top = 0;
    bool operator==(const MarkerPosition&) const = default;
};

// Po x Ve plot: Left = round(20 + po x scale), Top = round(350 - ve x scale).
MarkerPosition PriceEstimateMarker(double po, double ve, double scale);

// Dispersion plots: sample k in column 20 + 13 k, Top = round(350 - value x scale).
MarkerPosition DispersionMarker(int sample, double value, double scale);

// Height of a mean line: round(350 - mean x scale).
int MeanLineY(double mean, double scale);

// Value of sample k (from 1) of values; nothing when the array does not reach it.
std::optional<double> SampleValue(const std::vector<double>& values, int sample);

// Mo: the mean of the first n values, summed in sample order; nothing when n is below 1 or
// the array is shorter than n.
std::optional<double> ObservedMean(const std::vector<double>& values, int n);

// The sample buttons a chart page enables when shown: every button up to alwaysEnabled, and,
// when n lies between 4 and lastEnablingCount, every button up to n (at most buttonCount).
// Returns the number of the last enabled button.
int LastEnabledButton(int n, int alwaysEnabled, int lastEnablingCount, int buttonCount);

// Ve / Po of a sample, nothing when Po is zero.
std::optional<double> EstimateRatio(double po, double ve);

// A sample's distance from a mean and that distance in per cent of a reference (the mean,
// or the sample's own value on the rural technical opinion's page).
struct Deviation {
    double Distance = 0; // |value - mean|
    double Percent = 0;  // Distance x 100 / reference
};
std::optional<Deviation> DeviationFrom(double value, double mean, double reference);

} // namespace charts
