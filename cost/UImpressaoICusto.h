// TFormImpICusto: the print dialog of the evolutive total-value and land-value results (four pages).
#pragma once
#include "common/ReportPrintDialog.h"

class TFormImpICusto : public ReportPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpICusto(printing::Report report = {});
};
