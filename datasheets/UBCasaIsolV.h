// TFormBCasaIsolV: the detached-house subject sheet ("Formulário de Casa Isolada - Avaliando").
#pragma once
#include "datasheets/PropertyDataSheet.h"

class TFormBCasaIsolV : public PropertyDataSheet {
    Q_OBJECT
public:
    TFormBCasaIsolV();
};
