/*
 * Rental value print dialog: SheetPrintDialog set up by its VLocativo member.
 */
#include "income/UImpressaoVLocativo.h"

TFormImpVLocativo::TFormImpVLocativo(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::VLocativo), std::move(report))
{
}
