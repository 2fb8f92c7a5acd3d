/*
 * Constructs the tract subject sheet: a PropertyDataSheet of type Gleba, Subject role.
 */
#include "datasheets/UGlebaV.h"

TFormBGlebaV::TFormBGlebaV() : PropertyDataSheet(sheets::SheetType::Gleba, sheets::SheetRole::Subject)
{
}
