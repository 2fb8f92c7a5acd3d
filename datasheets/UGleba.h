// TFormBGleba: the tract sample sheet ("Formulário de Gleba Urbanizável - Amostra").
#pragma once
#include "datasheets/PropertyDataSheet.h"

class TFormBGleba : public PropertyDataSheet {
    Q_OBJECT
public:
    TFormBGleba();
};
