/*
 * Opens the semi-detached-house sample print dialog with the BCasaGeminada member and the report.
 */
#include "datasheets/UImpCasaGeminada.h"

TFormImpBCasaGeminada::TFormImpBCasaGeminada(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::BCasaGeminada), std::move(report))
{
}
