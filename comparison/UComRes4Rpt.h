// The price-estimate chart page of the rural technical opinion: values per hectare.
#pragma once
#include "comparison/PriceEstimateChartPage.h"

class TFormComRes4Rpt final : public PriceEstimateChartPage {
    Q_OBJECT
public:
    TFormComRes4Rpt();
};

extern TFormComRes4Rpt* FormComRes4Rpt;
