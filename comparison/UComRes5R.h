// The dispersion chart page of the rural full report: values per hectare, the observed plot
// titled "Vu".
#pragma once
#include "comparison/DispersionChartPage.h"

class TFormComRes5R final : public DispersionChartPage {
    Q_OBJECT
public:
    TFormComRes5R();
};

extern TFormComRes5R* FormComRes5R;
