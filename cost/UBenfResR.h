// TFormBenfResR: the result page of the rural building-cost quantification, the urban page's twin
// with its own caption and final-value caption, the buttons under the chart and a legend on its
// own background. A start-up form.
#pragma once
#include "cost/CostResultPage.h"

class TFormBenfResR : public CostResultPage {
    Q_OBJECT
public:
    TFormBenfResR();
};

extern TFormBenfResR* FormBenfResR;

CostPageDescriptor RuralBuildingCostPage();
