// TFormBApartamento: the apartment sample sheet ("Formulário de Apartamento - Amostra").
#pragma once
#include "datasheets/PropertyDataSheet.h"

class TFormBApartamento : public PropertyDataSheet {
    Q_OBJECT
public:
    TFormBApartamento();
};
