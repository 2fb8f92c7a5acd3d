/*
 * Passes the shared report print dialog the Ivc print kind and the report.
 */
#include "involutive/UImpressaoIvc.h"

TFormImpIvc::TFormImpIvc(printing::Report report)
    : ReportPrintDialog(reportPrintMember(ReportPrintKind::Ivc), std::move(report))
{
}
