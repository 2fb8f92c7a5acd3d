// TFormBenfR: the building-cost quantification form, rural: the urban form's calculation under
// rural headings, identification and cost items, with the rows in use painted money green. The
// rural improvements menu opens it.
#pragma once
#include "cost/CostMethodForm.h"

class TFormBenfR : public CostMethodForm {
    Q_OBJECT
public:
    TFormBenfR();
};

// The form while it is open; the rural improvements menu creates and frees it.
extern TFormBenfR* FormBenfR;

// The last complete calculation of the rural quantification form, read by its result page.
extern CubCost::ResultadoBenf BenfRResult;

// What the rural quantification form is made of.
CostFormDescriptor RuralBuildingCostForm();
