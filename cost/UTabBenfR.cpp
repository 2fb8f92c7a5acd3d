/*
 * Builds the rural "Tabelas de Apoio" form from a fixed list of three panels: easements, values
 * per m2 and useful-life grids. The list is handed to ReferenceTableForm, and buildPanels turns it
 * into widgets. OpenFormTabBenfR creates, shows and frees the form through the global
 * FormTabBenfR.
 */
#include "cost/UTabBenfR.h"

#include "platform/Form.h"

using namespace ReferenceTables;

TFormTabBenfR* FormTabBenfR = nullptr;

namespace {

const std::vector<Panel>& panels()
{
    // Built once, on the first call, and kept for the life of the program, so every form gets the
    // same panels. Each entry gives a panel's name and geometry, a colour, its grids, a title edit
    // and its labels.
    static const std::vector<Panel> layout{
        {"Panel5",
         {18, 40, 791, 298},
         QColor(),
         {easementGrid()},
         {{"Edit7", {18, 16, 752, 44}, 21, true, 35, "Servidão - Índices de Depreciação"}},
         {{"Panel5Autor", {14, 280}, "Autor: "}}},
        {"Panel2",
         {18, 345, 794, 239},
         QColor(),
         {valuesPerM2Grid()},
         {{"Edit2", {16, 15, 761, 25}, 16, true, 72, "Tabela de Valores / m2"}},
         {{"Panel2Obs", {14, 197}, "Obs:"}, {"Panel2Autor", {14, 215}, "Autor: "}}},
        {"Panel1",
         {18, 591, 383, 329},
         QColor(),
         ruralUsefulLifeGrids(),
         {{"Edit1", {14, 14, 358, 46}, 21, true, 12, "Previsão de Vida Útil"}},
         {}},
    };
    return layout;
}

} // namespace

TFormTabBenfR::TFormTabBenfR() : ReferenceTableForm(QStringLiteral("FormTabBenfR"), {851, 635}, 30, panels())
{
    // The base constructor only stores the layout; the panels exist once this call has run.
    buildPanels();
}

void OpenFormTabBenfR()
{
    platform::createShowFree(FormTabBenfR);
}
