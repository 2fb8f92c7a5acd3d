// Result page 2 of the urban full report.
#pragma once
#include "comparison/ResultPage2.h"

class TFormComRes2 final : public ResultPage2 {
    Q_OBJECT
public:
    TFormComRes2();

protected:
    ResultPage3* nextPage() const override;
};

// The class counts of the urban report, left by this page for the histogram.
extern Statistics::ClassFrequencies UrbanFullReportFrequencies;

extern TFormComRes2* FormComRes2;
