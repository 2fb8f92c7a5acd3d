// TFormImpVVenal: the print dialog of the tax value, laid out as the rental value's.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpVVenal : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpVVenal(printing::Report report = {});
};
