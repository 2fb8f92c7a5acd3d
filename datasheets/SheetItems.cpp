/*
 * Defines the fixed lists of choices the data sheets offer, from the states through construction
 * standards, finishes, floors and yes/no answers. Each accessor is stamped out by the SHEET_ITEMS
 * macro. On its first call it builds a function-local static QStringList from UTF-8 literals, and
 * every later call returns a reference to that same object, which stays valid until the program
 * exits. The accessors share no state and may be called in any order.
 */
#include "datasheets/SheetItems.h"

namespace sheets::items {

namespace {

// Builds a QStringList in the order the literals are given. Duplicates are kept and an empty
// initializer list yields an empty list. Each literal is read with fromUtf8, so the accented items
// (for example "Amapá") come out right only while this source is stored as UTF-8.
QStringList list(std::initializer_list<const char*> items)
{
    QStringList l;
    for (const char* item : items)
        l << QString::fromUtf8(item);
    return l;
}

} // namespace

// The variadic arguments become one braced list of const char*, so each item must be a plain
// string literal. The static is initialised once, on the first call, and that initialisation is
// thread-safe under C++11. For example, two calls to states() return the same 27-item list,
// converted only once.
#define SHEET_ITEMS(function, ...)                                                                                    \
    const QStringList& function()                                                                                     \
    {                                                                                                                 \
        static const QStringList items = list({__VA_ARGS__});                                                         \
        return items;                                                                                                 \
    }

// Each list keeps the order written here. floors repeats the warmFloors items and then the
// coldFloors items as its own literals, so editing either of those lists leaves floors unchanged.
// Adding a list means adding both a use here and a declaration in the header, since the macro is
// undefined after the last use.
SHEET_ITEMS(states, "Acre", "Alagoas", "Amapá", "Amazonas", "Bahia", "Ceará", "Distrito Federal", "Espírito Santo",
            "Goiás", "Maranhão", "Minas Gerais", "Mato Grosso", "Mato Grosso do Sul", "Pará", "Paraíba", "Paraná",
            "Pernambuco", "Piauí", "Rio de Janeiro", "Rio Grande do Norte", "Rio Grande do Sul", "Rondônia",
            "Roraima", "Santa Catarina", "São Paulo", "Sergipe", "Tocantins")
SHEET_ITEMS(constructionStandard, "Alto luxo", "Alto luxo / Alto", "Alto", "Alto / Normal", "Normal",
            "Normal / Baixo", "Baixo", "Baixo / Mínimo", "Mínimo")
SHEET_ITEMS(conservation, "Novo", "Ótima", "Muito Boa", "Boa", "Regular", "Ruim")
SHEET_ITEMS(landUse, "Unifamiliar", "Multifamiliar", "Comercial", "Residencial", "Industrial", "Misto")
SHEET_ITEMS(lotTopography, "Plano", "Semiplano", "Aclive Suave", "Declive Suave", "Aclive Acentuado",
            "Declive Acentuado")
SHEET_ITEMS(lotShape, "Irregular", "Retangular", "Trapezoidal", "Triangular")
SHEET_ITEMS(lotSituation, "Meio de Quadra", "Esquina", "Quadra Inteira", "Meia Quadra")
SHEET_ITEMS(lotSurface, "Seca", "Brejosa", "Alagada", "Rochosa")
SHEET_ITEMS(streetLevel, "Abaixo do Nível da Rua", "No Nível da Rua", "Acima do Nível da Rua")
SHEET_ITEMS(location, "Dentro da malha urbana", "Fora da malha urbana", "Periferia", "Rural")
SHEET_ITEMS(view, "Nenhuma", "Normal", "Panorâmica", "Panorâmica Permanente", "Panorâmica Provisória", "Outras")
SHEET_ITEMS(ceilings, "Laje Concreto", "Laje Pré Moldada", "Madeira", "Outros")
SHEET_ITEMS(linings, "Aparente", "Gesso", "Madeira", "Reboco", "Misto", "Outros")
SHEET_ITEMS(walls, "Alvenaria", "Blocos de Concreto", "Gesso Acartonado", "Outros")
SHEET_ITEMS(brickWalls, "Blocos Cerâmicos", "Blocos Concreto", "Outros")
SHEET_ITEMS(warmWallFinishes, "Tijolos", "Cerâmica", "Fórmica", "Pedras Naturais", "Pintura", "Misto", "Outros")
SHEET_ITEMS(coldWallFinishes, "Ardósia", "Azulejos", "Cerâmica", "Fórmica", "Granito", "Mármore", "Pedras Naturais",
            "Pintura", "Porcelanato", "Misto", "Outros")
SHEET_ITEMS(wallFinishes, "Ardósia", "Azulejos", "Cerâmica", "Fórmica", "Granito", "Mármore", "Pedras Naturais",
            "Pintura", "Misto", "Outros")
SHEET_ITEMS(warmFloors, "Laminado", "Paviflex", "Tábua Corrida", "Tacão", "Taco", "Misto", "Outros")
SHEET_ITEMS(coldFloors, "Ardósia", "Cerâmica", "Cimentado", "Granito", "Mármore", "Pedras Naturais", "Porcelanato",
            "Misto", "Outros")
SHEET_ITEMS(windowFrames, "Alumínio", "Alumínio Anodizado", "Madeira", "Metálica", "Mista", "Outras")
SHEET_ITEMS(doors, "Eucatex", "Maciça", "Metálica", "Prancheta", "Mista", "Outras")
SHEET_ITEMS(buildingRoofs, "Telhas Cerâmicas", "Telhas Amianto", "Telhas Metálicas", "Laje Impermeabilizada",
            "Outras")
SHEET_ITEMS(facadeFinishes, "Cerâmica", "Concreto Aparente", "Granito", "Granitina", "Mármore", "Pintura", "Vidro",
            "Misto", "Outros")
SHEET_ITEMS(structures, "Alvenaria Estrutural", "Concreto Armado", "Madeira", "Metálica", "Mista", "Outros")
SHEET_ITEMS(yesNo, "Sim", "Não")
SHEET_ITEMS(developmentTypes, "Loteamento Aberto", "Loteamento Fechado (Condomínios)")
SHEET_ITEMS(facadePositions, "Frente", "Fundos", "Lateral", "Mista", "Outras")
SHEET_ITEMS(partitions, "Alvenaria", "Fórmica", "Gesso", "Outros")
SHEET_ITEMS(roomShapes, "Quadrada", "Retangular", "Triangular", "Trapezoidal", "Irregular", "Outras")
SHEET_ITEMS(floors, "Laminado", "Paviflex", "Tábua Corrida", "Tacão", "Taco", "Ardósia", "Cerâmica", "Cimentado",
            "Granito", "Mármore", "Pedras Naturais", "Porcelanato", "Misto", "Outros")

#undef SHEET_ITEMS

} // namespace sheets::items
