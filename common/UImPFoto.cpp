/*
 * Print dialog configured with the photo annex's kind of sheet print.
 */
#include "common/UImPFoto.h"

TFormImpFoto::TFormImpFoto(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::Foto), std::move(report))
{
}
