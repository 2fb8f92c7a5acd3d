// Result page 3 of the rural full report.
#pragma once
#include "comparison/ResultPage3.h"

class TFormComRes3R final : public ResultPage3 {
    Q_OBJECT
public:
    TFormComRes3R();

    // The arbitrated unit value, as the rural page names it.
    QLineEdit* const Ed6a1;

protected:
    void openPrintDialog() override;
    void showPriceChart() override;
    void showDispersionChart() override;
    void openSupportCalculators() override;
    void showSupportMenu() override;
};

extern TFormComRes3R* FormComRes3R;
