#include "common/ReferenceTables.h"

#include "platform/Controls.h"

#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

using namespace platform;

namespace ReferenceTables {

namespace {

const QColor GridLineColour = Colors::silver;

QString blanked(int blanks, const char* text)
{
    return QString(blanks, u' ') + QString::fromUtf8(text);
}

// Paints a cell as the reference tables show it: black when fixed, blue otherwise, white text,
// and a grid line of GridLineWidth pixels on its right and bottom.
class CellPainter : public QStyledItemDelegate {
public:
    CellPainter(QObject* parent, const Grid& grid) : QStyledItemDelegate(parent), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect cell = option.rect.adjusted(0, 0, -GridLineWidth, -GridLineWidth);
        painter->save();
        painter->fillRect(option.rect, GridLineColour);
        painter->fillRect(cell, isFixedCell(grid_, index.column(), index.row()) ? Colors::black : ValueCellColour);
        painter->setClipRect(cell);
        painter->setPen(Colors::white);
        painter->setFont(option.font);
        painter->drawText(cell.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

private:
    Grid grid_;
};

QTableWidget* buildGrid(QWidget* parent, const Grid& g)
{
    auto* t = new QTableWidget(g.rows, g.columns, parent);
    t->setObjectName(QString::fromLatin1(g.name));
    t->setGeometry(g.rect);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->horizontalHeader()->setMinimumSectionSize(0);
    t->verticalHeader()->setMinimumSectionSize(0);
    for (int c = 0; c < g.columns; ++c)
        t->setColumnWidth(c, g.columnWidth + GridLineWidth);
    for (int r = 0; r < g.rows; ++r)
        t->setRowHeight(r, g.rowHeight + GridLineWidth);
    t->setShowGrid(false);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    t->setItemDelegate(new CellPainter(t, g));
    QFont f = Font::arial(g.fontPixels);
    f.setBold(g.bold);
    t->setFont(f);
    // Beyond the last cells the grid shows its own colour.
    setColors(t, ValueCellColour, Colors::white);
    // Read-only and out of reach: no focus, no selection, no editing.
    t->setEnabled(false);
    t->show();
    return t;
}

QLineEdit* buildTitle(QWidget* parent, const Title& title)
{
    QFont f = Font::arial(title.fontPixels);
    f.setBold(title.bold);
    QLineEdit* e = edit(parent, QString::fromLatin1(title.name), title.rect, f);
    e->setFrame(false);
    e->setReadOnly(true);
    setColors(e, Colors::black, Colors::white);
    e->setText(blanked(title.blanks, title.text));
    e->setCursorPosition(0);
    e->setEnabled(false);
    e->raise();
    return e;
}

} // namespace

const std::vector<const char*> EasementFactorLabels{
    "Proibição de Construção", "Proibição de Culturas",  "Limitação de Culturas",          "Perigos Decorrentes",
    "Indução",                 "Fiscalização e Reparos", "Desvalorização do Remanescente", "Seccionamento do Imóvel (Cortes)",
};

std::vector<Cell> columnLabels(int column, int firstRow, const std::vector<const char*>& labels)
{
    std::vector<Cell> cells;
    int row = firstRow;
    for (const char* text : labels)
        cells.push_back({column, row++, 0, text});
    return cells;
}

std::vector<Cell> join(std::vector<Cell> a, const std::vector<Cell>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

bool isFixedCell(const Grid& grid, int column, int row)
{
    return grid.allFixed || row < grid.fixedRows || column < grid.fixedColumns;
}

QFrame* buildPanel(QWidget* parent, const Panel& layout)
{
    QFrame* p = platform::panel(parent, QString::fromLatin1(layout.name), layout.rect,
                                layout.colour.isValid() ? layout.colour : Colors::face, Bevel::Raised);
    for (const Grid& g : layout.grids)
        buildGrid(p, g);
    // The titles lie over the grids' top rows.
    for (const Title& t : layout.titles)
        buildTitle(p, t);
    for (const Caption& c : layout.captions)
        label(p, QString::fromLatin1(c.name), c.at, QString::fromUtf8(c.text), p->font());
    return p;
}

void writeCells(QWidget* form, const Panel& layout)
{
    for (const Grid& g : layout.grids) {
        auto* t = form->findChild<QTableWidget*>(QString::fromLatin1(g.name));
        if (!t)
            continue;
        t->clearContents();
        for (const Cell& c : g.cells)
            t->setItem(c.row, c.column, new QTableWidgetItem(blanked(c.blanks, c.text)));
    }
}

} // namespace ReferenceTables
