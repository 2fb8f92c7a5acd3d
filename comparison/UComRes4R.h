// The price-estimate chart page of the rural full report: values per hectare, laid out a
// little tighter than the urban page.
#pragma once
#include "comparison/PriceEstimateChartPage.h"

class TFormComRes4R final : public PriceEstimateChartPage {
    Q_OBJECT
public:
    TFormComRes4R();
};

extern TFormComRes4R* FormComRes4R;
