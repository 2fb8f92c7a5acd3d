/*
 * Opens the detached-house subject print dialog with the BCasaIsoladaV member and the moved
 * report.
 */
#include "datasheets/UImpCasaIsoladaV.h"

TFormImpBCasaIsoladaV::TFormImpBCasaIsoladaV(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::BCasaIsoladaV), std::move(report))
{
}
