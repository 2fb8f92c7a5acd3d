/*
 * Constructs the semi-detached-house sample sheet: type CasaGeminada, Sample role.
 */
#include "datasheets/UDCasaGem.h"

TFormBDCasaGeminada::TFormBDCasaGeminada() : PropertyDataSheet(sheets::SheetType::CasaGeminada, sheets::SheetRole::Sample)
{
}
