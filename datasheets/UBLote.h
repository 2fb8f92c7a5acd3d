// TFormBLote: the lot sample sheet ("Formulário de Lote - Amostra").
#pragma once
#include "datasheets/PropertyDataSheet.h"

class TFormBLote : public PropertyDataSheet {
    Q_OBJECT
public:
    TFormBLote();
};
