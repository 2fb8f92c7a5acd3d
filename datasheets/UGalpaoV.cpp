/*
 * Constructs the warehouse subject sheet: a PropertyDataSheet of type Galpao, Subject role.
 */
#include "datasheets/UGalpaoV.h"

TFormBGalpaoV::TFormBGalpaoV() : PropertyDataSheet(sheets::SheetType::Galpao, sheets::SheetRole::Subject)
{
}
