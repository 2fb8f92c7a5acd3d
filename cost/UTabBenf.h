// "Tabelas de Apoio" of the urban cost forms and the urban improvements list: read-only tables of
// values per m2, easements, equivalent-area weights, useful life and the distribution of the
// services of a building's construction.
#pragma once
#include "common/ReferenceTableForm.h"

class TFormTabBenf : public ReferenceTableForm {
    Q_OBJECT
public:
    TFormTabBenf();
};

// The form while it is open (created, shown and freed by its opener).
extern TFormTabBenf* FormTabBenf;

// Creates the tables, shows them modally and frees them.
void OpenFormTabBenf();
