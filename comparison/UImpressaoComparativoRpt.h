// TFormImpComparativoRpt: the rural technical opinion's print dialog (six pages).
#pragma once
#include "common/ReportPrintDialog.h"

class TFormImpComparativoRpt : public ReportPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpComparativoRpt(printing::Report report = {});
};
