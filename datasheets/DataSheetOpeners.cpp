/*
 * Maps a property type and a role to the sheet class that opens it. The map is a table of function
 * pointers, each one an instance of a single template that hands its class to createShowFree. The
 * type's integer value indexes the table's rows directly, so the rows must follow the order of
 * SheetType.
 */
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

using sheets::SheetRole;
using sheets::SheetType;

using Opener = void (*)();

template <class Sheet>
void open()
{
    platform::createShowFree<Sheet>();
}

// One row per property type, in the order of SheetType: the sample sheet, then the subject sheet.
const Opener Openers[sheets::SheetTypeCount][2] = {
    {open<TFormBGalpao>, open<TFormBGalpaoV>},
    {open<TFormBLote>, open<TFormBLoteV>},
    {open<TFormBApartamento>, open<TFormBApartamentoV>},
    {open<TFormBCasaIsol>, open<TFormBCasaIsolV>},
    {open<TFormBGleba>, open<TFormBGlebaV>},
    {open<TFormBLoja>, open<TFormBLojaV>},
    {open<TFormBDCasaGeminada>, open<TFormBDCasaGeminadaV>},
    {open<TFormBDSala>, open<TFormBDSalaV>},
    {open<TFormBPersonalizado>, open<TFormBPersonalizadoV>},
};

} // namespace

void OpenDataSheet(SheetType type, SheetRole role)
{
    // The type's value must lie below SheetTypeCount. Sample takes the first column, and any other
    // role takes the second, the subject sheet.
    Openers[static_cast<int>(type)][role == SheetRole::Sample ? 0 : 1]();
}
