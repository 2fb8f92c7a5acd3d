// TFormImpIvc: the print dialog of the complete involutive results (three page boxes).
#pragma once
#include "common/ReportPrintDialog.h"

class TFormImpIvc : public ReportPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpIvc(printing::Report report = {});
};
