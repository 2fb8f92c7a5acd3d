/*
 * Opens the lot subject print dialog with the BLoteV member and the moved report.
 */
#include "datasheets/UImpLoteV.h"

TFormImpBLoteV::TFormImpBLoteV(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::BLoteV), std::move(report))
{
}
