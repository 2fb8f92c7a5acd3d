// The urban improvements menu: the evolutive method (total value or land value) and the
// building-cost quantification (improvements list or buildings).
#pragma once
#include "app/ModuleMenu.h"

class TFormPrincipalBF : public ModuleMenu {
    Q_OBJECT
public:
    TFormPrincipalBF();
};

extern TFormPrincipalBF* FormPrincipalBF;
