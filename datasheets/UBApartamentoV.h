// TFormBApartamentoV: the apartment subject sheet ("Formulário de Apartamento - Avaliando").
#pragma once
#include "datasheets/PropertyDataSheet.h"

class TFormBApartamentoV : public PropertyDataSheet {
    Q_OBJECT
public:
    TFormBApartamentoV();
};
