// TFormImpBApartamentoV: the print dialog of the apartment subject sheet.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpBApartamentoV : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpBApartamentoV(printing::Report report = {});
};
