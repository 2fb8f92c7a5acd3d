/*
 * Passes the ICusto print member and the moved report to ReportPrintDialog.
 */
#include "cost/UImpressaoICusto.h"

TFormImpICusto::TFormImpICusto(printing::Report report)
    : ReportPrintDialog(reportPrintMember(ReportPrintKind::ICusto), std::move(report))
{
}
