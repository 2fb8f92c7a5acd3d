// The rural improvements menu: the rural improvements list, the rural building cost and the
// total-value form set up for rural use.
#pragma once
#include "app/ModuleMenu.h"

class TFormPrincipalBFR : public ModuleMenu {
    Q_OBJECT
public:
    TFormPrincipalBFR();
};

extern TFormPrincipalBFR* FormPrincipalBFR;

// Sets the total-value form up for rural use (its report headed as rural, its support tables the
// rural ones), "Localização:" and
// "Distrito:" in place of the street
// and district labels (Label50, Label53), and the item lists of its 18 item combos (CBox14 to
// CBox31, the 21st spelled Cbox21) replaced, in order, by the rural list of its hidden CBoxApoio.
// Returns false when a control of these is missing.
bool SetUpRuralTotalValueForm(QWidget& totalValueForm);
