// The goodwill form: location and clientele valued from the net profit and the interest
// rate of the three years before the valuation date.
#pragma once
#include "income/IncomeForm.h"

class TFormFComercio : public IncomeForm {
    Q_OBJECT
public:
    TFormFComercio();
};
