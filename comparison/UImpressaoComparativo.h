// TFormImpComparativo: the urban full report's print dialog, opened by its result page 3.
#pragma once
#include "common/ReportPrintDialog.h"

class TFormImpComparativo : public ReportPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpComparativo(printing::Report report = {});
};
