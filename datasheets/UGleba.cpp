/*
 * Constructs the tract sample sheet: a PropertyDataSheet of type Gleba, Sample role.
 */
#include "datasheets/UGleba.h"

TFormBGleba::TFormBGleba() : PropertyDataSheet(sheets::SheetType::Gleba, sheets::SheetRole::Sample)
{
}
