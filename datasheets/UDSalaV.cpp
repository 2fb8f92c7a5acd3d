/*
 * Constructs the office-room subject sheet: a PropertyDataSheet of type Sala, Subject role.
 */
#include "datasheets/UDSalaV.h"

TFormBDSalaV::TFormBDSalaV() : PropertyDataSheet(sheets::SheetType::Sala, sheets::SheetRole::Subject)
{
}
