// TFormImpBGlebaV: the print dialog of the tract subject sheet.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpBGlebaV : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpBGlebaV(printing::Report report = {});
};
