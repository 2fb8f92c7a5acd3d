/*
 * Detached-house data sheet in its subject role, built by PropertyDataSheet.
 */
#include "datasheets/UBCasaIsolV.h"

TFormBCasaIsolV::TFormBCasaIsolV() : PropertyDataSheet(sheets::SheetType::CasaIsolada, sheets::SheetRole::Subject)
{
}
