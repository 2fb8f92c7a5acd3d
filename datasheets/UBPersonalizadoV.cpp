/*
 * Constructs the custom subject sheet: a CustomDataSheet given only the Subject role.
 */
#include "datasheets/UBPersonalizadoV.h"

TFormBPersonalizadoV::TFormBPersonalizadoV() : CustomDataSheet(sheets::SheetRole::Subject)
{
}
