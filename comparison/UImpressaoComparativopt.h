// TFormImpComparativopt: the urban technical opinion's print dialog (six pages).
#pragma once
#include "common/ReportPrintDialog.h"

class TFormImpComparativopt : public ReportPrintDialog {
    Q_OBJECT
public:
    explicit TFormImpComparativopt(printing::Report report = {});
};
