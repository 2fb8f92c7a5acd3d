/*
 * Page 1 of the urban opinion: OpinionPage1 on UrbanOpinion, leading to FormComRes3pt.
 */
#include "comparison/UComRes1pt.h"

#include "comparison/UComRes3pt.h"

TFormComRes1pt* FormComRes1pt = nullptr;

TFormComRes1pt::TFormComRes1pt()
    : OpinionPage1(QStringLiteral("FormComRes1pt"), ReportSide::Urban, UrbanOpinion, UrbanOpinionFigures)
{
}

OpinionPage2* TFormComRes1pt::nextPage() const
{
    return FormComRes3pt;
}
