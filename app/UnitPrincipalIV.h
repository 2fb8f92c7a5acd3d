// The involutive menu, shown from both sides: the complete or the simplified method for a tract
// of land to be developed into lots. The main window sets its heading before every showing.
#pragma once
#include "app/ModuleMenu.h"

class TFormPrincipalIV : public ModuleMenu {
    Q_OBJECT
public:
    TFormPrincipalIV();
};

extern TFormPrincipalIV* FormPrincipalIV;
