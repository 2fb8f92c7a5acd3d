/*
 * Hands the shared print dialog its ComparativoR member and the moved report.
 */
#include "comparison/UImpressaoComparativoR.h"

TFormImpComparativoR::TFormImpComparativoR(printing::Report report)
    : ReportPrintDialog(reportPrintMember(ReportPrintKind::ComparativoR), std::move(report))
{
}
