// The price-estimate chart page of the urban full report (page 4): the model of its family.
#pragma once
#include "comparison/PriceEstimateChartPage.h"

class TFormComRes4 final : public PriceEstimateChartPage {
    Q_OBJECT
public:
    TFormComRes4();
};

extern TFormComRes4* FormComRes4;
