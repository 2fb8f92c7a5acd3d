#include "comparison/UTabImoveis.h"

#include "platform/Controls.h"

using namespace platform;
using namespace ReferenceTables;

TFormTabImov* FormTabImov = nullptr;

namespace {

const std::vector<Panel>& panels()
{
    static const std::vector<Panel> layout{
        {"Panel6",
         {18, 53, 393, 290},
         QColor(),
         {equivalentAreaGrid()},
         {{"Edit10", {13, 15, 365, 24}, 16, true, 30, "Área Equivalente"}},
         {}},
        {"Panel7",
         {18, 350, 393, 306},
         QColor(),
         {{"StgPub", {11, 6, 371, 280}, 3, 11, 2, 1, 120, 23, 13, false, false,
           join({{0, 1, 7, "Serviços"}, {1, 1, 6, "Percentual"}, {2, 1, 10, "Fator"}},
                columnLabels(0, 2, {"Água", "Esgoto", "Luz Pública", "Luz Domiciliar", "Guias - Sarjetas", "Pavimentação",
                              "Telefone", "Canalização Gás", "Arborização"}))}},
         {{"Edit9", {13, 7, 365, 24}, 16, true, 22, "Melhoramentos Públicos"}},
         {{"Panel7Autor", {11, 288}, "Autor:"}}},
        {"Panel3",
         {18, 660, 393, 183},
         Colors::skyBlue,
         {{"StgSolo", {11, 14, 371, 156}, 2, 6, 3, 1, 181, 23, 13, false, false,
           join({{0, 2, 13, "Tipo de Solo"}, {1, 2, 18, "Fator"}},
                columnLabels(0, 3, {"Brejosa (Úmida)", "Alagadiça", "Permanentemente Alagada"}))}},
         {{"Edit3", {13, 15, 365, 24}, 16, true, 27, "Fator de Superfície"},
          {"Edit6", {13, 32, 365, 25}, 13, false, 11, "Paradigma = Terreno Firme e Seco = Fator = 1,00"}},
         {}},
        {"Panel1",
         {418, 53, 393, 434},
         QColor(),
         {urbanUsefulLifeGrid()},
         {{"Edit1", {13, 16, 367, 44}, 21, true, 12, "Previsão de Vida Útil"}},
         {}},
        {"Panel4",
         {418, 496, 393, 347},
         QColor(),
         {{"StgTop", {11, 12, 371, 305}, 3, 12, 2, 1, 120, 23, 13, false, false,
           {{0, 2, 0, "a) Declive"},
            {1, 2, 10, "Até 5%"},
            {1, 3, 1, "Entre 5% até 10%"},
            {1, 4, 3, "Acima de 10%"},
            {0, 5, 0, "b) Aclive"},
            {1, 5, 10, "Suave"},
            {1, 6, 7, "Acentuado"},
            {0, 7, 0, "c) Abaixo do Nível"},
            {1, 7, 7, "até 1,00 m"},
            {1, 8, 0, "de 1,00 m a 2,50 m"},
            {1, 9, 0, "de 2,50 m a 4,00 m"},
            {0, 10, 0, "d) Acima do Nível"},
            {1, 10, 7, "até 2,00 m"},
            {1, 11, 1, "de 2,00 m a 4,00 m"}}}},
         {{"Edit4", {13, 13, 365, 25}, 16, true, 26, "Fator de Topografia"},
          {"Edit5", {13, 38, 365, 25}, 13, false, 15, "Paradigma = Terreno Plano = Fator = 1,00"}},
         {}},
        {"Panel2",
         {18, 849, 794, 239},
         QColor(),
         {valuesPerM2Grid()},
         {{"Edit2", {16, 15, 761, 25}, 16, true, 72, "Tabela de Valores / m2"}},
         {{"Panel2Obs", {14, 197}, "Obs:"}, {"Panel2Autor", {14, 215}, "Autor:"}}},
        {"Panel5",
         {18, 1095, 791, 298},
         QColor(),
         {easementGrid()},
         {{"Edit7", {18, 16, 752, 44}, 21, true, 35, "Servidão - Índices de Depreciação"}},
         {{"Panel5Autor", {14, 280}, "Autor:"}}},
    };
    return layout;
}

} // namespace

TFormTabImov::TFormTabImov() : ReferenceTableForm(QStringLiteral("FormTabImov"), {851, 635}, 30, panels())
{
    buildPanels();
}
