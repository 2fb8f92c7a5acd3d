// The tax value form: the value of the property from its monthly rent and a monthly income
// rate.
#pragma once
#include "income/IncomeForm.h"

class TFormVenal : public IncomeForm {
    Q_OBJECT
public:
    TFormVenal();
};
