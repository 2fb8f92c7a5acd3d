// TFormICustoRes: the result page of the evolutive land-value method: the twelve values, the six
// shares of the total value with their bars, the market-update factor and the final land value
// in words. A start-up form.
#pragma once
#include "cost/CostResultPage.h"

class TFormICustoRes : public CostResultPage {
    Q_OBJECT
public:
    TFormICustoRes();
};

extern TFormICustoRes* FormICustoRes;

CostPageDescriptor LandValuePage();
