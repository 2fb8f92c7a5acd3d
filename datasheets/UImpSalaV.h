// TFormImpBSalaV: the print dialog of the office-room subject sheet.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpBSalaV : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpBSalaV(printing::Report report = {});
};
