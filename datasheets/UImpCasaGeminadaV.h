// TFormImpBCasaGeminadaV: the print dialog of the semi-detached-house subject sheet.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpBCasaGeminadaV : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpBCasaGeminadaV(printing::Report report = {});
};
