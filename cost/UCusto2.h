// The urban improvements cost list: up to 25 ancillary improvements of an urban property valued
// row by row, their total in figures and in words.
#pragma once
#include "cost/ImprovementsCostList.h"

class TFormCusto2 : public ImprovementsCostList {
    Q_OBJECT
public:
    TFormCusto2();
};

// The list while it is open; the urban improvements menu creates and frees it.
extern TFormCusto2* FormCusto2;

// What the urban list is made of.
ImprovementsCostDescriptor UrbanImprovementsList();

// Creates the list, shows it modally and frees it.
void OpenFormCusto2();
