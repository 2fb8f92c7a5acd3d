/*
 * Opens the warehouse subject print dialog with the BGalpaoV member and the moved report.
 */
#include "datasheets/UImpGalpaoV.h"

TFormImpBGalpaoV::TFormImpBGalpaoV(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::BGalpaoV), std::move(report))
{
}
