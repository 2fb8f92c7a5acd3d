/*
 * Constructs the warehouse sample sheet: a PropertyDataSheet of type Galpao, Sample role.
 */
#include "datasheets/UGalpao.h"

TFormBGalpao::TFormBGalpao() : PropertyDataSheet(sheets::SheetType::Galpao, sheets::SheetRole::Sample)
{
}
