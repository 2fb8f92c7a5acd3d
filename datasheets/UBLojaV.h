// TFormBLojaV: the shop subject sheet ("Formulário de Loja - Avaliando").
#pragma once
#include "datasheets/PropertyDataSheet.h"

class TFormBLojaV : public PropertyDataSheet {
    Q_OBJECT
public:
    TFormBLojaV();
};
