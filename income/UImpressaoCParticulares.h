// TFormImpCParticulares: the print dialog of the special businesses, laid out as the rental
// value's with the check box "Relatório".
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpCParticulares : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpCParticulares(printing::Report report = {});
};
