// Result page 1 of the urban full report.
#pragma once
#include "comparison/ResultPage1.h"

class TFormComRes1 final : public ResultPage1 {
    Q_OBJECT
public:
    TFormComRes1();

protected:
    ResultPage2* nextPage() const override;
};

// The figures of the urban sample group, worked out by this page for the pages after it.
extern Statistics::SampleGroupFigures UrbanFullReportFigures;

extern TFormComRes1* FormComRes1;
