// The key money form: the present value of the net rents still to come until the lease
// ends.
#pragma once
#include "income/IncomeForm.h"

class TFormPontoComercial : public IncomeForm {
    Q_OBJECT
public:
    TFormPontoComercial();
};
