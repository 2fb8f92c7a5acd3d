// The cash book's print dialog: one instance, created at start-up and kept until the program
// ends. The cash book hands it the sheet (setReport) before showing it.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpCaixa : public SheetPrintDialog {
    Q_OBJECT
public:
    TFormImpCaixa();
};

extern TFormImpCaixa* FormImpCaixa;
