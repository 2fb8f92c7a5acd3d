/*
 * Opens the warehouse sample print dialog with the BGalpao member and the moved report.
 */
#include "datasheets/UImpGalpao.h"

TFormImpBGalpao::TFormImpBGalpao(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::BGalpao), std::move(report))
{
}
