/*
 * Constructs the shop subject sheet: a PropertyDataSheet of type Loja in the Subject role.
 */
#include "datasheets/UBLojaV.h"

TFormBLojaV::TFormBLojaV() : PropertyDataSheet(sheets::SheetType::Loja, sheets::SheetRole::Subject)
{
}
