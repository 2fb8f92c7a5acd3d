/*
 * Defines the full report's two data sets, default-initialised: no samples, and counts and sums at
 * zero.
 */
#include "comparison/ComparisonDataSet.h"

ComparisonDataSet UrbanFullReport;
ComparisonDataSet RuralFullReport;
