// TFormImpBLote: the print dialog of the lot sample sheet.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpBLote : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpBLote(printing::Report report = {});
};
