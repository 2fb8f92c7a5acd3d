// The special businesses form: the monthly rent of a hotel, a car park or a cinema from
// what the business takes in, one case panel per kind of business.
#pragma once
#include "income/IncomeForm.h"

class TFormCParticulares : public IncomeForm {
    Q_OBJECT
public:
    TFormCParticulares();
};
