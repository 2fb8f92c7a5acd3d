/*
 * Constructs the semi-detached-house subject sheet: type CasaGeminada, Subject role.
 */
#include "datasheets/UDCasaGemV.h"

TFormBDCasaGeminadaV::TFormBDCasaGeminadaV() : PropertyDataSheet(sheets::SheetType::CasaGeminada, sheets::SheetRole::Subject)
{
}
