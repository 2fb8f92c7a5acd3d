// The dispersion chart page of the urban technical opinion, with sample buttons for its 3 to
// 15 samples.
#pragma once
#include "comparison/DispersionChartPage.h"

class TFormComRes5pt final : public DispersionChartPage {
    Q_OBJECT
public:
    TFormComRes5pt();
};

extern TFormComRes5pt* FormComRes5pt;
