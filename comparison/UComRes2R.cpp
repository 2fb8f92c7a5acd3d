/*
 * Page 2 of the rural full report: ResultPage2 reads the figures page 1 leaves and fills
 * RuralFullReportFrequencies. Its next page is FormComRes3R.
 */
#include "comparison/UComRes2R.h"

#include "comparison/UComRes1R.h"
#include "comparison/UComRes3R.h"

Statistics::ClassFrequencies RuralFullReportFrequencies;

TFormComRes2R* FormComRes2R = nullptr;

TFormComRes2R::TFormComRes2R()
    : ResultPage2(QStringLiteral("FormComRes2R"), ReportSide::Rural, RuralFullReport, RuralFullReportFigures,
                  RuralFullReportFrequencies)
{
}

ResultPage3* TFormComRes2R::nextPage() const
{
    return FormComRes3R;
}
