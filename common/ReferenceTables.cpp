/*
 * Builds the read-only reference tables from plain layout data. buildPanel creates a panel and
 * builds each Grid as a QTableWidget painted by CellPainter. It works out how many top rows each
 * title edit covers, then lays the titles and captions over the grids. writeCells later fills the
 * cells, finding each grid by name under the form. The factory functions return the Grid data that
 * several forms share, put together from literal cells with columnLabels and join.
 */
#include "common/ReferenceTables.h"

#include "platform/Controls.h"

#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>

using namespace platform;

namespace ReferenceTables {

namespace {

const QColor GridLineColour = Colors::silver;

// Leading spaces stand in for centring: blanked(3, "Tipo") gives "   Tipo".
QString blanked(int blanks, const char* text)
{
    return QString(blanks, u' ') + QString::fromUtf8(text);
}

// Paints a cell as the reference tables show it: the grid's fixed or value colour, its text colour,
// and a grid line of GridLineWidth pixels on its right and bottom.
class CellPainter : public QStyledItemDelegate {
public:
    CellPainter(QObject* parent, const Grid& grid) : QStyledItemDelegate(parent), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = index.row();
        // A row under a title strip is all fixed colour, its grid lines too, so that nothing
        // shows round the strip where it does not reach the grid's edges.
        const bool titled = row < titledRows_;
        // The whole rect is first filled with the line colour, and then the cell minus its last
        // GridLineWidth pixels is painted over. This leaves a 2-pixel line on the right and bottom
        // only.
        const QRect cell = option.rect.adjusted(0, 0, -GridLineWidth, -GridLineWidth);
        painter->save();
        painter->fillRect(option.rect, titled ? grid_.fixedColour : GridLineColour);
        painter->fillRect(cell, titled || isFixedCell(grid_, index.column(), row) ? grid_.fixedColour
                                                                                 : grid_.valueColour);
        // Clipping keeps long labels inside the cell instead of over its grid line or the next
        // cell.
        painter->setClipRect(cell);
        painter->setPen(grid_.textColour);
        painter->setFont(option.font);
        painter->drawText(cell.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

    // The top rows that lie wholly under a title strip.
    void setTitledRows(int rows) { titledRows_ = rows; }

private:
    // The delegate keeps its own copy of the grid's data, so it does not depend on the Grid it was
    // built from.
    Grid grid_;
    // buildPanel sets this after the grid is built; until then it is zero and no row is treated as
    // titled.
    int titledRows_ = 0;
};

} // namespace

QTableWidget* buildGrid(QWidget* parent, const Grid& g)
{
    auto* t = new QTableWidget(g.rows, g.columns, parent);
    t->setObjectName(QString::fromLatin1(g.name));
    t->setGeometry(g.rect);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->horizontalHeader()->setMinimumSectionSize(0);
    t->verticalHeader()->setMinimumSectionSize(0);
    // Each section adds GridLineWidth because CellPainter takes the line out of the cell: a
    // columnWidth of 125 gives 127-pixel columns with 125 pixels of cell.
    for (int c = 0; c < g.columns; ++c)
        t->setColumnWidth(c, g.columnWidth + GridLineWidth);
    for (int r = 0; r < g.rows; ++r)
        t->setRowHeight(r, g.rowHeight + GridLineWidth);
    // The built-in grid is switched off since CellPainter draws the lines itself.
    t->setShowGrid(false);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    // The delegate is parented to the table, and buildPanel later casts it back to CellPainter to
    // set its titled rows.
    t->setItemDelegate(new CellPainter(t, g));
    QFont f = Font::arial(g.fontPixels);
    f.setBold(g.bold);
    t->setFont(f);
    // Beyond the last cells the grid shows its own colour.
    setColors(t, g.valueColour, g.textColour);
    // Read-only and out of reach: no focus, no selection, no editing.
    t->setEnabled(false);
    t->show();
    return t;
}

void setCell(QTableWidget* grid, int column, int row, const QString& text)
{
    grid->setItem(row, column, new QTableWidgetItem(text));
}

namespace {

QLineEdit* buildTitle(QWidget* parent, const Title& title)
{
    QFont f = Font::arial(title.fontPixels);
    f.setBold(title.bold);
    QLineEdit* e = edit(parent, QString::fromLatin1(title.name), title.rect, f);
    e->setFrame(false);
    e->setReadOnly(true);
    setColors(e, Colors::black, Colors::white);
    e->setText(blanked(title.blanks, title.text));
    // The text is centred by leading blanks, so moving the cursor to 0 keeps its start in view.
    e->setCursorPosition(0);
    e->setEnabled(false);
    // Raised so that the edit lies over the grid's top rows rather than under them.
    e->raise();
    return e;
}

} // namespace

// Eight labels, which easementGrid writes down column 0 from row 3.
const std::vector<const char*> EasementFactorLabels{
    "Proibição de Construção", "Proibição de Culturas",  "Limitação de Culturas",          "Perigos Decorrentes",
    "Indução",                 "Fiscalização e Reparos", "Desvalorização do Remanescente", "Seccionamento do Imóvel (Cortes)",
};

std::vector<Cell> columnLabels(int column, int firstRow, const std::vector<const char*>& labels)
{
    std::vector<Cell> cells;
    // Rows count up by one per label and blanks stay 0: columnLabels(0, 2, {"Loja", "Garagem"})
    // yields cells at (0, 2) and (0, 3).
    int row = firstRow;
    for (const char* text : labels)
        cells.push_back({column, row++, 0, text});
    return cells;
}

std::vector<Cell> join(std::vector<Cell> a, const std::vector<Cell>& b)
{
    // a is taken by value, so the caller's vector is left unchanged; the result holds a's cells,
    // then b's.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Grid valuesPerM2Grid()
{
    // In Grid order: name, rect, 6 columns, 7 rows, 2 fixed rows, 1 fixed column, 125-pixel
    // columns, 23-pixel rows, a 13-pixel font, not bold, not all fixed. No cell is listed in row
    // 0.
    return {"StgSind", {14, 14, 766, 180}, 6, 7, 2, 1, 125, 23, 13, false, false,
            {{0, 1, 12, "Tipo"},
             {1, 1, 9, "Popular"},
             {2, 1, 10, "Baixo"},
             {3, 1, 9, "Normal"},
             {4, 1, 12, "Alto"},
             {5, 1, 11, "Luxo"},
             {0, 2, 11, "Casa"},
             {0, 3, 5, "Apartamento"},
             {0, 4, 11, "Sala"},
             {0, 5, 11, "Loja"},
             {0, 6, 9, "Galpão"}}};
}

Grid easementGrid()
{
    // The three headings sit in row 2, the last of the 3 fixed rows. The eight factor labels from
    // row 3 fill rows 3 to 10, the last of the 11 rows.
    return {"StgServid", {14, 14, 763, 259}, 3, 11, 3, 1, 250, 21, 12, false, false,
            join({{0, 2, 20, "Fatores Depreciativos"}, {1, 2, 20, "Linhas de Transmissão"}, {2, 2, 32, "Oleodutos"}},
                 columnLabels(0, 3, EasementFactorLabels))};
}

Grid equivalentAreaGrid()
{
    // The eight kinds of area fill rows 2 to 9 of the 10 rows.
    return {"StgAe", {11, 14, 371, 255}, 2, 10, 2, 1, 181, 23, 13, false, false,
            join({{0, 1, 13, "Tipo de Área"}, {1, 1, 18, "Peso"}},
                 columnLabels(0, 2, {"Loja", "Sobreloja", "Subloja (Subsolo)", "Depósito (Nível da Loja)",
                                     "Depósito (Outros Níveis)", "Pé Direito Duplo", "Área Descoberta", "Garagem"}))};
}

Grid publicServicesGrid()
{
    // The nine services fill rows 2 to 10 of the 11 rows.
    return {"StgPub", {11, 6, 371, 280}, 3, 11, 2, 1, 120, 23, 13, false, false,
            join({{0, 1, 7, "Serviços"}, {1, 1, 6, "Percentual"}, {2, 1, 10, "Fator"}},
                 columnLabels(0, 2, {"Água", "Esgoto", "Luz Pública", "Luz Domiciliar", "Guias - Sarjetas",
                                     "Pavimentação", "Telefone", "Canalização Gás", "Arborização"}))};
}

Grid topographyGrid()
{
    // Group names go in column 0 and their situations in column 1, a group's first situation on
    // the group's own row; column 0 stays blank on the rows in between.
    return {"StgTop", {11, 12, 371, 305}, 3, 12, 2, 1, 120, 23, 13, false, false,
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
             {1, 11, 1, "de 2,00 m a 4,00 m"}}};
}

Grid surfaceGrid()
{
    // The three kinds of soil fill rows 3 to 5 of the 6 rows.
    return {"StgSolo", {11, 14, 371, 156}, 2, 6, 3, 1, 181, 23, 13, false, false,
            join({{0, 2, 13, "Tipo de Solo"}, {1, 2, 18, "Fator"}},
                 columnLabels(0, 3, {"Brejosa (Úmida)", "Alagadiça", "Permanentemente Alagada"}))};
}

Grid urbanUsefulLifeGrid()
{
    // The only bold grid here; its 14 types fill rows 3 to 16 of the 17 rows.
    return {"StgUtil", {10, 14, 374, 397}, 3, 17, 3, 1, 121, 21, 12, true, false,
            join({{0, 2, 14, "Tipo"}, {1, 2, 6, "Vida Útil (anos)"}, {2, 2, 9, "Residual (%)"}},
                 columnLabels(0, 3, {"Apartamentos", "Bancos", "Casas", "Fábricas", "Galpões", "Garagens", "Hotéis",
                                     "Lojas", "Salas", "Casas de Madeira", "Casas de Barro", "Oficinas Mecânicas",
                                     "Silos", "Armazéns"}))};
}

std::vector<Grid> ruralUsefulLifeGrids()
{
    // The first grid is all fixed and its ten types fill rows 3 to 12 of 13. The second has no
    // fixed column, so its value cells start in column 0.
    return {{"StgUtil1", {11, 14, 155, 303}, 1, 13, 0, 0, 150, 21, 12, false, true,
             join({{0, 2, 17, "Tipo"}},
                  columnLabels(0, 3, {"Casas de Alvenaria", "Casas de Madeira", "Casas de Barro armado",
                                      "Casas de Pau a Pique", "Ranchos de Madeira", "Ranchos de Alvenaria", "Terreiros",
                                      "Galpões", "Paióis", "Silos"}))},
            // Its headings black as every other table's (rows 0 and 1 lie under the title).
            {"StgUtil", {164, 14, 208, 304}, 2, 13, 3, 0, 100, 21, 12, false, false,
             {{0, 2, 2, "Vida Útil (anos)"}, {1, 2, 4, "Residual (%)"}}}};
}

bool isFixedCell(const Grid& grid, int column, int row)
{
    // allFixed overrides the counts. With fixedRows 2 and fixedColumns 1, cells (0, 5) and (3, 1)
    // are fixed and (3, 5) is a value cell.
    return grid.allFixed || row < grid.fixedRows || column < grid.fixedColumns;
}

QFrame* buildPanel(QWidget* parent, const Panel& layout)
{
    QFrame* p = platform::panel(parent, QString::fromLatin1(layout.name), layout.rect,
                                layout.colour.isValid() ? layout.colour : Colors::face, Bevel::Raised);
    for (const Grid& g : layout.grids) {
        QTableWidget* t = buildGrid(p, g);
        // The rows a title covers from their top to the bottom of their grid line.
        const int top = g.rect.top() + t->frameWidth();
        const int pitch = g.rowHeight + GridLineWidth;
        int covered = 0;
        for (const Title& title : layout.titles) {
            // Only titles that overlap the grid horizontally count.
            if (title.rect.right() < g.rect.left() || title.rect.left() > g.rect.right())
                continue;
            int rows = 0;
            // A row is covered when its bottom, grid line included, is at or above the title's
            // bottom; QRect::bottom is inclusive, hence the +1. With top 15, pitch 25 and a title
            // bottom of 64, rows end at 40 and 65, both within 65, while the third ends at 90, so
            // 2 rows are covered.
            while (rows < g.rows && top + (rows + 1) * pitch <= title.rect.bottom() + 1)
                ++rows;
            // When several titles lie over one grid, the deepest coverage wins.
            covered = std::max(covered, rows);
        }
        // The cast relies on buildGrid having installed a CellPainter as this table's delegate.
        static_cast<CellPainter*>(t->itemDelegate())->setTitledRows(covered);
    }
    // The titles lie over the grids' top rows. A title whose box reaches into the one after it (a
    // table's name over its reference line) lies above it: each reads whole.
    std::vector<QLineEdit*> titles;
    for (const Title& t : layout.titles)
        titles.push_back(buildTitle(p, t));
    // Raising in reverse order leaves the first title topmost, so each title ends up above the one
    // after it.
    for (auto t = titles.rbegin(); t != titles.rend(); ++t)
        (*t)->raise();
    for (const Caption& c : layout.captions)
        label(p, QString::fromLatin1(c.name), c.at, QString::fromUtf8(c.text), p->font());
    return p;
}

void writeCells(QWidget* form, const Panel& layout)
{
    for (const Grid& g : layout.grids) {
        // findChild searches the whole tree under form; a grid that is not found is skipped.
        auto* t = form->findChild<QTableWidget*>(QString::fromLatin1(g.name));
        if (!t)
            continue;
        t->clearContents();
        for (const Cell& c : g.cells)
            t->setItem(c.row, c.column, new QTableWidgetItem(blanked(c.blanks, c.text)));
    }
}

} // namespace ReferenceTables
