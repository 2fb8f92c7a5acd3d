// The read-only reference tables ("Tabelas de Apoio") of the comparison and the cost forms, laid
// out from data: panels holding string grids with black fixed cells and blue value cells, title
// edits laid over the grids' top rows, and caption labels. The forms write the headings and row
// labels when they are shown; the value cells stay empty.
#pragma once
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QFrame;
class QTableWidget;
class QWidget;

namespace ReferenceTables {

// A cell a form writes, its text after a number of leading blanks that centre it.
struct Cell {
    int column;
    int row;
    int blanks;
    const char* text; // UTF-8
};

struct Grid {
    const char* name;
    QRect rect; // inside its panel
    int columns;
    int rows;
    int fixedRows;
    int fixedColumns;
    int columnWidth;
    int rowHeight;
    int fontPixels;
    bool bold;
    bool allFixed; // every cell black: a grid of row labels
    std::vector<Cell> cells;
    // The colours of the fixed cells, the value cells and the text.
    QColor fixedColour{0, 0, 0};
    QColor valueColour{51, 153, 255};
    QColor textColour{255, 255, 255};
};

// A borderless black edit over a grid's top rows, its text centred by leading blanks.
struct Title {
    const char* name;
    QRect rect;
    int fontPixels;
    bool bold;
    int blanks;
    const char* text;
};

struct Caption {
    const char* name;
    QPoint at;
    const char* text;
};

struct Panel {
    const char* name;
    QRect rect;
    QColor colour; // invalid for the face colour
    std::vector<Grid> grids;
    std::vector<Title> titles;
    std::vector<Caption> captions;
};

// Labels down one column, from firstRow on.
std::vector<Cell> columnLabels(int column, int firstRow, const std::vector<const char*>& labels);
// The cells of a, then those of b.
std::vector<Cell> join(std::vector<Cell> a, const std::vector<Cell>& b);
// The row labels of the easement tables, urban and rural.
extern const std::vector<const char*> EasementFactorLabels;

// The grids that several "Tabelas de Apoio" show alike, at the same place in their panel.
// "Tabela de Valores / m2" (StgSind): the standards across row 1, the building types down column 0.
Grid valuesPerM2Grid();
// "Servidão - Índices de Depreciação" (StgServid), in a panel 791 pixels wide.
Grid easementGrid();
// "Área Equivalente" (StgAe): the kinds of area and their weights.
Grid equivalentAreaGrid();
// "Melhoramentos Públicos" (StgPub): service, percentage and factor, in a panel 393 pixels wide.
Grid publicServicesGrid();
// "Fator de Topografia" (StgTop): the four groups of situations, under two title rows.
Grid topographyGrid();
// "Fator de Superfície" (StgSolo): the kinds of soil, under two title rows.
Grid surfaceGrid();
// "Previsão de Vida Útil" of urban buildings (StgUtil): type, useful life and residual.
Grid urbanUsefulLifeGrid();
// "Previsão de Vida Útil" of rural buildings: the black column of types (StgUtil1) and beside
// it the useful life and residual (StgUtil).
std::vector<Grid> ruralUsefulLifeGrids();

// The colour of the value cells (the system's menu highlight).
inline const QColor ValueCellColour{51, 153, 255};
// The width of the grid lines, in pixels.
inline constexpr int GridLineWidth = 2;
// A grid's frame around its cells, its two sides together: a grid that shows all its cells is as
// much wider and taller than they are.
inline constexpr int GridFrame = 2;

// Builds a read-only grid (its cells empty), out of the focus, in parent.
QTableWidget* buildGrid(QWidget* parent, const Grid& grid);
// Writes one cell's text.
void setCell(QTableWidget* grid, int column, int row, const QString& text);

// Builds a panel with its grids (empty), titles and captions.
QFrame* buildPanel(QWidget* parent, const Panel& panel);
// Empties every cell of the panel's grids, then writes the cells the layout lists.
void writeCells(QWidget* form, const Panel& panel);
// Whether a cell of the grid is one of its fixed (black) cells.
bool isFixedCell(const Grid& grid, int column, int row);

} // namespace ReferenceTables
