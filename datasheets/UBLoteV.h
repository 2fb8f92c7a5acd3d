// TFormBLoteV: the lot subject sheet ("Formulário de Lote - Avaliando").
#pragma once
#include "datasheets/PropertyDataSheet.h"

class TFormBLoteV : public PropertyDataSheet {
    Q_OBJECT
public:
    TFormBLoteV();
};
