// TFormImpBGalpaoV: the print dialog of the warehouse subject sheet.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpBGalpaoV : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpBGalpaoV(printing::Report report = {});
};
