// The rental value form: the monthly rent of the property from its tax value and a yearly
// income rate.
#pragma once
#include "income/IncomeForm.h"

class TFormLocativo : public IncomeForm {
    Q_OBJECT
public:
    TFormLocativo();
};
