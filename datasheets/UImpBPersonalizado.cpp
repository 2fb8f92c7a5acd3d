/*
 * Opens the custom sample print dialog with the BPersonalizado member and the moved report.
 */
#include "datasheets/UImpBPersonalizado.h"

TFormImpBPersonalizado::TFormImpBPersonalizado(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::BPersonalizado), std::move(report))
{
}
