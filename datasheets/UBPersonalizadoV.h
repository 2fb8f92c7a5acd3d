// TFormBPersonalizadoV: the custom subject sheet ("Formulário Personalizado - Avaliando").
#pragma once
#include "datasheets/CustomDataSheet.h"

class TFormBPersonalizadoV : public CustomDataSheet {
    Q_OBJECT
public:
    TFormBPersonalizadoV();
};
