/*
 * Key money print dialog: SheetPrintDialog set up by its PontoComercial member.
 */
#include "income/UImpressaoPontoComercial.h"

TFormImpPontoComercial::TFormImpPontoComercial(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::PontoComercial), std::move(report))
{
}
