/*
 * Constructs the lot sample sheet: a PropertyDataSheet of type Lote in the Sample role.
 */
#include "datasheets/UBLote.h"

TFormBLote::TFormBLote() : PropertyDataSheet(sheets::SheetType::Lote, sheets::SheetRole::Sample)
{
}
