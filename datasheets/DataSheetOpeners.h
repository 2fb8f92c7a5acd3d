// The property data sheets by property type and role, and how each is opened: created, shown
// modally over the caller and freed when it closes; nothing is handed in or read back. Every
// menu item and button that opens a data sheet goes through this table.
#pragma once

enum class PropertyType {
    Apartment,         // "Apartamento"
    SemiDetachedHouse, // "Casa Geminada"
    DetachedHouse,     // "Casa Isolada"
    Warehouse,         // "Galpão"
    Tract,             // "Gleba Urbanizável"
    Shop,              // "Loja Comercial"
    Lot,               // "Lote"
    OfficeRoom,        // "Sala Comercial"
    Custom,            // "PERSONALIZADO": title and characteristics named by the user
};
inline constexpr int PropertyTypeCount = 9;

enum class SheetRole {
    Sample,  // a comparable found in the market ("... - Amostra")
    Subject, // the property under appraisal ("... - Avaliando")
};

// Whether the program has this sheet.
bool HasDataSheet(PropertyType type, SheetRole role);
// Opens a fresh sheet and returns when it has closed; nothing when the program lacks it.
void OpenDataSheet(PropertyType type, SheetRole role);
