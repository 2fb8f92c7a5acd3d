// The hours timesheet's print dialog: one instance, created at start-up and kept until the
// program ends. The timesheet hands it the sheet (setReport) before showing it.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpRelHoras : public SheetPrintDialog {
    Q_OBJECT
public:
    TFormImpRelHoras();
};

extern TFormImpRelHoras* FormImpRelHoras;
