/*
 * Builds the urban "Tabelas de Apoio" window. Seven read-only reference panels are described once
 * in a static list and handed to the ReferenceTableForm base, whose buildPanels creates them.
 */
#include "comparison/UTabImoveis.h"

#include "platform/Controls.h"

using namespace platform;
using namespace ReferenceTables;

TFormTabImov* FormTabImov = nullptr;

namespace {

const std::vector<Panel>& panels()
{
    // Two columns: the left holds Panel6, Panel7 and Panel3 at x 18, the right Panel1 and Panel4
    // at x 418. Panel2 and Panel5 span both columns below them, from y 849 and 1095. Only Panel3
    // is given a colour; the others pass an invalid QColor().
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
         {publicServicesGrid()},
         {{"Edit9", {13, 7, 365, 24}, 16, true, 22, "Melhoramentos Públicos"}},
         {{"Panel7Autor", {11, 288}, "Autor:"}}},
        {"Panel3",
         {18, 660, 393, 183},
         Colors::skyBlue,
         {surfaceGrid()},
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
         {topographyGrid()},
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

// panels() runs in the base initializer, before this body, and hands over the shared static list.
TFormTabImov::TFormTabImov() : ReferenceTableForm(QStringLiteral("FormTabImov"), {851, 635}, 30, panels())
{
    buildPanels();
}
