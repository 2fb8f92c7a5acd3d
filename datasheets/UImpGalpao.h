// TFormImpBGalpao: the print dialog of the warehouse sample sheet.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpBGalpao : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpBGalpao(printing::Report report = {});
};
