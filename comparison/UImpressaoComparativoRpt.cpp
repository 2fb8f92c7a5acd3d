/*
 * Hands the shared print dialog its ComparativoRpt member and the moved report.
 */
#include "comparison/UImpressaoComparativoRpt.h"

TFormImpComparativoRpt::TFormImpComparativoRpt(printing::Report report)
    : ReportPrintDialog(reportPrintMember(ReportPrintKind::ComparativoRpt), std::move(report))
{
}
