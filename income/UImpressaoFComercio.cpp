/*
 * Goodwill print dialog: SheetPrintDialog set up by its FComercio member.
 */
#include "income/UImpressaoFComercio.h"

TFormImpFComercio::TFormImpFComercio(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::FComercio), std::move(report))
{
}
