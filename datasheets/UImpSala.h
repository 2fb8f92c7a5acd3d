// TFormImpBSala: the print dialog of the office-room sample sheet.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpBSala : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpBSala(printing::Report report = {});
};
