// TFormImpBPersonalizadoV: the print dialog of the custom subject sheet.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpBPersonalizadoV : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpBPersonalizadoV(printing::Report report = {});
};
