// The printed technical opinion, urban and rural: six A4 sheets under the opinion's heading.
//
//     01  the identification (complete) and the sample table: factor names, prices, areas,
//         unit values, factors and homogenised values;
//     02  the figures of the sample group (result page 1, section 3);
//     03  the screening: the weighting factor, each sample's value, deviation and verdict;
//     04  the arbitration field, the conclusion with the total in words, and the notes
//         (result page 2);
//     05  the price-estimate chart page;
//     06  the dispersion chart page, with the signature.
//
// The sheets are read from the data set and the pages when the report is built, as the full
// report's are (FullReportPrint).
#pragma once
#include "common/Printing.h"
#include "common/ReportSheets.h"
#include "comparison/ComparisonDataSet.h"
#include "comparison/ResultPageParts.h"

class OpinionPage1;
class OpinionPage2;

namespace OpinionPrint {

using ReportSheets::SheetContents;

// Sheet 01 below the header: the counts, the factor names and the two tables of the samples.
SheetContents sampleContents(ReportSide side, const ComparisonDataSet& data);
// Sheet 02: the figures of the sample group as page 1 shows them.
SheetContents figureContents(const OpinionPage1& page);
// Sheet 03: the screening as page 1 shows it.
SheetContents screeningContents(const OpinionPage1& page, const ComparisonDataSet& data);
// Sheet 04: page 2.
SheetContents conclusionContents(const OpinionPage2& page);

// The opinion of each side as its start-up pages show it now.
printing::Report Urban();
printing::Report Rural();

} // namespace OpinionPrint
