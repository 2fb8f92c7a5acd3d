/*
 * Constructs the custom sample sheet: a CustomDataSheet given only the Sample role.
 */
#include "datasheets/UBPersonalizado.h"

TFormBPersonalizado::TFormBPersonalizado() : CustomDataSheet(sheets::SheetRole::Sample)
{
}
