/*
 * Builds the two data-sheet menus from the one Items table, so both list the same nine property
 * types in the same order. For each entry the role chooses which item name the menu uses, while
 * the caption and the type are shared. Choosing an item calls OpenDataSheet with that entry's type
 * and the menu's role.
 */
#include "comparison/DataSheetMenus.h"

namespace {

using sheets::SheetRole;
using sheets::SheetType;

// One item of both menus.
struct DataSheetMenuItem {
    SheetType type;
    const char* caption;
    const char* sampleItem;  // its name in "Fichas de Amostras"
    const char* subjectItem; // its name in "Fichas Avaliando"
};

// In menu order.
const DataSheetMenuItem Items[sheets::SheetTypeCount] = {
    {SheetType::Apartamento, "Apartamento", "Apartamento1", "Apartamento2"},
    {SheetType::CasaGeminada, "Casa Geminada", "CasaGeminada1", "CasaGeminada2"},
    {SheetType::CasaIsolada, "Casa Isolada", "CasaIsolada1", "CasaIsolada2"},
    {SheetType::Galpao, "Galpão", "Galpo1", "Galpo2"},
    {SheetType::Gleba, "Gleba Urbanizável", "Gleba1", "GlebaUrbanizvela1"},
    {SheetType::Loja, "Loja Comercial", "Loja1", "LojaComercial1"},
    {SheetType::Lote, "Lote", "Lote1", "Lote2"},
    {SheetType::Sala, "Sala Comercial", "Sala1", "SalaComercial1"},
    {SheetType::Personalizado, "PERSONALIZADO", "PERSONALIZADO1", "Personalizado2"},
};

// Names are read as Latin-1 and captions as UTF-8, since captions such as "Galpão" hold accented
// letters. Any role other than Sample takes subjectItem. Each action captures its own type and
// role by value.
MenuEntry sheetMenu(const char* name, const char* caption, SheetRole role)
{
    MenuEntry menu{QString::fromLatin1(name), QString::fromUtf8(caption), {}, {}};
    for (const DataSheetMenuItem& item : Items) {
        const char* itemName = role == SheetRole::Sample ? item.sampleItem : item.subjectItem;
        menu.items.push_back({QString::fromLatin1(itemName), QString::fromUtf8(item.caption),
                              [type = item.type, role] { OpenDataSheet(type, role); }, {}});
    }
    return menu;
}

} // namespace

MenuEntry SampleSheetMenu()
{
    return sheetMenu("Ficha", "Fichas de Amostras", SheetRole::Sample);
}

MenuEntry SubjectSheetMenu()
{
    return sheetMenu("FichasAvaliando1", "Fichas Avaliando", SheetRole::Subject);
}
