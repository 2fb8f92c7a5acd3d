/*
 * Hands the shared print dialog its Comparativo member and the moved report.
 */
#include "comparison/UImpressaoComparativo.h"

TFormImpComparativo::TFormImpComparativo(printing::Report report)
    : ReportPrintDialog(reportPrintMember(ReportPrintKind::Comparativo), std::move(report))
{
}
