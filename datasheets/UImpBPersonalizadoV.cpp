/*
 * Opens the custom subject print dialog with the BPersonalizadoV member and the moved report.
 */
#include "datasheets/UImpBPersonalizadoV.h"

TFormImpBPersonalizadoV::TFormImpBPersonalizadoV(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::BPersonalizadoV), std::move(report))
{
}
