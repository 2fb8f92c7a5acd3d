/*
 * Opens the tract subject print dialog with the BGlebaV member and the moved report.
 */
#include "datasheets/UImpGlebaV.h"

TFormImpBGlebaV::TFormImpBGlebaV(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::BGlebaV), std::move(report))
{
}
