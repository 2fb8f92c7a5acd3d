// The price-estimate chart page of the urban technical opinion: the Po x Ve plot without the
// histogram, with sample buttons for the opinion's 3 to 15 samples.
#pragma once
#include "comparison/PriceEstimateChartPage.h"

class TFormComRes4pt final : public PriceEstimateChartPage {
    Q_OBJECT
public:
    TFormComRes4pt();
};

extern TFormComRes4pt* FormComRes4pt;
