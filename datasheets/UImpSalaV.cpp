/*
 * Opens the office-room subject print dialog with the BSalaV member and the moved report.
 */
#include "datasheets/UImpSalaV.h"

TFormImpBSalaV::TFormImpBSalaV(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::BSalaV), std::move(report))
{
}
