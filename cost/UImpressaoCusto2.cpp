/*
 * Passes the Custo2 sheet member and the moved report to SheetPrintDialog.
 */
#include "cost/UImpressaoCusto2.h"

TFormImpCusto2::TFormImpCusto2(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::Custo2), std::move(report))
{
}
