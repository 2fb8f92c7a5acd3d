#include "datasheets/DataSheetOpeners.h"

#include "datasheets/UBApartamento.h"
#include "datasheets/UBApartamentoV.h"
#include "datasheets/UBCasaIsol.h"
#include "datasheets/UBCasaIsolV.h"
#include "datasheets/UBLoja.h"
#include "datasheets/UBLojaV.h"
#include "datasheets/UBLote.h"
#include "datasheets/UBLoteV.h"
#include "datasheets/UBPersonalizado.h"
#include "datasheets/UBPersonalizadoV.h"
#include "datasheets/UDCasaGem.h"
#include "datasheets/UDCasaGemV.h"
#include "datasheets/UDSala.h"
#include "datasheets/UDSalaV.h"
#include "datasheets/UGalpao.h"
#include "datasheets/UGalpaoV.h"
#include "datasheets/UGleba.h"
#include "datasheets/UGlebaV.h"
#include "platform/Form.h"

namespace {

using Opener = void (*)();

template <class Sheet>
void open()
{
    platform::createShowFree<Sheet>();
}

// One row per property type, in the order of PropertyType: the sample sheet, then the subject
// sheet. An empty entry is a sheet not yet in the program; what opens it does nothing.
const Opener Openers[PropertyTypeCount][2] = {
    {open<TFormBApartamento>, open<TFormBApartamentoV>},
    {open<TFormBDCasaGeminada>, open<TFormBDCasaGeminadaV>},
    {open<TFormBCasaIsol>, open<TFormBCasaIsolV>},
    {open<TFormBGalpao>, open<TFormBGalpaoV>},
    {open<TFormBGleba>, open<TFormBGlebaV>},
    {open<TFormBLoja>, open<TFormBLojaV>},
    {open<TFormBLote>, open<TFormBLoteV>},
    {open<TFormBDSala>, open<TFormBDSalaV>},
    {open<TFormBPersonalizado>, open<TFormBPersonalizadoV>},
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
