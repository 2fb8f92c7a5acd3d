// TFormImpBPersonalizado: the print dialog of the custom sample sheet.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpBPersonalizado : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpBPersonalizado(printing::Report report = {});
};
