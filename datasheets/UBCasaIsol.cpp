/*
 * Detached-house data sheet in its sample role, built by PropertyDataSheet.
 */
#include "datasheets/UBCasaIsol.h"

TFormBCasaIsol::TFormBCasaIsol() : PropertyDataSheet(sheets::SheetType::CasaIsolada, sheets::SheetRole::Sample)
{
}
