// TFormBCasaIsol: the detached-house sample sheet ("Formulário de Casa Isolada - Amostra").
#pragma once
#include "datasheets/PropertyDataSheet.h"

class TFormBCasaIsol : public PropertyDataSheet {
    Q_OBJECT
public:
    TFormBCasaIsol();
};
