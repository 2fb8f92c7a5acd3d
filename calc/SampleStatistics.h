// The descriptive statistics of a small sample (3 to 30 values): sum, extremes, median, mean,
// mean deviation, sample standard deviation and variance, worked as the statistics tool
// shows them. The median, the mean deviation and the variance are the full report's own
// (calc/Statistics.h).
#pragma once
#include <optional>
#include <vector>

namespace Statistics {

struct SampleSummary {
    double sum = 0;
    double smallest = 0;
    double largest = 0;
    double median = 0;
    double mean = 0;
    double meanDeviation = 0;
    double standardDeviation = 0;
    double variance = 0;
};

// The summary of values in row order; nullopt when they have no spread (every value equal,
// also where rounding leaves the sum of squares a hair above zero). values holds at least two.
std::optional<SampleSummary> sampleStatistics(const std::vector<double>& values);

} // namespace Statistics
