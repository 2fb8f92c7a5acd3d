/*
 * Opens the lot sample print dialog with the BLote member and the moved report.
 */
#include "datasheets/UImpLote.h"

TFormImpBLote::TFormImpBLote(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::BLote), std::move(report))
{
}
