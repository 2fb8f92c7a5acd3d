// Result page 3 of the urban full report.
#pragma once
#include "comparison/ResultPage3.h"

// The shared ResultPage3 bound to the urban data. Each override opens one urban form: the print
// dialog, the price chart, the dispersion chart, the calculators or the support menu.
class TFormComRes3 final : public ResultPage3 {
    Q_OBJECT
public:
    TFormComRes3();

protected:
    void openPrintDialog() override;
    void showPriceChart() override;
    void showDispersionChart() override;
    void openSupportCalculators() override;
    void showSupportMenu() override;
};

extern TFormComRes3* FormComRes3;
