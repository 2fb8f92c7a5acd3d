// TFormImpBApartamento: the print dialog of the apartment sample sheet.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpBApartamento : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpBApartamento(printing::Report report = {});
};
