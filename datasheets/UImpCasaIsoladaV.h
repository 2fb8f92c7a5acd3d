// TFormImpBCasaIsoladaV: the print dialog of the detached-house subject sheet.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpBCasaIsoladaV : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpBCasaIsoladaV(printing::Report report = {});
};
