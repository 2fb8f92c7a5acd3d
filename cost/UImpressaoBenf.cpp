/*
 * Passes the Benf print member and the moved report to ReportPrintDialog.
 */
#include "cost/UImpressaoBenf.h"

TFormImpBenf::TFormImpBenf(printing::Report report)
    : ReportPrintDialog(reportPrintMember(ReportPrintKind::Benf), std::move(report))
{
}
