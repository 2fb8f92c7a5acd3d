// The market data of a printed comparison report, as its input form holds them: the counts,
// the homogenisation (full report: the mode and the limits the samples were held to), the
// names of the factors, and the samples with their prices, areas, unit values, factors and
// homogenised values. The full report prints them before its statistics ("5)"), numbered as
// its input form is (2 to 4.2); the technical opinion as its own (2 to 2.3).
#pragma once
#include "common/ReportSheets.h"
#include "common/ResultPageParts.h"
#include "comparison/ComparisonDataSet.h"

namespace MarketDataSheet {

enum class Numbering { FullReport, Opinion };

ReportSheets::SheetContents contents(ReportSide side, const ComparisonDataSet& data, Numbering numbering);

} // namespace MarketDataSheet
