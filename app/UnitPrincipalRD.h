// The income menu: rental value, tax value, goodwill, key money and special cases.
#pragma once
#include "app/ModuleMenu.h"

class TFormPrincipalRD : public ModuleMenu {
    Q_OBJECT
public:
    TFormPrincipalRD();
};

extern TFormPrincipalRD* FormPrincipalRD;
