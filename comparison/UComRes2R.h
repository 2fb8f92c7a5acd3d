// Result page 2 of the rural full report.
#pragma once
#include "comparison/ResultPage2.h"

class TFormComRes2R final : public ResultPage2 {
    Q_OBJECT
public:
    TFormComRes2R();

protected:
    ResultPage3* nextPage() const override;
};

// The class counts of the rural report, left by this page for the histogram.
extern Statistics::ClassFrequencies RuralFullReportFrequencies;

extern TFormComRes2R* FormComRes2R;
