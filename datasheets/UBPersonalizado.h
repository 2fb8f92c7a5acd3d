// TFormBPersonalizado: the custom sample sheet ("Formulário Personalizado - Amostra").
#pragma once
#include "datasheets/CustomDataSheet.h"

class TFormBPersonalizado : public CustomDataSheet {
    Q_OBJECT
public:
    TFormBPersonalizado();
};
