// TFormBGalpao: the warehouse sample sheet ("Formulário de Galpão - Amostra").
#pragma once
#include "datasheets/PropertyDataSheet.h"

class TFormBGalpao : public PropertyDataSheet {
    Q_OBJECT
public:
    TFormBGalpao();
};
