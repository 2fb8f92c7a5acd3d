// TFormImpFComercio: the print dialog of the goodwill, laid out as the rental value's.
#pragma once
#include "common/SheetPrintDialog.h"

class TFormImpFComercio : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpFComercio(printing::Report report = {});
};
