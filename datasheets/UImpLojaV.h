// TFormImpBLojaV: the print dialog of the shop subject sheet.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpBLojaV : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpBLojaV(printing::Report report = {});
};
