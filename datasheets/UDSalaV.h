// TFormBDSalaV: the office-room subject sheet ("Formulário de Sala - Avaliando").
#pragma once
#include "datasheets/PropertyDataSheet.h"

class TFormBDSalaV : public PropertyDataSheet {
    Q_OBJECT
public:
    TFormBDSalaV();
};
