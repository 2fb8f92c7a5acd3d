// TFormImpCusto1R: the print dialog of the rural improvements list, the urban list's dialog with
// "Página 01" first in the tab order.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpCusto1R : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpCusto1R(printing::Report report = {});
};
