/*
 * Page 2 of the urban full report: ResultPage2 reads the figures page 1 leaves and fills
 * UrbanFullReportFrequencies. Its next page is FormComRes3.
 */
#include "comparison/UComRes2.h"

#include "comparison/UComRes1.h"
#include "comparison/UComRes3.h"

Statistics::ClassFrequencies UrbanFullReportFrequencies;

TFormComRes2* FormComRes2 = nullptr;

TFormComRes2::TFormComRes2()
    : ResultPage2(QStringLiteral("FormComRes2"), ReportSide::Urban, UrbanFullReport, UrbanFullReportFigures,
                  UrbanFullReportFrequencies)
{
}

ResultPage3* TFormComRes2::nextPage() const
{
    return FormComRes3;
}
