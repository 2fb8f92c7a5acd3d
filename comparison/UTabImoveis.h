// "Tabelas de Apoio" of the urban comparisons: read-only reference tables of useful life,
// topography, soil, equivalent-area weights, public improvements, values per m2 and easements.
#pragma once
#include "common/ReferenceTableForm.h"

class TFormTabImov : public ReferenceTableForm {
    Q_OBJECT
public:
    TFormTabImov();
};

// The form while it is open (created, shown and freed by its opener).
extern TFormTabImov* FormTabImov;
