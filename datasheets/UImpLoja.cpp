/*
 * Opens the shop sample print dialog with the BLoja member and the moved report.
 */
#include "datasheets/UImpLoja.h"

TFormImpBLoja::TFormImpBLoja(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::BLoja), std::move(report))
{
}
