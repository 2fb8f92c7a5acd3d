/*
 * Shows four pages of reinforced-concrete reference data and one small calculation. The pages are:
 * bar and wire section areas for 1 to 15 pieces; slab steel areas by diameter and spacing; the
 * maximum number of bars per layer in a beam; and straight anchorage lengths for three steels and
 * two bond conditions. The constructor only lays the pages out. Each page's grids are filled from
 * ConcreteTables, and the form is resized through setSizes, every time that page is shown. The
 * bars-per-layer page reads its four combos and EdBrita in BtncalcBarrClick and shows the results
 * through the ResultGroup layer_, which is cleared on leaving that page and on close.
 */
#include "tools/UConcreto.h"

#include "calc/ConcreteTables.h"
#include "calc/Numbers.h"
#include "common/ReferenceTables.h"
#include "common/ResultGroup.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/PageControl.h"
#include "tools/ToolControls.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

using namespace platform;
namespace TC = ToolControls;
using ReferenceTables::Grid;
using ReferenceTables::setCell;

TFormConcreto* FormConcreto = nullptr;

namespace {

// Used for the section and slab areas and for the vertical spacing result.
const QString Two = QString::fromLatin1(ResultMask::TwoDecimals);
// Used for the anchorage lengths.
const QString OneDecimal = QStringLiteral("#,#0.0;(#,#0.0);#,#0.0");

// The tool's grids: cream cells, sky-blue fixed cells, black text.
QTableWidget* grid(QWidget* parent, const char* name, QRect rect, int columns, int rows, int fixedRows,
                   int fixedColumns, int columnWidth, int rowHeight = 18)
{
    // The colours are set after the Grid is built from the other values. rowHeight defaults to 18,
    // which the anchorage boxes' height arithmetic in the constructor also assumes.
    Grid g{name, rect, columns, rows, fixedRows, fixedColumns, columnWidth, rowHeight, 11, false, false, {}};
    g.fixedColour = Colors::skyBlue;
    g.valueColour = Colors::cream;
    g.textColour = Colors::black;
    return ReferenceTables::buildGrid(parent, g);
}

// Sizes a grid to show rows whole rows and every column, clear of its frame and of its vertical
// bar where it has one.
void showWhole(QTableWidget* grid, int rows)
{
    // If the columns total 640 pixels inside a 1-pixel frame, the width is 2 + 640 = 642, plus the
    // bar's width when the bar is forced on. Four rows of 18 give a height of 2 + 72 = 74.
    // rowHeight(0) is read, so the grid needs at least one row.
    int width = 2 * grid->frameWidth() + grid->horizontalHeader()->length();
    if (grid->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        width += grid->verticalScrollBar()->sizeHint().width();
    grid->resize(width, 2 * grid->frameWidth() + rows * grid->rowHeight(0));
}

// A read-only borderless heading.
QLineEdit* heading(QWidget* parent, const QString& name, QRect rect, const QString& text,
                   const QColor& colour = Colors::blue)
{
    // Drawn in the face colour with no frame and no tab stop, so it reads as a caption rather than
    // a field.
    QLineEdit* e = edit(parent, name, rect, Font::arial(11).bold());
    e->setFrame(false);
    e->setReadOnly(true);
    setTabStop(e, false);
    setColors(e, Colors::face, colour);
    e->setText(text);
    return e;
}

// "ÁREA DE FERRO As = cm²".
void areaHeading(QWidget* parent, const QString& name, QRect rect)
{
    heading(parent, name, rect, QStringLiteral("ÁREA DE FERRO As = cm²"));
}

// Runs from `from` to `to` inclusive in steps of `step`. With a non-zero decimals flag each value
// is divided by 10 and formatted "0.0". numbered(10, 60, 5, 1) gives 1.0, 1.5, … 6.0, and
// numbered(10, 50, 1, 0) gives the 41 items 10 … 50.
QStringList numbered(int from, int to, int step, int decimals)
{
    QStringList items;
    for (int v = from; v <= to; v += step)
        items << (decimals ? Calc::FormatFloat(QStringLiteral("0.0"), v / 10.0) : QString::number(v));
    return items;
}

// The beam cross-section: stirrup, the bottom layer of bars, and bw, c, dt, dL
// and Av.
class BeamSection : public QWidget {
public:
    // Fixed on page 3 at x 440, above StgBrita, which starts at y 220.
    explicit BeamSection(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Image1"));
        setGeometry(440, 10, 250, 200);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(QColor(220, 220, 220));
        p.drawRect(45, 10, 160, 160); // the beam
        p.setBrush(Qt::NoBrush);
        // The beam is 160 pixels square from x 45, and the stirrup is inset 12 pixels on each
        // side.
        p.drawRoundedRect(57, 22, 136, 136, 6, 6); // the stirrup
        p.setBrush(Qt::black);
        // Two layers of four bars, 35 pixels apart, with centres at y 143 and y 113; the Av
        // dimension below spans exactly these two centres.
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPoint(72 + 35 * i, 143), 7, 7);
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPoint(72 + 35 * i, 113), 7, 7);
        p.setBrush(Qt::NoBrush);
        p.setFont(Font::arial(11).bold());
        // bw: the beam's width, under it.
        dimension(p, {45, 185}, {205, 185});
        p.drawText(115, 199, QStringLiteral("bw"));
        // c: the cover, from the beam's face to the stirrup, marked by two arrows pointing at
        // them from either side.
        leader(p, {31, 44}, {45, 44});
        leader(p, {71, 44}, {57, 44});
        p.drawText(21, 48, QStringLiteral("c"));
        // dt: the stirrup's bar, named from the right.
        leader(p, {224, 62}, {193, 62});
        p.drawText(227, 66, QStringLiteral("dt"));
        // dL: a longitudinal bar's diameter, over the first bar of the upper layer.
        dimension(p, {65, 98}, {79, 98});
        p.drawText(63, 92, QStringLiteral("dL"));
        // Av: the vertical spacing between the two layers, on the right.
        dimension(p, {218, 113}, {218, 143});
        p.drawText(224, 132, QStringLiteral("Av"));
    }

private:
    // A dimension line from a to b with a short stroke across each end.
    static void dimension(QPainter& p, QPoint a, QPoint b)
    {
        p.drawLine(a, b);
        // A horizontal line gets vertical end strokes and a vertical line gets horizontal ones,
        // each 8 pixels long.
        const QPoint across = a.y() == b.y() ? QPoint(0, 4) : QPoint(4, 0);
        for (QPoint end : {a, b})
            p.drawLine(end - across, end + across);
    }
    // A line from the name at from to the thing it names at to, with an arrowhead there.
    static void leader(QPainter& p, QPoint from, QPoint to)
    {
        p.drawLine(from, to);
        // The two head strokes point back toward from. With from to the right of to, they run 5
        // pixels to the right, so the head points left at the target.
        const int dx = from.x() > to.x() ? 5 : -5;
        p.drawLine(to, to + QPoint(dx, -3));
        p.drawLine(to, to + QPoint(dx, 3));
    }
};

// One entry per anchorage grid: the grid's object name, the group box caption, the coloured
// heading inside it, and the steel and bond passed to ConcreteTables::anchorageLength.
struct AnchorageTable {
    const char* grid;
    const char* caption;
    const char* heading;
    ConcreteTables::Steel steel;
    ConcreteTables::Bond bond;
    QColor colour;
};

// Good and then poor bond for each steel, so even entries go to the left column and odd entries to
// the right. The order must match the grid pointer lists in the constructor and in TabSheet4Show.
const AnchorageTable anchorageTables[] = {
    {"StgReta25", "Ancoragem Reta CA 25 - Boa Aderência - Armaduras Passivas",
     "ANCORAGEM RETA - AÇO CA 25 - BOA ADERÊNCIA", ConcreteTables::Steel::CA25, ConcreteTables::Bond::Good,
     Colors::blue},
    {"StgReta25M", "Ancoragem Reta CA 25 - Má Aderência - Armaduras Passivas",
     "ANCORAGEM RETA - AÇO CA 25 - MÁ ADERÊNCIA", ConcreteTables::Steel::CA25, ConcreteTables::Bond::Poor,
     Colors::maroon},
    {"StgReta50", "Ancoragem Reta CA 50 - Boa Aderência - Armaduras Passivas",
     "ANCORAGEM RETA - AÇO CA 50 - BOA ADERÊNCIA", ConcreteTables::Steel::CA50, ConcreteTables::Bond::Good,
     Colors::blue},
    {"StgReta50M", "Ancoragem Reta CA 50 - Má Aderência - Armaduras Passivas",
     "ANCORAGEM RETA - AÇO CA 50 - MÁ ADERÊNCIA", ConcreteTables::Steel::CA50, ConcreteTables::Bond::Poor, Colors::red},
    {"StgReta60", "Ancoragem Reta CA 60 - Boa Aderência - Armaduras Passivas",
     "ANCORAGEM RETA - AÇO CA 60 - BOA ADERÊNCIA", ConcreteTables::Steel::CA60, ConcreteTables::Bond::Good,
     Colors::blue},
    {"StgReta60M", "Ancoragem Reta CA 60 - Má Aderência - Armaduras Passivas",
     "ANCORAGEM RETA - AÇO CA 60 - MÁ ADERÊNCIA", ConcreteTables::Steel::CA60, ConcreteTables::Bond::Poor, Colors::red},
};

// Writes a properties grid (D, inches, section, weight) and its n-bars grid.
void fillBars(QTableWidget* properties, QTableWidget* areas, const std::vector<ConcreteTables::Bar>& list)
{
    // setCell takes the column before the row. The titles go down column 0, and bar k fills column
    // k + 1 of both grids. In the areas grid, row n - 1 of that column holds the section of n
    // bars, for n from 1 to 15, and column 0 carries n itself.
    const char* const titles[] = {"D(mm)", "D(pol.)", "S(cm2)", "kg/m"};
    for (int r = 0; r < 4; ++r)
        setCell(properties, 0, r, QString::fromLatin1(titles[r]));
    for (std::size_t k = 0; k < list.size(); ++k) {
        const ConcreteTables::Bar& b = list[k];
        const int c = static_cast<int>(k) + 1;
        setCell(properties, c, 0, QString::fromLatin1(b.diameter));
        setCell(properties, c, 1, QString::fromLatin1(b.inches));
        setCell(properties, c, 2, QString::fromLatin1(b.section));
        setCell(properties, c, 3, QString::fromLatin1(b.weight));
        // The areas are worked from the diameter parsed out of the bar's text, not from its listed
        // section.
        const double d = ConcreteTables::diameter(b.diameter);
        for (int n = 1; n <= 15; ++n)
            setCell(areas, c, n - 1, Calc::FormatFloat(Two, ConcreteTables::barsSection(n, d)));
    }
    for (int n = 1; n <= 15; ++n)
        setCell(areas, 0, n - 1, QString::number(n));
}

} // namespace

TFormConcreto::TFormConcreto() : SupportTool(toolFrame("FormConcreto"))
{
    const int top = bodyTop();
    // Every page is placed below bodyTop(), clear of the parts of the form above the body.
    PageControl1 = pageControl(client(), QStringLiteral("PageControl1"), {0, top, 700, 425});
    TabSheet1 = PageControl1->addPage(QStringLiteral("TabSheet1"), QStringLiteral("Seção de Ferros"));
    TabSheet2 = PageControl1->addPage(QStringLiteral("TabSheet2"), QStringLiteral("Espaçamento de Ferros para Lajes"));
    TabSheet3 = PageControl1->addPage(QStringLiteral("TabSheet3"), QStringLiteral("Cálculo Nº Barras por Camada"));
    TabSheet4 = PageControl1->addPage(QStringLiteral("TabSheet4"), QStringLiteral("Ancoragem Reta por Aderência"));

    // Page 1: bars, then wires.
    heading(TabSheet1, QStringLiteral("Edit1"), {8, 4, 300, 18}, QStringLiteral("AÇO CA 25 e CA 50"));
    Stg2A = grid(TabSheet1, "Stg2A", {8, 22, 672, 80}, 10, 4, 0, 1, 64);
    heading(TabSheet1, QStringLiteral("Edit2"), {8, 106, 60, 18}, QStringLiteral("QUANT."));
    areaHeading(TabSheet1, QStringLiteral("Edit3"), {130, 106, 300, 18});
    Stg1A = grid(TabSheet1, "Stg1A", {8, 124, 672, 80}, 10, 15, 0, 1, 64);
    heading(TabSheet1, QStringLiteral("Edit4"), {8, 210, 300, 18}, QStringLiteral("AÇO CA 60"));
    Stg2B = grid(TabSheet1, "Stg2B", {8, 228, 672, 80}, 12, 4, 0, 1, 53);
    heading(TabSheet1, QStringLiteral("Edit5"), {8, 312, 60, 18}, QStringLiteral("QUANT."));
    areaHeading(TabSheet1, QStringLiteral("Edit6"), {130, 312, 300, 18});
    Stg1B = grid(TabSheet1, "Stg1B", {8, 330, 672, 60}, 12, 15, 0, 1, 53);
    // The areas of 1 to 15 bars are taller than their place: these two scroll (still read-only and out of
    // the focus).
    for (QTableWidget* t : {Stg1A, Stg1B}) {
        t->setEnabled(true);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    // Sizing runs after the scroll bar policy is set, because showWhole reads the policy to add
    // the bar's width. The 15-row grids show 4 and 3 rows and scroll.
    for (QTableWidget* t : {Stg2A, Stg1A, Stg2B})
        showWhole(t, 4);
    showWhole(Stg1B, 3);

    // Page 2: the slab table.
    heading(TabSheet2, QStringLiteral("Edit7"), {60, 4, 500, 18},
            QStringLiteral("Valores dos espaçamentos (cm) - As em cm2 / m"));
    heading(TabSheet2, QStringLiteral("Edit8"), {8, 4, 50, 18}, QStringLiteral("D(mm)"));
    // One fixed row of spacings over one fixed column of diameters; value columns 1 to 25 hold
    // spacings of 6 to 30 cm.
    StgEsp1 = grid(TabSheet2, "StgEsp1", {8, 22, 940, 17 * 20}, 26, 17, 1, 1, 34);
    showWhole(StgEsp1, 17);
    label(TabSheet2, QStringLiteral("Label1"), {8, 366}, QStringLiteral("Obs:"), Font::arial(11).bold());
    label(TabSheet2, QStringLiteral("Label2"), {40, 366},
          QStringLiteral("* Tabela com seção de ferros em função do espaçamento. "
                         "As em cm2 / m"),
          Font::arial(11));

    // Page 3: bars per layer.
    QGroupBox* box =
        groupBox(TabSheet3, QStringLiteral("GroupBox1"), {8, 8, 420, 380},
                 QStringLiteral("Nº Máximo de Barras por Camada (conforme NBR 6118/2003)"), Font::arial(11).bold());
    const QFont bold = Font::arial(11).bold();
    const char* const captions[] = {"Largura da Viga (bw).......................................(cm):",
                                    "Cobrimento da Armadura (c).........................(cm):",
                                    "Diâmetro do estribo (dt)...............................(mm):",
                                    "Diâmetro da Armadura Longitudinal (dL)..(mm):",
                                    "Diâmetro Máximo do Agregado (Da)..........(mm):",
                                    "Nº de Barras por Camada................................(ud):",
                                    "Espaçamento Vertical Mínimo (Av)............(mm):"};
    // The tops of the seven caption rows. Each control sits at its row's top, with the caption 3
    // pixels lower. The first five rows are inputs captioned in blue; the last two are results
    // captioned in red.
    const int rows[] = {30, 70, 110, 150, 190, 250, 290};
    for (int i = 0; i < 7; ++i)
        label(box, QStringLiteral("LabelB%1").arg(i + 1), {10, rows[i] + 3}, QString::fromUtf8(captions[i]),
              Font::arial(11), i < 5 ? Colors::blue : Colors::red);
    // The beam width runs 10 to 50 cm in steps of 1, and the cover 1.0 to 6.0 cm in steps of 0.5.
    CbLargViga = TC::choice(box, "CbLargViga", {330, rows[0], 75, 21}, numbered(10, 50, 1, 0));
    CbCobrim = TC::choice(box, "CbCobrim", {330, rows[1], 75, 21}, numbered(10, 60, 5, 1));
    CbEstr = TC::choice(box, "CbEstr", {330, rows[2], 75, 21},
                        {"3,2", "3,4", "4,0", "4,2", "4,6", "5,0", "6,0", "6,3", "6,4", "7,0", "8,0", "9,5", "10,0"});
    CbDLong = TC::choice(box, "CbDLong", {330, rows[3], 75, 21},
                         {"6,3", "6,4", "7,0", "8,0", "9,5", "10,0", "12,5", "16,0", "20,0", "22,0", "25,0", "32,0"});
    // Nothing is preselected; BtncalcBarrClick treats an empty current text as not chosen.
    for (QComboBox* c : {CbLargViga, CbCobrim, CbEstr, CbDLong})
        c->setCurrentIndex(-1);
    EdBrita = TC::input(box, "EdBrita", {330, rows[4], 75, 21}, 10);
    // A rule at y 222 separates the last input row (190) from the first result row (250).
    label(box, QStringLiteral("Label3"), {10, 222}, QString(62, u'_'));
    EdBarra = TC::result(box, "EdBarra", {330, rows[5], 75, 21});
    EdVert = TC::result(box, "EdVert", {330, rows[6], 75, 21});
    BtncalcBarr = TC::command(box, "BtncalcBarr", {90, 335, 110, 30}, TC::Command::Calcular, nullptr, bold);
    BtncalcBarr->setText(QStringLiteral("&Calcular"));
    BtnLimparBarr = TC::command(box, "BtnLimparBarr", {220, 335, 110, 30}, TC::Command::Limpar, nullptr, bold);
    BtnLimparBarr->setText(QStringLiteral("&Limpar"));
    new BeamSection(TabSheet3);
    StgBrita = grid(TabSheet3, "StgBrita", {440, 220, 250, 6 * 20}, 3, 6, 1, 1, 80);
    showWhole(StgBrita, 6);

    // Page 4: the anchorage tables, good bond on the left and poor bond on the
    // right.
    for (int side = 0; side < 2; ++side) {
        // The left column is at x 4 and the right at x 352; both sets of parameter captions repeat
        // the same values.
        const int x = 4 + 348 * side;
        const QColor colour = side ? Colors::maroon : Colors::blue;
        label(TabSheet4, QStringLiteral("LabelPar%1").arg(side + 1), {x, 6},
              QStringLiteral("Parâmetros Adotados (Conforme NBR 6118/2003):"), bold, colour);
        QFrame* p1 = panel(TabSheet4, QStringLiteral("PanelPar%1a").arg(side + 1), {x, 24, 160, 24}, Colors::face,
                           Bevel::Raised);
        label(p1, QStringLiteral("LabelPar%1a").arg(side + 1), {8, 4}, QStringLiteral("As calc. = As efet."), bold,
              colour);
        QFrame* p2 = panel(TabSheet4, QStringLiteral("PanelPar%1b").arg(side + 1), {x + 170, 24, 170, 24}, Colors::face,
                           Bevel::Raised);
        label(p2, QStringLiteral("LabelPar%1b").arg(side + 1), {8, 4}, QStringLiteral("Ys = 1,15     Yc = 1,40"), bold,
              colour);
    }
    QTableWidget** grids[] = {&StgReta25, &StgReta25M, &StgReta50, &StgReta50M, &StgReta60, &StgReta60M};
    for (int i = 0; i < 6; ++i) {
        const AnchorageTable& t = anchorageTables[i];
        // The CA 60 grids have 14 rows and the others 11. Each has two fixed heading rows, and
        // TabSheet4Show writes diameters from row 2 on.
        const int rowsOf = t.steel == ConcreteTables::Steel::CA60 ? 14 : 11;
        // Boxes of the bars (11 rows) above those of the wires (14 rows).
        const int x = 4 + 348 * (i % 2), y = 56 + 300 * (i / 2);
        // Even i goes on the left and odd i on the right, and the boxes step down 300 pixels per
        // steel, to y 56, 356 and 656. Each grid row takes 18 pixels plus a grid line, with 4
        // pixels more overall. The box adds 52 pixels above the grid and 12 below it.
        const int gridHeight = rowsOf * (18 + ReferenceTables::GridLineWidth) + 4;
        QGroupBox* g = groupBox(TabSheet4, QStringLiteral("GroupBoxA%1").arg(i + 1), {x, y, 342, 52 + gridHeight + 12},
                                QString::fromUtf8(t.caption), Font::arial(10).bold());
        label(g, QStringLiteral("LabelA%1").arg(i + 1), {8, 18}, QString::fromUtf8(t.heading), bold, t.colour);
        label(g, QStringLiteral("LabelF%1").arg(i + 1), {150, 36}, QStringLiteral("fck (MPa)"), Font::arial(10).bold());
        *grids[i] = grid(g, t.grid, {8, 52, 326, gridHeight}, 9, rowsOf, 2, 1, 34);
        // Created after the grid, these labels at y 72 lie over its second fixed row, which
        // TabSheet4Show leaves empty.
        label(g, QStringLiteral("LabelD%1").arg(i + 1), {12, 72}, QStringLiteral("D(mm)"), Font::arial(10).bold());
        label(g, QStringLiteral("LabelC%1").arg(i + 1), {80, 72}, QStringLiteral("Comprimento de Ancoragem (cm)"),
              Font::arial(10).bold());
    }

    // The inputs are added for clearAll. The results are added in the order BtncalcBarrClick
    // passes them: the bar count with mask "0", then the vertical spacing with two decimals.
    layer_ = new ResultGroup(this);
    for (QComboBox* c : {CbLargViga, CbCobrim, CbEstr, CbDLong})
        layer_->addInput(c);
    layer_->addInput(EdBrita);
    layer_->addResult(EdBarra, QStringLiteral("0"));
    layer_->addResult(EdVert, Two);

    PageControl1->onShow(TabSheet1, [this] { TabSheet1Show(); });
    PageControl1->onShow(TabSheet2, [this] { TabSheet2Show(); });
    PageControl1->onShow(TabSheet3, [this] { TabSheet3Show(); });
    PageControl1->onShow(TabSheet4, [this] { TabSheet4Show(); });
    // Leaving the bars-per-layer page clears its inputs and results, so returning to it starts
    // empty.
    PageControl1->onLeave(TabSheet3, [this] { BtnLimparBarrClick(); });
    onClick(BtncalcBarr, this, &TFormConcreto::BtncalcBarrClick);
    onClick(BtnLimparBarr, this, &TFormConcreto::BtnLimparBarrClick);
}

void TFormConcreto::setSizes(int formHeight, int formWidth, int pagesHeight, int pagesWidth)
{
    // The height comes before the width. A negative value keeps that dimension, and with both
    // negative the form is not resized at all.
    if (formHeight >= 0 || formWidth >= 0) {
        const QSize outer = outerSize();
        setOuterSize(formWidth >= 0 ? formWidth : outer.width(), formHeight >= 0 ? formHeight : outer.height());
    }
    PageControl1->resize(pagesWidth, pagesHeight);
    titlePanel()->resize(pagesWidth, titlePanel()->height());
    // The client area only grows, until it holds the page control. right() and bottom() are
    // inclusive, hence the + 1.
    client()->resize(std::max(client()->width(), PageControl1->geometry().right() + 1),
                     std::max(client()->height(), PageControl1->geometry().bottom() + 1));
    fitBandsToView();
    updateScrollRange();
}

void TFormConcreto::TabSheet1Show()
{
    setSizes(540, 735, 425, 700);
    // Focus goes to the tool bar and then to Stg1A, which ends up holding it.
    focusToolBar();
    Stg1A->setFocus(Qt::OtherFocusReason);
    // Refilled on every show; setCell overwrites the earlier values.
    fillBars(Stg2A, Stg1A, ConcreteTables::bars());
    fillBars(Stg2B, Stg1B, ConcreteTables::wires());
}

void TFormConcreto::TabSheet2Show()
{
    setSizes(-1, -1, 405, 965);
    focusToolBar();
    // Cleared first, so no value from an earlier show is left behind.
    StgEsp1->clearContents();
    const auto& diameters = ConcreteTables::slabDiameters();
    // Row r holds the r-th entry of slabDiameters. Column c holds slabArea at a spacing of c + 5
    // cm: column 1 is 6 cm and column 25 is 30 cm.
    for (int r = 1; r <= static_cast<int>(diameters.size()); ++r) {
        const char* text = diameters[static_cast<std::size_t>(r - 1)];
        setCell(StgEsp1, 0, r, QString::fromLatin1(text));
        const double d = ConcreteTables::diameter(text);
        for (int c = 1; c <= 25; ++c)
            setCell(StgEsp1, c, r, Calc::FormatFloat(Two, ConcreteTables::slabArea(d, c + 5)));
    }
    for (int c = 1; c <= 25; ++c)
        setCell(StgEsp1, c, 0, QString::number(c + 5));
}

void TFormConcreto::TabSheet3Show()
{
    setSizes(540, -1, 425, 703);
    focusToolBar();
    const char* const cells[6][3] = {{"", "Da Mín (mm)", "Da Máx (mm)"}, {"Brita # 0", "4,8", "9,5"},
                                     {"Brita # 1", "9,5", "19,0"},       {"Brita # 2", "19,0", "25,0"},
                                     {"Brita # 3", "25,0", "38,0"},      {"Brita # 4", "38,0", "76,0"}};
    // The grid's first row and column are its fixed headings; each other row gives an aggregate's
    // minimum and maximum size in mm.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c)
            setCell(StgBrita, c, r, QString::fromUtf8(cells[r][c]));
}

void TFormConcreto::TabSheet4Show()
{
    // A page height of 1167 holds the three stacked rows of anchorage boxes, the last starting at
    // y 656.
    setSizes(-1, -1, 1167, 703);
    focusToolBar();
    QTableWidget* grids[] = {StgReta25, StgReta25M, StgReta50, StgReta50M, StgReta60, StgReta60M};
    const auto& strengths = ConcreteTables::anchorageStrengths();
    for (int i = 0; i < 6; ++i) {
        const AnchorageTable& t = anchorageTables[i];
        QTableWidget* g = grids[i];
        g->clearContents();
        // Row 0, columns 1 to 8, gets the eight strengths from anchorageStrengths. Each diameter
        // row then gets the length at each strength for this table's steel and bond.
        for (int c = 1; c <= 8; ++c)
            setCell(g, c, 0, Calc::FormatFloat(QStringLiteral("0.0"), strengths[static_cast<std::size_t>(c - 1)]));
        int r = 2;
        for (const char* text : ConcreteTables::anchorageDiameters(t.steel)) {
            setCell(g, 0, r, QString::fromLatin1(text));
            const double d = ConcreteTables::diameter(text);
            for (int c = 1; c <= 8; ++c)
                setCell(g, c, r,
                        Calc::FormatFloat(OneDecimal, ConcreteTables::anchorageLength(
                                                    t.steel, t.bond, d, strengths[static_cast<std::size_t>(c - 1)])));
            ++r;
        }
    }
}

void TFormConcreto::BtncalcBarrClick()
{
    // EdBarra is emptied first, so a failed check below leaves no earlier count on show.
    EdBarra->clear();
    const QString choose = QStringLiteral("Atenção !!!! \rSelecione uma das Opções");
    // The combos are checked before EdBrita, and each empty one is reported on its own control.
    for (QComboBox* c : {CbLargViga, CbCobrim, CbEstr, CbDLong})
        if (c->currentText().isEmpty())
            fail(c, choose);
    TC::requireFilled({EdBrita}, QStringLiteral("Atenção !!!! \rCampo de Preenchimento Obrigatório - Vide Tabela"));
    const double bw = Calc::StrToFloat(CbLargViga->currentText());
    const double c = Calc::StrToFloat(CbCobrim->currentText());
    const double dt = Calc::StrToFloat(CbEstr->currentText());
    const double dL = Calc::StrToFloat(CbDLong->currentText());
    const double da = Calc::StrToFloat(EdBrita->text());
    // The texts are parsed with Calc::StrToFloat, and the integer bar count is passed on as a
    // double alongside the spacing.
    layer_->show(Calc::results({static_cast<double>(ConcreteTables::barsPerLayer(bw, c, dt, dL, da)),
                                ConcreteTables::verticalSpacing(dL, da)}));
}

void TFormConcreto::BtnLimparBarrClick()
{
    layer_->clearAll();
}

void TFormConcreto::FormClose()
{
    // The next opening starts on page 1 with an empty bars-per-layer calculator.
    PageControl1->setActivePage(TabSheet1);
    BtnLimparBarrClick();
}

void OpenFormConcreto()
{
    // Creates the form, shows it and frees it again.
    platform::createShowFree(FormConcreto);
}
