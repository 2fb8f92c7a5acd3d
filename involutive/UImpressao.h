// TFormImpIvs: the print dialog of the simplified involutive results (three page boxes).
#pragma once
#include "common/ReportPrintDialog.h"

class TFormImpIvs : public ReportPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpIvs(printing::Report report = {});
};
