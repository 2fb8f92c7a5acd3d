// TFormImpComparativoR: the rural full report's print dialog, opened by its result page 3.
#pragma once
#include "common/ReportPrintDialog.h"

class TFormImpComparativoR : public ReportPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpComparativoR(printing::Report report = {});
};
