/*
 * Passes the Custo1R sheet member and the moved report to SheetPrintDialog.
 */
#include "cost/UImpressaoCusto1R.h"

TFormImpCusto1R::TFormImpCusto1R(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::Custo1R), std::move(report))
{
}
