// The dispersion chart page of the rural technical opinion: values per hectare, and each
// deviation in per cent of the sample's own value.
#pragma once
#include "comparison/DispersionChartPage.h"

class TFormComRes5Rpt final : public DispersionChartPage {
    Q_OBJECT
public:
    TFormComRes5Rpt();
};

extern TFormComRes5Rpt* FormComRes5Rpt;
