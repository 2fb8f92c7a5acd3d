// The property data sheets ("fichas"): one sheet for each property type, in two roles. Every
// part of the program names a sheet by these two.
#pragma once

namespace sheets {

// In the order of the descriptors' table (sheetDescriptor).
enum class SheetType {
    Galpao,       // "Galpão"
    Lote,         // "Lote"
    Apartamento,  // "Apartamento"
    CasaIsolada,  // "Casa Isolada"
    Gleba,        // "Gleba Urbanizável"
    Loja,         // "Loja Comercial"
    CasaGeminada, // "Casa Geminada"
    Sala,         // "Sala Comercial"
    Personalizado, // "PERSONALIZADO": title and characteristics named by the user
};
inline constexpr int SheetTypeCount = 9;

enum class SheetRole {
    Sample,  // a comparable found in the market ("... - Amostra")
    Subject, // the property under appraisal ("... - Avaliando")
};

} // namespace sheets
