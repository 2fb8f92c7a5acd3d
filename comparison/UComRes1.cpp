/*
 * Page 1 of the urban full report: ResultPage1 bound to UrbanFullReport and its figures, with
 * FormComRes2 as next page.
 */
#include "comparison/UComRes1.h"

#include "comparison/UComRes2.h"

Statistics::SampleGroupFigures UrbanFullReportFigures;

TFormComRes1* FormComRes1 = nullptr;

TFormComRes1::TFormComRes1()
    : ResultPage1(QStringLiteral("FormComRes1"), ReportSide::Urban, UrbanFullReport, UrbanFullReportFigures)
{
}

ResultPage2* TFormComRes1::nextPage() const
{
    return FormComRes2;
}
