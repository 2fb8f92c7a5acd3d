// TFormBDSala: the office-room sample sheet ("Formulário de Sala - Amostra").
#pragma once
#include "datasheets/PropertyDataSheet.h"

class TFormBDSala : public PropertyDataSheet {
    Q_OBJECT
public:
    TFormBDSala();
};
