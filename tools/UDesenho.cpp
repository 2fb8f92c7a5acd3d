/*
 * Builds the four pages of the drawing tool: a sheet-formats picture with a grid of sizes, two
 * scale converters and two folding pictures. The converters take their scale lists, factors and
 * centimetre results from DrawingScales. Each converter panel ties its inputs and result into a
 * ResultGroup, so its Limpar empties them. The formats grid is refilled from
 * DrawingScales::formatsGrid each time the first page shows. Leaving the scales page or closing
 * the tool clears both converters.
 */
#include "tools/UDesenho.h"

#include "calc/DrawingScales.h"
#include "calc/Numbers.h"
#include "common/ResultGroup.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/PageControl.h"
#include "tools/ToolControls.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>

using namespace platform;

TFormDesenho* FormDesenho = nullptr;

namespace {

// The one message used for any converter whose scale has not been chosen.
QString chooseMessage() { return QStringLiteral("Atenção !!!! \rSelecione uma das Opções"); }

// Both converter panels on Escalas share this width.
const int PanelWidth = 706;

} // namespace

TFormDesenho::TFormDesenho() : SupportTool(toolFrame("FormDesenho"))
{
    const int top = bodyTop();
    PageControl1 = pageControl(client(), QStringLiteral("PageControl1"),
                               {0, top, client()->width(), client()->height() - top}, Font::standard().bold());
    TS1 = PageControl1->addPage(QStringLiteral("TS1"), QStringLiteral("Formatos"));
    TabSheet2 = PageControl1->addPage(QStringLiteral("TabSheet2"), QStringLiteral("Escalas"));
    TabSheet3 = PageControl1->addPage(QStringLiteral("TabSheet3"), QStringLiteral("Dobra Formato A0"));
    TabSheet4 = PageControl1->addPage(QStringLiteral("TabSheet4"), QStringLiteral("Dobra Formatos A1, A2 e A3"));

    buildFormats();
    buildScales();
    // Both folding pictures are loaded from Qt resources and stretched to 706 × 448.
    Image3 = picture(TabSheet3, "Image3", {8, 8, 706, 448}, ":/pictures/desenho-dobra-a0.jpg");
    Image2 = picture(TabSheet4, "Image2", {8, 8, 706, 448}, ":/pictures/desenho-dobra-a1-a2-a3.jpg");

    PageControl1->onShow(TS1, [this] { TS1Show(); });
    PageControl1->onLeave(TabSheet2, [this] { TabSheet2Exit(); });
}

// Makes a label of exactly rect and turns off auto-size so that geometry holds. The pixmap is
// stretched to fill the label, and a resource that does not load leaves an empty picture.
QLabel* TFormDesenho::picture(QWidget* page, const char* name, QRect rect, const char* resource)
{
    Label* image = label(page, QString::fromLatin1(name), rect.topLeft(), QString());
    image->setAutoSize(false);
    image->setGeometry(rect);
    image->setScaledContents(true);
    image->setPixmap(QPixmap(QString::fromLatin1(resource)));
    return image;
}

void TFormDesenho::buildFormats()
{
    Image1 = picture(TS1, "Image1", {143, 8, 420, 297}, ":/pictures/desenho-formatos.jpg");

    // Seven 60-pixel columns give 420 pixels, the width of Image1 above, plus 2 for the frame.
    // Four 24-pixel rows give 98, so the grid ends at 318 + 98 = 416, just above the note at 428.
    constexpr int Columns = 7, Rows = 4, ColumnWidth = 60, RowHeight = 24;
    StgDes1 = new QTableWidget(Rows, Columns, TS1);
    StgDes1->setObjectName(QStringLiteral("StgDes1"));
    StgDes1->setGeometry(143, 318, Columns * ColumnWidth + 2, Rows * RowHeight + 2);
    StgDes1->horizontalHeader()->hide();
    StgDes1->verticalHeader()->hide();
    for (int c = 0; c < Columns; ++c)
        StgDes1->setColumnWidth(c, ColumnWidth);
    for (int r = 0; r < Rows; ++r)
        StgDes1->setRowHeight(r, RowHeight);
    // The cells fit the widget exactly, so no scroll bars are needed.
    StgDes1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StgDes1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StgDes1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StgDes1->setSelectionMode(QAbstractItemView::NoSelection);
    StgDes1->setFont(Font::arial(13).bold());
    setColors(StgDes1, Colors::white, Colors::blue);
    // Every cell gets an item here. TS1Show only sets text, so formatsGrid must fit in 4 rows and
    // 7 columns.
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c) {
            auto* item = new QTableWidgetItem;
            // The first row and column are the headings.
            if (r == 0 || c == 0)
                item->setBackground(Colors::face);
            item->setForeground(Colors::blue);
            StgDes1->setItem(r, c, item);
        }

    label(TS1, QStringLiteral("Label1"), {143, 428}, QStringLiteral("* MEDIDAS EM MILÍMETROS (mm)"),
          Font::arial(13).bold());
}

void TFormDesenho::buildScales()
{
    const QFont heading = Font::arial(16).bold().underline();
    const QFont bold = Font::standard().bold();
    const QStringList scales = DrawingScales::scaleTexts();

    QFrame* Panel1 = panel(TabSheet2, QStringLiteral("Panel1"), {8, 8, PanelWidth, 200}, Colors::face, Bevel::Raised);
    label(Panel1, QStringLiteral("Label2"), {20, 12}, QStringLiteral("CONVERSÃO DE ESCALAS"), heading);
    label(Panel1, QStringLiteral("Label3"), {20, 56}, QStringLiteral("De:"), bold, Colors::blue);
    CBox1 = ToolControls::choice(Panel1, "CBox1", {20, 74, 160, 24}, scales);
    label(Panel1, QStringLiteral("Label4"), {210, 56}, QStringLiteral("Para:"), bold, Colors::blue);
    // CBox2 has an extra empty entry after the scales. Picking it leaves currentText empty, which
    // BtnCalcular1Click rejects.
    CBox2 = ToolControls::choice(Panel1, "CBox2", {210, 74, 160, 24}, scales + QStringList{QString()});
    label(Panel1, QStringLiteral("Label5"), {400, 56}, QStringLiteral("Multiplicar por:"), bold, Colors::black);
    EdEscala = ToolControls::result(Panel1, "EdEscala", {400, 74, 200, 24}, bold);
    BtnCalcular1 = ToolControls::command(Panel1, "BtnCalcular1", {20, 130, 100, 30}, ToolControls::Command::Calcular,
                                         nullptr, bold);
    LimparEscala1 = ToolControls::command(Panel1, "LimparEscala1", {130, 130, 100, 30},
                                          ToolControls::Command::Limpar, nullptr, bold);

    QFrame* Panel2 = panel(TabSheet2, QStringLiteral("Panel2"), {8, 220, PanelWidth, 200}, Colors::face, Bevel::Raised);
    label(Panel2, QStringLiteral("Label6"), {20, 12}, QStringLiteral("CONVERSÃO PARA CENTÍMETROS"), heading);
    label(Panel2, QStringLiteral("Label7"), {20, 56}, QStringLiteral("Escala:"), bold, Colors::blue);
    CBox3 = ToolControls::choice(Panel2, "CBox3", {20, 74, 160, 24}, scales);
    label(Panel2, QStringLiteral("Label8"), {210, 56}, QStringLiteral("Medida Real (metros):"), bold, Colors::blue);
    // The real measure in metres, limited to 15 by ToolControls::input.
    EdEscala2 = ToolControls::input(Panel2, "EdEscala2", {210, 74, 160, 24}, 15);
    label(Panel2, QStringLiteral("Label9"), {382, 66}, QStringLiteral("="), Font::arial(24).bold());
    EdEscala1 = ToolControls::result(Panel2, "EdEscala1", {410, 74, 200, 24}, bold);
    label(Panel2, QStringLiteral("Label10"), {618, 66}, QStringLiteral("cm"), Font::arial(24).bold());
    BtnCalcular2 = ToolControls::command(Panel2, "BtnCalcular2", {20, 130, 100, 30}, ToolControls::Command::Calcular,
                                         nullptr, bold);
    LimparEscala2 = ToolControls::command(Panel2, "LimparEscala2", {130, 130, 100, 30},
                                          ToolControls::Command::Limpar, nullptr, bold);

    // A new scale or measure empties its panel's result (CBox1Change, CBox3Change).
    factorGroup_ = new ResultGroup(this);
    factorGroup_->addInput(CBox1);
    factorGroup_->addInput(CBox2);
    // EdEscala has no mask; BtnCalcular1Click writes the factor text into it directly.
    factorGroup_->addResult(EdEscala, QString());
    centimetresGroup_ = new ResultGroup(this);
    centimetresGroup_->addInput(CBox3);
    centimetresGroup_->addInput(EdEscala2);
    centimetresGroup_->addResult(EdEscala1, DrawingScales::centimetresMask());
    // The combos start with nothing chosen, which is the state the Calcular handlers reject.
    for (QComboBox* c : {CBox1, CBox2, CBox3})
        c->setCurrentIndex(-1);

    onClick(BtnCalcular1, this, &TFormDesenho::BtnCalcular1Click);
    onClick(LimparEscala1, this, &TFormDesenho::LimparEscala1Click);
    onClick(BtnCalcular2, this, &TFormDesenho::BtnCalcular2Click);
    onClick(LimparEscala2, this, &TFormDesenho::LimparEscala2Click);
}

// The grid is rewritten whenever "Formatos" shows.
void TFormDesenho::TS1Show()
{
    const auto& grid = DrawingScales::formatsGrid();
    for (int r = 0; r < static_cast<int>(grid.size()); ++r)
        for (int c = 0; c < static_cast<int>(grid[r].size()); ++c)
            StgDes1->item(r, c)->setText(QString::fromLatin1(grid[r][c]));
}

// Both combos must show a choice, and the check is made on CBox1 first. Only when both texts
// resolve to scales is the factor text from DrawingScales::scaleFactor written into EdEscala.
void TFormDesenho::BtnCalcular1Click()
{
    if (CBox1->currentText().isEmpty())
        fail(CBox1, chooseMessage());
    if (CBox2->currentText().isEmpty())
        fail(CBox2, chooseMessage());
    const auto from = DrawingScales::scaleOf(CBox1->currentText());
    const auto to = DrawingScales::scaleOf(CBox2->currentText());
    if (from && to)
        EdEscala->setText(DrawingScales::scaleFactor(*from, *to));
}

// The scale is resolved before the measure is checked, so an empty or unknown CBox3 text is
// reported on CBox3. The metres are then read with Calc::StrToFloat, and the paper size in
// centimetres is shown through centimetresGroup_ with its mask.
void TFormDesenho::BtnCalcular2Click()
{
    const auto scale = DrawingScales::scaleOf(CBox3->currentText());
    if (!scale)
        fail(CBox3, chooseMessage());
    ToolControls::requireFilled({EdEscala2});
    const double metres = Calc::StrToFloat(EdEscala2->text());
    centimetresGroup_->show(Calc::results({DrawingScales::paperCentimetres(metres, *scale)}));
}

void TFormDesenho::LimparEscala1Click()
{
    factorGroup_->clearAll();
}

void TFormDesenho::LimparEscala2Click()
{
    centimetresGroup_->clearAll();
}

// Both converter panels live on Escalas, so leaving it clears both.
void TFormDesenho::TabSheet2Exit()
{
    LimparEscala1Click();
    LimparEscala2Click();
}

// The tool reopens on Formatos with both converters empty.
void TFormDesenho::FormClose()
{
    PageControl1->setActivePage(TS1);
    LimparEscala1Click();
    LimparEscala2Click();
}
