// The input form of the rural technical opinion ("PTAM") of the market-comparison method.
#pragma once
#include "comparison/ComparisonInputForm.h"

class TFormComparativo1Rpt : public ComparisonInputForm {
    Q_OBJECT
public:
    TFormComparativo1Rpt();
};

// The form while it is open; the rural comparison menu creates and frees it.
extern TFormComparativo1Rpt* FormComparativo1Rpt;

// What the rural technical opinion's input form is made of.
ComparisonInputDescriptor RuralOpinionInput();
