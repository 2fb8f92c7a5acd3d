/*
 * Shop data sheet in its sample role, built by PropertyDataSheet.
 */
#include "datasheets/UBLoja.h"

TFormBLoja::TFormBLoja() : PropertyDataSheet(sheets::SheetType::Loja, sheets::SheetRole::Sample)
{
}
