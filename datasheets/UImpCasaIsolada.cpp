/*
 * Opens the detached-house sample print dialog with the BCasaIsolada member and the moved report.
 */
#include "datasheets/UImpCasaIsolada.h"

TFormImpBCasaIsolada::TFormImpBCasaIsolada(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::BCasaIsolada), std::move(report))
{
}
