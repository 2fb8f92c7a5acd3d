/*
 * Constructs the office-room sample sheet: a PropertyDataSheet of type Sala, Sample role.
 */
#include "datasheets/UDSala.h"

TFormBDSala::TFormBDSala() : PropertyDataSheet(sheets::SheetType::Sala, sheets::SheetRole::Sample)
{
}
