// TFormImpBGleba: the print dialog of the tract sample sheet.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpBGleba : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpBGleba(printing::Report report = {});
};
