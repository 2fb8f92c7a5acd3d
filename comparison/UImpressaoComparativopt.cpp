/*
 * Hands the shared print dialog its Comparativopt member and the moved report.
 */
#include "comparison/UImpressaoComparativopt.h"

TFormImpComparativopt::TFormImpComparativopt(printing::Report report)
    : ReportPrintDialog(reportPrintMember(ReportPrintKind::Comparativopt), std::move(report))
{
}
