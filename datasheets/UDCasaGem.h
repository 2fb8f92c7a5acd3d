// TFormBDCasaGeminada: the semi-detached-house sample sheet ("Formulário de Casa Geminada - Amostra").
#pragma once
#include "datasheets/PropertyDataSheet.h"

class TFormBDCasaGeminada : public PropertyDataSheet {
    Q_OBJECT
public:
    TFormBDCasaGeminada();
};
