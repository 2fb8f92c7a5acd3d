// The dispersion chart page of the urban full report (page 5): the model of its family.
#pragma once
#include "comparison/DispersionChartPage.h"

class TFormComRes5 final : public DispersionChartPage {
    Q_OBJECT
public:
    TFormComRes5();
};

extern TFormComRes5* FormComRes5;
