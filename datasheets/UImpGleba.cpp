/*
 * Opens the tract sample print dialog with the BGleba member and the moved report.
 */
#include "datasheets/UImpGleba.h"

TFormImpBGleba::TFormImpBGleba(printing::Report report)
    : SheetPrintDialog(sheetPrintMember(SheetPrintKind::BGleba), std::move(report))
{
}
