// TFormImpBLoteV: the print dialog of the lot subject sheet.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpBLoteV : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpBLoteV(printing::Report report = {});
};
