// TFormImpVLocativo: the print dialog of the rental value: its signature, the check box "Página 01"
// for the whole report, copies and printer.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpVLocativo : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpVLocativo(printing::Report report = {});
};
