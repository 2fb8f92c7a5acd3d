/*
 * Passes the BenfR print member and the moved report to ReportPrintDialog.
 */
#include "cost/UImpressaoBenfR.h"

TFormImpBenfR::TFormImpBenfR(printing::Report report)
    : ReportPrintDialog(reportPrintMember(ReportPrintKind::BenfR), std::move(report))
{
}
