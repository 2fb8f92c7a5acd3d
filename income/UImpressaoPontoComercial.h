// TFormImpPontoComercial: the print dialog of the key money, laid out as the rental value's.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpPontoComercial : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpPontoComercial(printing::Report report = {});
};
