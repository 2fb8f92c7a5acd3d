// Result page 1 of the rural full report.
#pragma once
#include "comparison/ResultPage1.h"

class TFormComRes1R final : public ResultPage1 {
    Q_OBJECT
public:
    TFormComRes1R();

protected:
    ResultPage2* nextPage() const override;
};

// The figures of the rural sample group, worked out by this page for the pages after it.
extern Statistics::SampleGroupFigures RuralFullReportFigures;

extern TFormComRes1R* FormComRes1R;
