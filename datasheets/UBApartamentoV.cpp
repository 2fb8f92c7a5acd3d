/*
 * Apartment data sheet in its subject role, built by PropertyDataSheet.
 */
#include "datasheets/UBApartamentoV.h"

TFormBApartamentoV::TFormBApartamentoV() : PropertyDataSheet(sheets::SheetType::Apartamento, sheets::SheetRole::Subject)
{
}
