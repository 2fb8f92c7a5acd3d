#include "tools/SampleStatistics.h"

#include <cmath>
#include <utility>

double sampleMedian(std::vector<double> values)
{
    // Exchange sort: every later element smaller than the one at p is swapped into p.
    const std::size_t n = values.size();
    for (std::size_t p = 0; p + 1 < n; ++p)
        for (std::size_t q = p + 1; q < n; ++q)
            if (values[q] < values[p])
                std::swap(values[p], values[q]);
    const std::size_t k = n / 2;
    return n % 2 == 0 ? (values[k - 1] + values[k]) / 2 : values[k];
}

std::optional<SampleSummary> sampleStatistics(const std::vector<double>& values)
{
    SampleSummary r;
    const double n = static_cast<double>(values.size());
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
    double deviations = 0;
    for (double x : values) {
        squares += (x - r.mean) * (x - r.mean);
        deviations += std::fabs(x - r.mean);
    }
    // Equal values can leave a mean that is not one of them (0,1 three times), and with it a
    // sum of squares just above zero: no spread either way.
    if (squares == 0 || r.smallest == r.largest)
        return std::nullopt;
    r.standardDeviation = std::exp(0.5 * std::log(squares / (n - 1)));
    r.variance = std::exp(2 * std::log(r.standardDeviation));
    r.meanDeviation = deviations / n;
    r.median = sampleMedian(values);
    return r;
}
