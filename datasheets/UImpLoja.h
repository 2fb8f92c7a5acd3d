// TFormImpBLoja: the print dialog of the shop sample sheet.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpBLoja : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpBLoja(printing::Report report = {});
};
