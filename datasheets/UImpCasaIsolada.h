// TFormImpBCasaIsolada: the print dialog of the detached-house sample sheet.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpBCasaIsolada : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpBCasaIsolada(printing::Report report = {});
};
