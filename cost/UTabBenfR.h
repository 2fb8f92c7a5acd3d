// "Tabelas de Apoio" of the rural cost forms and the rural improvements list: read-only tables of
// easements, values per m2 and useful life.
#pragma once
#include "common/ReferenceTableForm.h"

class TFormTabBenfR : public ReferenceTableForm {
    Q_OBJECT
public:
    TFormTabBenfR();
};

// The form while it is open (created, shown and freed by its opener).
extern TFormTabBenfR* FormTabBenfR;

// Creates the tables, shows them modally and frees them.
void OpenFormTabBenfR();
