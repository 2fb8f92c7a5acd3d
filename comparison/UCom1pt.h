// The input form of the urban technical opinion ("PTAM") of the market-comparison method.
#pragma once
#include "comparison/ComparisonInputForm.h"

class TFormComparativo1pt : public ComparisonInputForm {
    Q_OBJECT
public:
    TFormComparativo1pt();
};

// The form while it is open; the comparison menu creates and frees it.
extern TFormComparativo1pt* FormComparativo1pt;

// What the urban technical opinion's input form is made of.
ComparisonInputDescriptor UrbanOpinionInput();
