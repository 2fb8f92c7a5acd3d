/*
 * Works out the statistics of a sample of homogenised values vh and unit values vu, each read over
 * its first n entries. Group figures (extremes, class count and width, a sorted copy) feed the
 * descriptive statistics and the frequency table. The Chauvenet screening sets the extremes'
 * distance from the mean, in standard deviations, against a tabled critical value. The coefficient
 * of variation grades the dispersion, and a Student interval, with t looked up by level and
 * degrees of freedom, gives bounds, amplitudes and a precision grade. No function keeps state
 * between calls.
 */
#include "calc/Statistics.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Statistics {

// ===== SAMPLE GROUP ===================================================================

int ClassCountFor(int sampleCount)
{
    // Never fewer than three classes. For example, 10 gives log2 10 + 1 = 4,32, plus 0,99 is 5,31,
    // so 5.
    if (sampleCount < 1)
        return 3;
    // log2 n + 1 rounded to a double, then 0,99 added in extended precision and rounded
    // again: at the powers of two the sum ends in ,99 and is cut down (8 gives 4, 16 gives 5).
    const double a = std::log2(static_cast<double>(sampleCount)) + 1.0;
    const double b = static_cast<double>(static_cast<long double>(a) + 0.99L);
    const int count = static_cast<int>(std::trunc(b));
    return count <= 3 ? 3 : count;
}

std::vector<double> SortedAscending(const std::vector<double>& values, int n)
{
    // Copies the first n values (n must not exceed values.size()), then each pass swaps into
    // position i any later value below it.
    std::vector<double> sorted(values.begin(), values.begin() + n);
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (sorted[j] < sorted[i])
                std::swap(sorted[i], sorted[j]);
    return sorted;
}

double MedianOfSorted(const std::vector<double>& sorted)
{
    const std::size_t n = sorted.size();
    // Empty gives 0. An even count averages the two middle values: {1, 3, 5, 7} gives 4.
    if (n == 0)
        return 0;
    if (n % 2 == 0)
        return (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    return sorted[n / 2];
}

double MeanDeviation(const std::vector<double>& values, int n, double mean)
{
    // n below one gives 0 rather than dividing by zero.
    if (n < 1)
        return 0;
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += std::fabs(values[i] - mean);
    return sum / n;
}

double VarianceFromStdDev(double stdDev)
{
    // Zero, negative and NaN deviations give 0; otherwise exp(2 ln s) is s².
    if (!(stdDev > 0))
        return 0;
    return std::exp(2 * std::log(stdDev));
}

SampleGroupFigures ComputeSampleGroupFigures(const std::vector<double>& vh, const std::vector<double>& vu, int n)
{
    SampleGroupFigures g;
    g.DegreesOfFreedom = n - 1;
    // The scans take the later of equal values, as the report always did.
    g.HomogenisedMin = vh[0];
    for (int i = 0; i < n; ++i)
        if (g.HomogenisedMin >= vh[i])
            g.HomogenisedMin = vh[i];
    g.HomogenisedMax = vh[0];
    for (int i = 0; i < n; ++i)
        if (!(g.HomogenisedMax > vh[i]))
            g.HomogenisedMax = vh[i];
    g.UnitValueMax = vu[0];
    for (int i = 0; i < n; ++i)
        if (!(g.UnitValueMax > vu[i]))
            g.UnitValueMax = vu[i];
    // The chart scale takes whichever of the two series reaches higher.
    g.ChartScaleMax = g.UnitValueMax >= g.HomogenisedMax ? g.UnitValueMax : g.HomogenisedMax;
    g.ClassCount = ClassCountFor(n);
    // An equal sample gives width 0. ClassCountFor keeps the count at three or more, so the
    // division is by a positive number.
    g.ClassWidth = (g.HomogenisedMax - g.HomogenisedMin) / g.ClassCount;
    g.SortedHomogenisedValues = SortedAscending(vh, n);
    return g;
}

DescriptiveStatistics Describe(const std::vector<double>& vh, const std::vector<double>& vu, int n, double mean,
                               double stdDev)
{
    DescriptiveStatistics d;
    d.Figures = ComputeSampleGroupFigures(vh, vu, n);
    d.Range = d.Figures.HomogenisedMax - d.Figures.HomogenisedMin;
    d.Variance = VarianceFromStdDev(stdDev);
    d.MeanDeviation = MeanDeviation(vh, n, mean);
    d.Median = MedianOfSorted(d.Figures.SortedHomogenisedValues);
    return d;
}

// ===== FREQUENCY TABLE ================================================================

std::vector<FrequencyClass> FrequencyTable(const SampleGroupFigures& g)
{
    const int c = g.ClassCount;
    const double min = g.HomogenisedMin;
    const double max = g.HomogenisedMax;
    const double w = g.ClassWidth;
    std::vector<FrequencyClass> table(c);
    for (int j = 1; j <= c; ++j) {
        FrequencyClass& k = table[j - 1];
        k.Number = j;
        // The last class ends at max itself rather than at min + c w, so rounding cannot leave the
        // top value outside every class.
        k.From = j == 1 ? min : min + (j - 1) * w;
        k.To = j < c ? min + j * w : max;
    }
    for (double x : g.SortedHomogenisedValues) {
        // The first class is closed at both ends and the others open below. With min 10, w 3 and
        // four classes, 13 falls in class 1 and 13,5 in class 2. With width 0 every value lands in
        // class 1.
        if (x <= min + w) {
            ++table[0].Frequency;
            continue;
        }
        for (int j = 2; j <= c; ++j) {
            const double upper = j < c ? min + j * w : max;
            if (x > min + (j - 1) * w && x <= upper) {
                ++table[j - 1].Frequency;
                break;
            }
        }
    }
    return table;
}

// ===== CHAUVENET ======================================================================

namespace {

// Indexed by degrees of freedom from 2.
constexpr std::array<double, 23> ChauvenetCriticalTable{
    1.38, 1.54, 1.65, 1.73, 1.80, 1.86, 1.92, 1.96, 1.98, 2.03, 2.05, 2.10, // 2 to 13
    2.12, 2.16, 2.18, 2.20, 2.23, 2.24, 2.26, 2.28, 2.29, 2.31, 2.33,       // 14 to 24
};

} // namespace

std::optional<double> ChauvenetCritical(int degreesOfFreedom)
{
    if (degreesOfFreedom < 2 || degreesOfFreedom > 24)
        return std::nullopt;
    // Degrees of freedom 2 to 24 map to indices 0 to 22: 9 gives index 7, 1,96. Outside that range
    // there is no value.
    return ChauvenetCriticalTable[degreesOfFreedom - 2];
}

bool DeviationIsNegligible(double stdDev, double mean)
{
    // Equal values leave a deviation of a few units in the last place of the mean; typed
    // prices, areas and factors never differ by less than a part in 10^10.
    if (!std::isfinite(stdDev) || !std::isfinite(mean))
        return true;
    // The test is relative to the mean. With mean 1000 the bound is 1e-9, so a deviation of 1e-10
    // counts as none.
    return !(stdDev > 1e-12 * std::fabs(mean));
}

ChauvenetScreening ScreenExtremes(double mean, double stdDev, double min, double max, double critical)
{
    ChauvenetScreening r;
    r.Critical = critical;
    // Both ratios are distances in standard deviations. With stdDev zero they come out infinite or
    // NaN, which DeviationIsNegligible tells apart beforehand.
    r.RatioMin = (mean - min) / stdDev;
    r.RatioMax = (max - mean) / stdDev;
    if (r.RatioMax <= critical && r.RatioMin <= critical)
        r.Verdict = ChauvenetVerdict::AllValid;
    else if (r.RatioMax >= r.RatioMin)
        r.Verdict = ChauvenetVerdict::ChangeLargest;
    else
        r.Verdict = ChauvenetVerdict::ChangeSmallest;
    return r;
}

// ===== DISPERSION =====================================================================

double CoefficientOfVariation(double stdDev, double mean)
{
    // In per cent: s 5 over mean 50 gives 10. A mean of zero gives an infinite or NaN result.
    return stdDev / mean * 100;
}

Dispersion ClassifyDispersion(double cv)
{
    // Bounds are inclusive: exactly 10 is Low, exactly 25 Medium.
    if (cv <= 10)
        return Dispersion::Low;
    if (cv <= 25)
        return Dispersion::Medium;
    return Dispersion::High;
}

// ===== STUDENT INTERVAL ===============================================================

namespace {

// Two-sided t at 80, 90, 95 and 98 %, for 2 to 24 degrees of freedom. At 80 % and 10 degrees
// the report has always used 1,371.
constexpr std::array<std::array<double, 4>, 23> StudentTTable{{
    {1.886, 2.920, 4.303, 6.965}, // 2
    {1.638, 2.353, 3.182, 4.541}, // 3
    {1.533, 2.132, 2.776, 3.747}, // 4
    {1.476, 2.015, 2.571, 3.365}, // 5
    {1.440, 1.943, 2.447, 3.143}, // 6
    {1.415, 1.895, 2.365, 2.998}, // 7
    {1.397, 1.860, 2.306, 2.896}, // 8
    {1.383, 1.833, 2.262, 2.821}, // 9
    {1.371, 1.812, 2.228, 2.764}, // 10
    {1.363, 1.796, 2.201, 2.718}, // 11
    {1.356, 1.782, 2.179, 2.681}, // 12
    {1.350, 1.771, 2.160, 2.650}, // 13
    {1.345, 1.761, 2.145, 2.624}, // 14
    {1.341, 1.753, 2.131, 2.602}, // 15
    {1.337, 1.746, 2.120, 2.583}, // 16
    {1.333, 1.740, 2.110, 2.567}, // 17
    {1.330, 1.734, 2.101, 2.552}, // 18
    {1.328, 1.729, 2.093, 2.539}, // 19
    {1.325, 1.725, 2.086, 2.528}, // 20
    {1.323, 1.721, 2.080, 2.518}, // 21
    {1.321, 1.717, 2.074, 2.508}, // 22
    {1.319, 1.714, 2.069, 2.500}, // 23
    {1.318, 1.711, 2.064, 2.492}, // 24
}};

} // namespace

bool IsConfidenceLevel(int level)
{
    return std::find(ConfidenceLevels.begin(), ConfidenceLevels.end(), level) != ConfidenceLevels.end();
}

std::optional<double> StudentT(int level, int degreesOfFreedom)
{
    const auto column = std::find(ConfidenceLevels.begin(), ConfidenceLevels.end(), level);
    if (column == ConfidenceLevels.end() || degreesOfFreedom < 2 || degreesOfFreedom > 24)
        return std::nullopt;
    // The column is the level's position in ConfidenceLevels and the row is the degrees of freedom
    // minus 2. An unknown level or a count outside 2 to 24 gives no t.
    return StudentTTable[degreesOfFreedom - 2][column - ConfidenceLevels.begin()];
}

int PrecisionGradeFor(double amplitude80, int fundamentationGrade)
{
    // Fundamentation grade 0 forces precision 0 whatever the amplitude. Otherwise 35 % gives grade
    // 2.
    if (fundamentationGrade == 0)
        return 0;
    if (amplitude80 <= 30)
        return 3;
    if (amplitude80 <= 40)
        return 2;
    if (amplitude80 <= 50)
        return 1;
    return 0;
}

ConfidenceInterval ComputeConfidenceInterval(double mean, double stdDev, int n, double t, double t80,
                                             int fundamentationGrade)
{
    ConfidenceInterval ci;
    // exp(½ ln n) is √n. With mean 100, s 10, n 9 and t 1,397 the half-width is 4,657.
    const double rootN = std::exp(0.5 * std::log(static_cast<double>(n)));
    ci.HalfWidth = t * stdDev / rootN;
    ci.Lower = mean - ci.HalfWidth;
    ci.Upper = mean + ci.HalfWidth;
    ci.Central = (ci.Upper + ci.Lower) / 2;
    // The 80 % bound is always worked out with t80, whatever level t belongs to, since the
    // precision grade rests on it.
    const double upper80 = mean + t80 * stdDev / rootN;
    // Central equals the mean up to rounding. When it is not above zero the amplitudes stay empty
    // and the grade keeps its default.
    if (ci.Central > 0) {
        ci.Amplitude = (ci.Upper - ci.Central) * 100 / ci.Central;
        ci.Amplitude80 = (upper80 - ci.Central) * 100 / ci.Central;
        ci.PrecisionGrade = PrecisionGradeFor(*ci.Amplitude80, fundamentationGrade);
    }
    // ±15 % of the mean, worked in long double: a mean of 100 gives 85 and 115.
    ci.ArbitrationLower = static_cast<double>(0.85L * static_cast<long double>(mean));
    ci.ArbitrationUpper = static_cast<double>(1.15L * static_cast<long double>(mean));
    // Valid exactly when the lower bound stays above zero.
    ci.Valid = ci.HalfWidth < mean;
    return ci;
}

} // namespace Statistics
