// TFormImpBCasaGeminada: the print dialog of the semi-detached-house sample sheet.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpBCasaGeminada : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpBCasaGeminada(printing::Report report = {});
};
