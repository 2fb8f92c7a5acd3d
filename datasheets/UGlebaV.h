// TFormBGlebaV: the tract subject sheet ("Formulário de Gleba Urbanizável - Avaliando").
#pragma once
#include "datasheets/PropertyDataSheet.h"

class TFormBGlebaV : public PropertyDataSheet {
    Q_OBJECT
public:
    TFormBGlebaV();
};
