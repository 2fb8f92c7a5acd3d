/*
 * Opens the semi-detached-house subject print dialog with the BCasaGeminadaV member and the
 * report.
 */
#include "datasheets/UImpCasaGeminadaV.h"

TFormImpBCasaGeminadaV::TFormImpBCasaGeminadaV(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::BCasaGeminadaV), std::move(report))
{
}
