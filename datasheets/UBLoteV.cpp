/*
 * Constructs the lot subject sheet: a PropertyDataSheet of type Lote in the Subject role.
 */
#include "datasheets/UBLoteV.h"

TFormBLoteV::TFormBLoteV() : PropertyDataSheet(sheets::SheetType::Lote, sheets::SheetRole::Subject)
{
}
