/*
 * Opens the apartment subject print dialog with the BApartamentoV member and the moved report.
 */
#include "datasheets/UImpApartamentoV.h"

TFormImpBApartamentoV::TFormImpBApartamentoV(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::BApartamentoV), std::move(report))
{
}
