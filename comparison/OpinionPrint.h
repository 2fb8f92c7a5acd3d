// The printed technical opinion, urban and rural, under the opinion's heading; each part from a
// new sheet on, a long one over as many sheets as it needs:
//
//     the identification (complete) and the market data: the counts, the factor names and the
//         two tables of the samples (MarketDataSheet);
//     the figures of the sample group (result page 1, section 3);
//     the screening: the weighting factor, each sample's value, deviation and verdict;
//     the price-estimate chart page;
//     the dispersion chart page;
//     the arbitration field, the conclusion with the total in words, and the notes (page 2),
//         with the signature.
//
// The sheets are read from the data set and the pages when the report is built, as the full
// report's are (FullReportPrint).
#pragma once
#include "common/Printing.h"
#include "common/ReportSheets.h"
#include "common/ResultPageParts.h"
#include "comparison/ComparisonDataSet.h"

class OpinionPage1;
class OpinionPage2;

namespace OpinionPrint {

using ReportSheets::SheetContents;

// The figures of the sample group as page 1 shows them.
SheetContents figureContents(const OpinionPage1& page);
// The screening as page 1 shows it.
SheetContents screeningContents(const OpinionPage1& page, const ComparisonDataSet& data);
// Page 2: the arbitration field, the conclusion and the notes.
SheetContents conclusionContents(const OpinionPage2& page);

// The opinion of each side as its start-up pages show it now.
printing::Report Urban();
printing::Report Rural();

} // namespace OpinionPrint
