// TFormICusto: the evolutive method's land-value form. The appraiser knows the total value of
// the property; the land is what is left of it once the depreciated buildings are taken away,
// less the land's own financing cost over the construction period. The urban improvements menu
// opens it; it has no rural use.
#pragma once
#include "cost/CostMethodForm.h"

class TFormICusto : public CostMethodForm {
    Q_OBJECT
public:
    TFormICusto();
};

// The form while it is open; the urban improvements menu creates and frees it.
extern TFormICusto* FormICusto;

// The last complete calculation of the land-value form, read by its result page.
extern CubCost::ResultadoBenf ICustoResult;

// What the land-value form is made of.
CostFormDescriptor LandValueForm();
