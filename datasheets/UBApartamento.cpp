/*
 * Apartment data sheet in its sample role, built by PropertyDataSheet.
 */
#include "datasheets/UBApartamento.h"

TFormBApartamento::TFormBApartamento() : PropertyDataSheet(sheets::SheetType::Apartamento, sheets::SheetRole::Sample)
{
}
