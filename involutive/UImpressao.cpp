/*
 * Passes the shared report print dialog the Ivs print kind and the report.
 */
#include "involutive/UImpressao.h"

TFormImpIvs::TFormImpIvs(printing::Report report)
    : ReportPrintDialog(reportPrintMember(ReportPrintKind::Ivs), std::move(report))
{
}
