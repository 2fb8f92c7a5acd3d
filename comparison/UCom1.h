// The input form of the urban full report of the market-comparison method.
#pragma once
#include "comparison/ComparisonInputForm.h"

class TFormComparativo1 : public ComparisonInputForm {
    Q_OBJECT
public:
    TFormComparativo1();
};

// The form while it is open; the comparison menu creates and frees it.
extern TFormComparativo1* FormComparativo1;

// What the urban full report's input form is made of.
ComparisonInputDescriptor UrbanFullReportInput();
