/*
 * Describes the land-factor reference tables and the form that shows them. LandFactorTables builds
 * seven panels of grids and title edits with their positions, once, and the shared
 * ReferenceTableForm base takes them in its constructor. The form then adds a calculator button to
 * the toolbar before calling buildPanels, and the button's click opens the calculator through
 * UFuncao.
 */
#include "involutive/UTabGleba.h"

#include "common/UFuncao.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/Icons.h"

#include <QToolBar>
#include <QToolButton>

using namespace platform;
using namespace ReferenceTables;

namespace {

// "Fator de Gleba" in two columns: the areas and their factors under the title and heading rows.
Grid tractGrid(const char* name, int rows)
{
    // The grid height grows with the row count: each row takes 21 plus GridLineWidth, and
    // GridFrame is added once, so 24 rows give 24 × (21 + GridLineWidth) + GridFrame. The two
    // labels head column 0 with the areas and column 1 with the factors.
    return {name, {11, 14, 371, rows * (21 + GridLineWidth) + GridFrame}, 2, rows, 2, 0, 181, 21, 13, false, false,
            {{0, 1, 15, "Área (m2)"}, {1, 1, 19, "Fator"}}};
}

} // namespace

const std::vector<Panel>& LandFactorTables()
{
    // A function-local static, built on the first call and shared by every later call. The
    // land-factor table runs over Panel1 with 24 rows and continues in Panel2 with 23. Each panel
    // gives its name, rectangle, colour, grids, title edits and an empty last list.
    static const std::vector<Panel> layout{
        {"Panel1",
         {18, 53, 393, 580},
         QColor(),
         {tractGrid("StgFGleba1", 24)},
         {{"Edit1", {13, 15, 365, 21}, 16, true, 30, "Fator de Gleba"}},
         {}},
        {"Panel2",
         {418, 53, 393, 580},
         QColor(),
         {tractGrid("StgFGleba2", 23)},
         {{"Edit2", {13, 15, 365, 21}, 16, true, 18, "Fator de Gleba (Continuação)"}},
         {}},
        {"Panel3", {18, 640, 393, 292}, QColor(), {publicServicesGrid()},
         {{"Edit3", {13, 7, 365, 24}, 16, true, 22, "Melhoramentos Públicos"}}, {}},
        {"Panel4",
         {418, 640, 393, 157},
         Colors::skyBlue,
         {{"StgAces", {11, 14, 371, 5 * (23 + GridLineWidth) + GridFrame}, 2, 5, 3, 1, 181, 23, 13, false, false,
           join({{0, 2, 11, "Tipo de Acesso"}, {1, 2, 18, "Fator"}},
                columnLabels(0, 3, {"Condução menos q/ 1000 m", "Condução Direta"}))}},
         {{"Edit4", {13, 15, 365, 24}, 16, true, 24, "Fator de Acessibilidade"},
          {"Edit5", {13, 39, 365, 25}, 13, false, 3, "Paradigma = Terreno s/ Condução ( 1000 m ) = Fator = 1,00"}},
         {}},
        {"Panel5", {418, 804, 393, 335}, QColor(), {topographyGrid()},
         {{"Edit6", {13, 13, 365, 25}, 16, true, 26, "Fator de Topografia"},
          {"Edit7", {13, 38, 365, 25}, 13, false, 15, "Paradigma = Terreno Plano = Fator = 1,00"}},
         {}},
        {"Panel6", {18, 939, 393, 183}, Colors::skyBlue, {surfaceGrid()},
         {{"Edit8", {13, 15, 365, 24}, 16, true, 27, "Fator de Superfície"},
          {"Edit9", {13, 39, 365, 25}, 13, false, 11, "Paradigma = Terreno Firme e Seco = Fator = 1,00"}},
         {}},
        {"Panel7", {18, 1146, 791, 288}, QColor(), {easementGrid()},
         {{"Edit10", {18, 16, 752, 44}, 21, true, 35, "Servidão - Índices de Depreciação"}}, {}},
    };
    return layout;
}

// The base receives the form name, an 851 by 635 size, 30 and the shared table layout by
// reference, so every form reads the same static vector.
TFormTabGleba::TFormTabGleba() : ReferenceTableForm(QStringLiteral("FormTabGleba"), {851, 635}, 30, LandFactorTables())
{
    // The button is created before buildPanels and connected to ToolButton2Click right after.
    ToolButton2 = toolButton(ToolBar1, QStringLiteral("ToolButton2"), Icons::calculator(), QStringLiteral("Calculadora"));
    buildPanels();
    onClick(ToolButton2, this, &TFormTabGleba::ToolButton2Click);
}

// Opens the calculator through UFuncao, and the form keeps no state for it.
void TFormTabGleba::ToolButton2Click()
{
    UFuncao::LaunchCalculator();
}
