// Result page 2 of the urban technical opinion.
#pragma once
#include "comparison/OpinionPage2.h"

// The charts open the global pages 4pt and 5pt modally, while the print dialog and the calculators
// are built anew on each call.
class TFormComRes3pt final : public OpinionPage2 {
    Q_OBJECT
public:
    TFormComRes3pt();

protected:
    const OpinionPage1* firstPage() const override;
    void openPrintDialog() override;
    void showPriceChart() override;
    void showDispersionChart() override;
    void openSupportCalculators() override;
};

// Set to nullptr in UComRes3pt.cpp; it must be assigned before any caller dereferences it.
extern TFormComRes3pt* FormComRes3pt;
