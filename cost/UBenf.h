// TFormBenf: the building-cost quantification form, urban: the building data of the evolutive
// forms without any land, giving the depreciated cost of the buildings alone. The urban
// improvements menu opens it.
#pragma once
#include "cost/CostMethodForm.h"

class TFormBenf : public CostMethodForm {
    Q_OBJECT
public:
    TFormBenf();
};

// The form while it is open; the urban improvements menu creates and frees it.
extern TFormBenf* FormBenf;

// The last complete calculation of the urban quantification form, read by its result page.
extern CubCost::ResultadoBenf BenfResult;

// What both quantification forms, urban and rural, share: no land (hidden inputs holding "0"),
// their tool bar and hints, the state leading to the construction period.
CostFormDescriptor BuildingCostForm();
// What the urban quantification form is made of.
CostFormDescriptor UrbanBuildingCostForm();
