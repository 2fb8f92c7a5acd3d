// The urban comparison menu: the full report ("Laudo") or the technical opinion ("PTAM").
#pragma once
#include "app/ModuleMenu.h"

class TFormPrincipalCP : public ModuleMenu {
    Q_OBJECT
public:
    TFormPrincipalCP();
};

extern TFormPrincipalCP* FormPrincipalCP;
