// TFormImpCusto2: the print dialog of the urban improvements list: its signature, the check box "Página 01"
// for the whole list, copies and printer.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpCusto2 : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpCusto2(printing::Report report = {});
};
