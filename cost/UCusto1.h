// TFormCusto1: the evolutive method's total-value form, land plus improvements. The urban
// improvements menu opens it as it is; the rural menu first relabels two identification fields
// and gives its cost rows the rural items (SetUpRuralTotalValueForm).
#pragma once
#include "cost/CostMethodForm.h"

class TFormCusto1 : public CostMethodForm {
    Q_OBJECT
public:
    TFormCusto1();
};

// The form while it is open; the improvements menus create and free it.
extern TFormCusto1* FormCusto1;

// The last complete calculation of the total-value form, read by its result page.
extern CubCost::ResultadoBenf Custo1Result;

// What the total-value form is made of.
CostFormDescriptor TotalValueForm();
