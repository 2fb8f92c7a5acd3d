// TFormImpBenfR: the print dialog of the rural building-cost quantification results (three pages).
#pragma once
#include "common/ReportPrintDialog.h"

class TFormImpBenfR : public ReportPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpBenfR(printing::Report report = {});
};
