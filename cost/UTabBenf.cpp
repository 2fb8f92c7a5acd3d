/*
 * Describes the improvements reference tables as data for ReferenceTableForm: five panels with
 * their grids, title strips and author notes. Most grids come from shared builders. The services
 * grid StgOrc is filled here from service headings and their sub-items, beside StgOrc1, a
 * five-column grid with no cells. After the base builds the panels, the constructor adds a centred
 * heading and four class descriptions to Panel4, found by object name. OpenFormTabBenf creates,
 * shows and frees the form.
 */
#include "cost/UTabBenf.h"

#include "platform/Controls.h"
#include "platform/Form.h"

using namespace ReferenceTables;

TFormTabBenf* FormTabBenf = nullptr;

namespace {

// The services of a building's construction down column 0 of StgOrc, at their rows, and their
// parts down column 1 in the rows between.
std::vector<Cell> servicesCells()
{
    // Each heading sits in column 0 at its row. Row 0 gets no cell, and the last heading is at row
    // 69, the final row of ServiceRows = 70.
    std::vector<Cell> cells{
        {0, 1, 0, "1 - Instalações Provisórias"},
        {0, 7, 0, "2 - Estaqueamento"},
        {0, 8, 0, "3 - Fundações e Embasamentos"},
        {0, 13, 0, "4 - Estrutura"},
        {0, 14, 0, "5 - Alvenaria de Tijolos"},
        {0, 15, 0, "6 - Telhado"},
        {0, 16, 0, "7 - Revestimento Paredes Externas"},
        {0, 17, 0, "8 - Revestimento Paredes Internas"},
        {0, 22, 0, "9 - Pavimentações"},
        {0, 26, 0, "10 - Carpintaria e Serralheria"},
        {0, 32, 0, "11 - Ferragens"},
        {0, 36, 0, "12 - Vidros"},
        {0, 37, 0, "13 - Instalações"},
        {0, 52, 0, "14 - Aparelhos Fornecidos e Instalados"},
        {0, 55, 0, "15 - Instalações Elétricas"},
        {0, 62, 0, "16 - Elevadores"},
        {0, 63, 0, "17 - Pintura"},
        {0, 68, 0, "18 - Limpeza Geral"},
        {0, 69, 0, "19 - Apresentação do Habite-se"},
    };
    // Each group fills exactly the rows between its heading and the next one. For example, group 1
    // starts at row 2 with five parts in rows 2–6, just above heading 2 at row 7. Group 13 runs
    // from row 38 to row 51, just above heading 14 at row 52.
    const struct {
        int firstRow;
        std::vector<const char*> parts;
    } groups[] = {
        {2,
         {"1.1 - Limpeza do Terreno", "1.2 - Tapume", "1.3 - Barracão", "1.4 - Máquinas e Ferramentas",
          "1.5 - Água e Eletricidade Prov."}},
        {9,
         {"3.1 - Escavação", "3.2 - Sapatas, Cintas e Cortinas", "3.3 - Rebaixamento Nível de Água",
          "3.4 - Escoramentos Vizinhos"}},
        {18, {"8.1 - Emboço", "8.2 - Reboco", "8.3 - Azulejos", "8.4 - Outros"}},
        {23, {"9.1 - Madeira", "9.2 - Cerâmica", "9.3 - Outros"}},
        {27, {"10.1 - Guarnições", "10.2 - Janelas", "10.3 - Portas", "10.4 - Serralherias", "10.5 - Outros"}},
        {33, {"11.1 - Dobradiças", "11.2 - Ferragens Janelas", "11.3 - Ferragens Porta"}},
        {38,
         {"13.1 - Barrilete Superior, Entrada, etc.", "13.2 - Colunas de Água", "13.3 - Distribuição Pavimentos",
          "13.4 - Alimentadores Horiz. Gás", "13.5 - Prumadas Gás", "13.6 - Distribuição Gás Pavimentos",
          "13.7 - Esgotos Primários", "13.8 - Esgotos Secundários", "13.9 - Colunas Ventilação",
          "13.10 - Rede Horiz. Pav. Térreo", "13.11 - Ligação Definitiva", "13.12 - Colunas Esgoto Pluvial",
          "13.13 - Calhas e Ralos", "13.14 - Coletores Gerais Pluviais"}},
        {53, {"14.1 - Banheiros", "14.2 - Copas e Cozinhas"}},
        {56,
         {"15.1 - Tubulações nas Lajes", "15.2 - Tubulações nas Alvenarias", "15.3 - Prumadas Gerais",
          "15.4 - Enfiação", "15.5 - Tomadas e Interruptores", "15.6 - Quadros e Ligações"}},
        {64, {"17.1 - Paredes e Tetos", "17.2 - Esquadrias", "17.3 - Áreas e Poços", "17.4 - Outras"}},
    };
    // columnLabels lays a group's parts down column 1 from firstRow, and join appends them to the
    // cells gathered so far.
    for (const auto& g : groups)
        cells = join(cells, columnLabels(1, g.firstRow, g.parts));
    return cells;
}

// The distribution of the services: 70 rows under a band of strips two rows tall.
constexpr int ServiceRows = 70;
constexpr int ServiceRowHeight = 19;
constexpr int StripTop = 112;
// GridTop is 133 (112 + 19 + 2). The class strips share this top with both grids.
constexpr int GridTop = StripTop + ServiceRowHeight + 2;
constexpr int GridHeight = ServiceRows * (ServiceRowHeight + GridLineWidth) + GridFrame;
constexpr int ServicesLeft = 14;
constexpr int ServicesColumn = 240;
// Two service columns of 240 plus their line widths. The share grid begins after this width and
// the frame, with a 6-pixel gap.
constexpr int ServicesWidth = 2 * (ServicesColumn + GridLineWidth);
constexpr int ShareLeft = ServicesLeft + ServicesWidth + GridFrame + 6;
constexpr int ShareColumn = 54;
constexpr int Strip = ServiceRowHeight + GridLineWidth;

// Column n starts n strides of ShareColumn + GridLineWidth right of ShareLeft, so the strips line
// up with StgOrc1's columns.
int shareColumnLeft(int column)
{
    return ShareLeft + column * (ShareColumn + GridLineWidth);
}

// A strip one column wide and one Strip tall (less a pixel), placed at GridTop over share column
// `column`. The blanks and text are passed straight to Title.
Title shareStrip(const char* name, int column, int blanks, const char* text)
{
    return {name, {shareColumnLeft(column), GridTop, ShareColumn, Strip - 1}, 12, true, blanks, text};
}

const std::vector<Panel>& panels()
{
    // Built once on first call and returned by reference, so the layout outlives every form that
    // uses it. Panel4's height, GridTop + GridHeight + 28, leaves room for its author note 8
    // pixels below the grids. EditParcial covers column 0 two strips tall, while EditGlobal spans
    // columns 1–4 above the class strips.
    static const std::vector<Panel> layout{
        {"Panel2",
         {18, 40, 794, 239},
         QColor(),
         {valuesPerM2Grid()},
         {{"Edit2", {16, 15, 761, 25}, 16, true, 72, "Tabela de Valores / m2"}},
         {{"Panel2Obs", {14, 197}, "Obs: "}, {"Panel2Autor", {14, 215}, "Autor: "}}},
        {"Panel5",
         {18, 286, 791, 298},
         QColor(),
         {easementGrid()},
         {{"Edit7", {18, 16, 752, 44}, 21, true, 35, "Servidão - Índices de Depreciação"}},
         {{"Panel5Autor", {14, 280}, "Autor: "}}},
        {"Panel6",
         {18, 591, 393, 290},
         QColor(),
         {equivalentAreaGrid()},
         {{"Edit10", {13, 15, 365, 24}, 16, true, 30, "Área Equivalente"}},
         {}},
        {"Panel1",
         {418, 591, 393, 434},
         QColor(),
         {urbanUsefulLifeGrid()},
         {{"Edit1", {13, 16, 367, 44}, 21, true, 12, "Previsão de Vida Útil"}},
         {}},
        {"Panel4",
         {18, 1032, 794, GridTop + GridHeight + 28},
         QColor(),
         {{"StgOrc", {ServicesLeft, GridTop, ServicesWidth + GridFrame, GridHeight}, 2, ServiceRows, 0, 0,
           ServicesColumn, ServiceRowHeight, 12, false, true, servicesCells()},
          {"StgOrc1", {ShareLeft, GridTop, 5 * (ShareColumn + GridLineWidth) + GridFrame, GridHeight}, 5, ServiceRows,
           0, 0, ShareColumn, ServiceRowHeight, 12, false, false, {}}},
         {{"EditServicos", {ServicesLeft, StripTop, ServicesWidth, 2 * Strip - 1}, 14, true, 48, "Serviços"},
          {"EditParcial", {shareColumnLeft(0), StripTop, ShareColumn, 2 * Strip - 1}, 12, true, 1, "Parcial"},
          {"EditGlobal", {shareColumnLeft(1), StripTop, 4 * (ShareColumn + GridLineWidth) - 2, Strip - 1}, 12, true,
           18, "Sobre o Global"},
          shareStrip("EditClasse1", 1, 10, "I"),
          shareStrip("EditClasse2", 2, 9, "II"),
          shareStrip("EditClasse3", 3, 8, "III"),
          shareStrip("EditClasse4", 4, 8, "IV")},
         {{"Panel4Autor", {ServicesLeft, GridTop + GridHeight + 8}, "Autor: "}}},
    };
    return layout;
}

} // namespace

TFormTabBenf::TFormTabBenf() : ReferenceTableForm(QStringLiteral("FormTabBenf"), {851, 635}, 40, panels())
{
    buildPanels();

    // The heading and the building classes of the percentage columns, above the strips.
    using namespace platform;
    // The additions go on the panel named Panel4 in the layout, looked up after buildPanels has
    // run.
    QWidget* services = client()->findChild<QWidget*>(QStringLiteral("Panel4"));
    // The label is first placed at x = 0, then moved once its text width is known, to x = (panel
    // width − text width) / 2. With the panel's 794 width and a 600-wide text, x would be 97.
    Label* heading = label(services, QStringLiteral("Label1"), {0, 10},
                           QStringLiteral("DISTRIBUIÇÃO DOS SERVIÇOS PARA CONSTRUÇÃO DE EDIFÍCIOS"),
                           Font::arial(15).bold());
    heading->place({(services->width() - heading->textSize().width()) / 2, 10});
    const char* const classes[] = {
        ("I )  Grandes edifícios com estrutura de concreto armado, fundações em estacas e com rebaixamento do nível "
         "d'água;"),
        "II)  Grandes edifícios com estrutura de concreto armado, fundações rasas e sem rebaixamento do nível d'água;",
        "III) Edifícios de 4 ou 3 pavimentos em alvenaria propriamente dita e com lajes de concreto armado;;",
        "IV)  Edifícios de 2 ou 1 pavimento em alvenaria propriamente dita.",
    };
    // The four class labels are stacked 17 pixels apart at y = 38, 55, 72 and 89, all above the
    // strips at StripTop = 112.
    for (int i = 0; i < 4; ++i)
        label(services, QStringLiteral("LabelClasse%1").arg(i + 1), {ServicesLeft, 38 + i * 17},
              QString::fromUtf8(classes[i]), Font::arial(11));
}

void OpenFormTabBenf()
{
    platform::createShowFree(FormTabBenf);
}
