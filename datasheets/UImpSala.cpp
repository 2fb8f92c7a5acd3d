/*
 * Opens the office-room sample print dialog with the BSala member and the moved report.
 */
#include "datasheets/UImpSala.h"

TFormImpBSala::TFormImpBSala(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::BSala), std::move(report))
{
}
