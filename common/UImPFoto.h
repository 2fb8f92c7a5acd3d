// TFormImpFoto: the photo annex's print dialog, also opened by the petition letters with their
// own pages.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpFoto : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpFoto(printing::Report report = {});
};
