/*
 * Tax value print dialog: SheetPrintDialog set up by its VVenal member.
 */
#include "income/UImpressaoVVenal.h"

TFormImpVVenal::TFormImpVVenal(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::VVenal), std::move(report))
{
}
