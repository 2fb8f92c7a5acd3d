// The descriptive statistics of a small sample (3 to 30 values): sum, extremes, median, mean,
// mean deviation, sample standard deviation and variance, worked as the statistics tool
// shows them.
#pragma once
#include <optional>
#include <vector>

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

// The median of values: the middle element of the sorted copy, or the mean of the two middle
// ones for an even count.
double sampleMedian(std::vector<double> values);
