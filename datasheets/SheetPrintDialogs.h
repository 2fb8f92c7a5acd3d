// The print dialog of each data sheet, by its member of the sheet print dialogs.
#pragma once
#include "common/SheetPrintDialog.h"

#include <memory>

// A new dialog of the sheet member kind (TFormImpBGalpao for BGalpao ...) printing report.
std::unique_ptr<SheetPrintDialog> createSheetPrintDialog(SheetPrintKind kind, printing::Report report);
