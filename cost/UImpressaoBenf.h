// TFormImpBenf: the print dialog of the building-cost quantification results (three pages).
#pragma once
#include "common/ReportPrintDialog.h"

class TFormImpBenf : public ReportPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpBenf(printing::Report report = {});
};
