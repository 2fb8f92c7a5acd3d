#include "datasheets/DataSheetOpeners.h"

namespace {

using Opener = void (*)();

// One row per property type, in the order of PropertyType: the sample sheet, then the subject
// sheet. An empty entry is a sheet not yet in the program; what opens it does nothing.
const Opener Openers[PropertyTypeCount][2] = {
    {nullptr, nullptr}, // TFormBApartamento, TFormBApartamentoV
    {nullptr, nullptr}, // TFormBDCasaGeminada, TFormBDCasaGeminadaV
    {nullptr, nullptr}, // TFormBCasaIsol, TFormBCasaIsolV
    {nullptr, nullptr}, // TFormBGalpao, TFormBGalpaoV
    {nullptr, nullptr}, // TFormBGleba, TFormBGlebaV
    {nullptr, nullptr}, // TFormBLoja, TFormBLojaV
    {nullptr, nullptr}, // TFormBLote, TFormBLoteV
    {nullptr, nullptr}, // TFormBDSala, TFormBDSalaV
    {nullptr, nullptr}, // TFormBPersonalizado, TFormBPersonalizadoV
};

Opener openerOf(PropertyType type, SheetRole role)
{
    return Openers[static_cast<int>(type)][role == SheetRole::Sample ? 0 : 1];
}

} // namespace

bool HasDataSheet(PropertyType type, SheetRole role)
{
    return openerOf(type, role) != nullptr;
}

void OpenDataSheet(PropertyType type, SheetRole role)
{
    if (const Opener open = openerOf(type, role))
        open();
}
