// TFormBGalpaoV: the warehouse subject sheet ("Formulário de Galpão - Avaliando").
#pragma once
#include "datasheets/PropertyDataSheet.h"

class TFormBGalpaoV : public PropertyDataSheet {
    Q_OBJECT
public:
    TFormBGalpaoV();
};
