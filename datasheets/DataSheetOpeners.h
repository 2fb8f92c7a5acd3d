// How each property data sheet is opened: created, shown modally over the caller and freed when
// it closes; nothing is handed in or read back. Every menu item and button that opens a data
// sheet goes through here.
#pragma once
#include "datasheets/SheetType.h"

// Opens a fresh sheet and returns when it has closed.
void OpenDataSheet(sheets::SheetType type, sheets::SheetRole role);
