#include "comparison/DataSheetMenus.h"

namespace {

// One item of both menus.
struct DataSheetMenuItem {
    PropertyType type;
    const char* caption;
    const char* sampleItem;  // its name in "Fichas de Amostras"
    const char* subjectItem; // its name in "Fichas Avaliando"
};

// In menu order.
const DataSheetMenuItem Items[PropertyTypeCount] = {
    {PropertyType::Apartment, "Apartamento", "Apartamento1", "Apartamento2"},
    {PropertyType::SemiDetachedHouse, "Casa Geminada", "CasaGeminada1", "CasaGeminada2"},
    {PropertyType::DetachedHouse, "Casa Isolada", "CasaIsolada1", "CasaIsolada2"},
    {PropertyType::Warehouse, "Galpão", "Galpo1", "Galpo2"},
    {PropertyType::Tract, "Gleba Urbanizável", "Gleba1", "GlebaUrbanizvela1"},
    {PropertyType::Shop, "Loja Comercial", "Loja1", "LojaComercial1"},
    {PropertyType::Lot, "Lote", "Lote1", "Lote2"},
    {PropertyType::OfficeRoom, "Sala Comercial", "Sala1", "SalaComercial1"},
    {PropertyType::Custom, "PERSONALIZADO", "PERSONALIZADO1", "Personalizado2"},
};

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
