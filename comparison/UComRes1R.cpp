/*
 * Page 1 of the rural full report: ResultPage1 bound to RuralFullReport and its figures, with
 * FormComRes2R as next page.
 */
#include "comparison/UComRes1R.h"

#include "comparison/UComRes2R.h"

Statistics::SampleGroupFigures RuralFullReportFigures;

TFormComRes1R* FormComRes1R = nullptr;

TFormComRes1R::TFormComRes1R()
    : ResultPage1(QStringLiteral("FormComRes1R"), ReportSide::Rural, RuralFullReport, RuralFullReportFigures)
{
}

ResultPage2* TFormComRes1R::nextPage() const
{
    return FormComRes2R;
}
