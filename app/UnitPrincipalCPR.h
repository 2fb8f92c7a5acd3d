// The rural comparison menu: the full report ("Laudo") or the technical opinion ("PTAM").
#pragma once
#include "app/ModuleMenu.h"

class TFormPrincipalCPR : public ModuleMenu {
    Q_OBJECT
public:
    TFormPrincipalCPR();
};

extern TFormPrincipalCPR* FormPrincipalCPR;
