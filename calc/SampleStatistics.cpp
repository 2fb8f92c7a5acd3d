#include "calc/SampleStatistics.h"

#include "calc/Statistics.h"

#include <cmath>

namespace Statistics {

std::optional<SampleSummary> sampleStatistics(const std::vector<double>& values)
{
    SampleSummary r;
    const int n = static_cast<int>(values.size());
    r.smallest = values.front();
    r.largest = values.front();
    for (double x : values) {
        if (x <= r.smallest)
            r.smallest = x;
        if (x >= r.largest)
            r.largest = x;
        r.sum += x;
    }
    r.mean = r.sum / n;
    double squares = 0;
    for (double x : values)
        squares += (x - r.mean) * (x - r.mean);
    // Equal values can leave a mean that is not one of them (0,1 three times), and with it a
    // sum of squares just above zero: no spread either way.
    if (squares == 0 || r.smallest == r.largest)
        return std::nullopt;
    r.standardDeviation = std::exp(0.5 * std::log(squares / (n - 1)));
    r.variance = VarianceFromStdDev(r.standardDeviation);
    r.meanDeviation = MeanDeviation(values, n, r.mean);
    r.median = MedianOfSorted(SortedAscending(values, n));
    return r;
}

} // namespace Statistics
