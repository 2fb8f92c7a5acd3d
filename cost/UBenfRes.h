// TFormBenfRes: the result page of the urban building-cost quantification: eight values, the
// final cost of the buildings with its words at once, and its four shares with their bars. A
// start-up form.
#pragma once
#include "cost/CostResultPage.h"

class TFormBenfRes : public CostResultPage {
    Q_OBJECT
public:
    TFormBenfRes();
};

extern TFormBenfRes* FormBenfRes;

CostPageDescriptor UrbanBuildingCostPage();
