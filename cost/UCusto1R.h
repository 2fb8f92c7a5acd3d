// The rural improvements cost list: the urban list's class with the rural improvements, the unit
// "ha", its own menu and its own kind of stored work.
#pragma once
#include "cost/ImprovementsCostList.h"

class TFormCusto1R : public ImprovementsCostList {
    Q_OBJECT
public:
    TFormCusto1R();
};

// The list while it is open; the rural improvements menu creates and frees it.
extern TFormCusto1R* FormCusto1R;

// What the rural list is made of.
ImprovementsCostDescriptor RuralImprovementsList();

// Creates the list, shows it modally and frees it.
void OpenFormCusto1R();
