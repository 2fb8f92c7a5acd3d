// TFormBLoja: the shop sample sheet ("Formulário de Loja - Amostra").
#pragma once
#include "datasheets/PropertyDataSheet.h"

class TFormBLoja : public PropertyDataSheet {
    Q_OBJECT
public:
    TFormBLoja();
};
