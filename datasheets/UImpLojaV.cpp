/*
 * Opens the shop subject print dialog with the BLojaV member and the moved report.
 */
#include "datasheets/UImpLojaV.h"

TFormImpBLojaV::TFormImpBLojaV(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::BLojaV), std::move(report))
{
}
