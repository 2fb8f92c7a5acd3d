// TFormBDCasaGeminadaV: the semi-detached-house subject sheet ("Formulário de Casa Geminada - Avaliando").
#pragma once
#include "datasheets/PropertyDataSheet.h"

class TFormBDCasaGeminadaV : public PropertyDataSheet {
    Q_OBJECT
public:
    TFormBDCasaGeminadaV();
};
