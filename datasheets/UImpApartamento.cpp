/*
 * Opens the apartment sample print dialog with the BApartamento member and the moved report.
 */
#include "datasheets/UImpApartamento.h"

TFormImpBApartamento::TFormImpBApartamento(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::BApartamento), std::move(report))
{
}
