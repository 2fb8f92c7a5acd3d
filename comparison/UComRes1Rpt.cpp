/*
 * Page 1 of the rural opinion: OpinionPage1 on RuralOpinion and its figures, leading to
 * FormComRes3Rpt.
 */
#include "comparison/UComRes1Rpt.h"

#include "comparison/UComRes3Rpt.h"

TFormComRes1Rpt* FormComRes1Rpt = nullptr;

TFormComRes1Rpt::TFormComRes1Rpt()
    : OpinionPage1(QStringLiteral("FormComRes1Rpt"), ReportSide::Rural, RuralOpinion, RuralOpinionFigures)
{
}

OpinionPage2* TFormComRes1Rpt::nextPage() const
{
    return FormComRes3Rpt;
}
