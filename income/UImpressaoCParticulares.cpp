/*
 * Special businesses print dialog: SheetPrintDialog set up by its CParticulares member.
 */
#include "income/UImpressaoCParticulares.h"

TFormImpCParticulares::TFormImpCParticulares(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::CParticulares), std::move(report))
{
}
