// The input form of the rural full report of the market-comparison method: the urban form's
// code built from a descriptor of its own (areas in hectares, a shorter identification block,
// rural factor names, a limit table that only "Restaurar Padrões" applies).
#pragma once
#include "comparison/ComparisonInputForm.h"

class TFormComparativo1R : public ComparisonInputForm {
    Q_OBJECT
public:
    TFormComparativo1R();
};

// The form while it is open; the rural comparison menu creates and frees it.
extern TFormComparativo1R* FormComparativo1R;

// What the rural full report's input form is made of.
ComparisonInputDescriptor RuralFullReportInput();
