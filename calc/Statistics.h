// The statistics of the full report's result pages: numbers in, numbers out.
//
//   SAMPLE GROUP          page 1: extremes, classes, median, mean deviation, variance
//   FREQUENCY TABLE       page 2: class limits and counts
//   CHAUVENET             page 2: screening of the two extreme samples
//   DISPERSION            page 2: coefficient of variation and its class
//   STUDENT INTERVAL      page 3: confidence interval, amplitudes, precision grade, arbitration field
//
// Arrays hold one value per sample, element i belonging to table row i + 1.
#pragma once
#include <array>
#include <optional>
#include <vector>

namespace Statistics {

// ===== SAMPLE GROUP ===================================================================

// What result page 1 works out from the data set and hands on to page 2, page 3 and the
// chart pages.
struct SampleGroupFigures {
    int DegreesOfFreedom = 0;      // N - 1
    double HomogenisedMin = 0;
    double HomogenisedMax = 0;
    double UnitValueMax = 0;
    double ChartScaleMax = 0;      // the larger of UnitValueMax and HomogenisedMax
    int ClassCount = 0;            // 3 to 6
    double ClassWidth = 0;         // (max - min) / ClassCount
    std::vector<double> SortedHomogenisedValues; // ascending
};

// Number of frequency classes for n samples: trunc(log2 n + 1 + 0,99), at least 3.
// 4 for 5..8 samples, 5 for 9..16, 6 for 17..24.
int ClassCountFor(int sampleCount);

// The first n values sorted ascending by exchange sort (equal values keep their order).
std::vector<double> SortedAscending(const std::vector<double>& values, int n);

// Median of an ascending array: the middle value, or the mean of the two middle values.
double MedianOfSorted(const std::vector<double>& sorted);

// Mean absolute deviation from the given mean, divided by n.
double MeanDeviation(const std::vector<double>& values, int n, double mean);

// s squared, worked out as exp(2 ln s); 0 when s is not positive.
double VarianceFromStdDev(double stdDev);

// The figures of the first n homogenised values (vh) and unit values (vu); n >= 1 and both
// arrays hold at least n values.
SampleGroupFigures ComputeSampleGroupFigures(const std::vector<double>& vh, const std::vector<double>& vu, int n);

// Everything page 1 shows besides what the input form wrote.
struct DescriptiveStatistics {
    SampleGroupFigures Figures;
    double Range = 0;
    double Median = 0;
    double MeanDeviation = 0;
    double Variance = 0;
};

DescriptiveStatistics Describe(const std::vector<double>& vh, const std::vector<double>& vu, int n, double mean,
                               double stdDev);

// ===== FREQUENCY TABLE ================================================================

struct FrequencyClass {
    int Number = 0;   // 1 to ClassCount
    double From = 0;  // min + (Number - 1) * width
    double To = 0;    // min + Number * width; the last class ends at max
    int Frequency = 0;
};

// The ClassCount classes of the sorted values: the first closed at both ends, the others open
// below; every limit is worked out afresh from min, so every value falls in exactly one class.
std::vector<FrequencyClass> FrequencyTable(const SampleGroupFigures& figures);

// The class counts page 2 leaves for the histogram; only the first ClassCount are written.
struct ClassFrequencies {
    std::array<int, 6> Counts{};
};

// ===== CHAUVENET ======================================================================

// Critical ratio D/S of Chauvenet's criterion for 2 to 24 degrees of freedom (the program's
// own table, not the normal quantile); nothing outside that range.
std::optional<double> ChauvenetCritical(int degreesOfFreedom);

// A standard deviation this small against the mean is rounding noise: the values are equal.
bool DeviationIsNegligible(double stdDev, double mean);

enum class ChauvenetVerdict {
    AllValid,        // both ratios within the critical ratio
    ChangeLargest,   // the largest value's ratio is the larger one (or equal) and beyond it
    ChangeSmallest,  // the smallest value's ratio is the larger one and beyond it
};

struct ChauvenetScreening {
    double Critical = 0;
    double RatioMin = 0;  // (mean - min) / s
    double RatioMax = 0;  // (max - mean) / s
    ChauvenetVerdict Verdict = ChauvenetVerdict::AllValid;
};

// Screens the two extremes; stdDev must not be negligible (see DeviationIsNegligible).
ChauvenetScreening ScreenExtremes(double mean, double stdDev, double min, double max, double critical);

// ===== DISPERSION =====================================================================

// s / mean x 100; mean must be positive.
double CoefficientOfVariation(double stdDev, double mean);

enum class Dispersion { Low, Medium, High };

// Low up to 10 %, medium up to 25 %, high above.
Dispersion ClassifyDispersion(double coefficientOfVariation);

// ===== STUDENT INTERVAL ===============================================================

inline constexpr std::array<int, 4> ConfidenceLevels{80, 90, 95, 98};

bool IsConfidenceLevel(int level);

// Two-sided Student t for a level of 80, 90, 95 or 98 % and 2 to 24 degrees of freedom.
std::optional<double> StudentT(int level, int degreesOfFreedom);

struct ConfidenceInterval {
    double HalfWidth = 0;       // d = t s / sqrt(N)
    double Lower = 0;
    double Central = 0;
    double Upper = 0;
    // Half-width over the central estimate, in per cent, at the chosen level and at 80 %;
    // only when the central estimate is positive.
    std::optional<double> Amplitude;
    std::optional<double> Amplitude80;
    double ArbitrationLower = 0; // 0,85 x mean
    double ArbitrationUpper = 0; // 1,15 x mean
    int PrecisionGrade = 0;
    // False when d >= mean: the lower limit would be zero or negative.
    bool Valid = false;
};

// Precision grade from the amplitude at 80 %: 3 up to 30 %, 2 up to 40 %, 1 up to 50 %, else 0;
// always 0 under fundamentation grade 0.
int PrecisionGradeFor(double amplitude80, int fundamentationGrade);

// The interval of the mean of n values with standard deviation stdDev, for the Student values
// t (chosen level) and t80 (80 %).
ConfidenceInterval ComputeConfidenceInterval(double mean, double stdDev, int n, double t, double t80,
                                             int fundamentationGrade);

} // namespace Statistics
