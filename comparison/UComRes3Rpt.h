// Result page 2 of the rural technical opinion.
#pragma once
#include "comparison/OpinionPage2.h"

class TFormComRes3Rpt final : public OpinionPage2 {
    Q_OBJECT
public:
    TFormComRes3Rpt();

protected:
    const OpinionPage1* firstPage() const override;
    void openPrintDialog() override;
    void showPriceChart() override;
    void showDispersionChart() override;
    void openSupportCalculators() override;
};

// Global instance pointer; it is declared here and defined in one source file.
extern TFormComRes3Rpt* FormComRes3Rpt;
