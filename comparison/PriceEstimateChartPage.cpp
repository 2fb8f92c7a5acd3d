#include "comparison/PriceEstimateChartPage.h"

#include "calc/Numbers.h"
#include "common/ResultPageParts.h"
#include "comparison/ChartDrawing.h"
#include "comparison/ChartPrinting.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Guard.h"

#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace platform;

namespace {

// A FormatFloat mask with positive, negative and zero sections: negatives print in parentheses,
// e.g. -1234.5 as (1,234.50).
const QString MoneyMask = QStringLiteral("#,##0.00;(#,##0.00);#,##0.00");

// The axis labels of the two pictures: bold Arial 12 px on the cream panels.
QFont axisFont()
{
    return Font::arial(12).bold();
}

QFont markerFont()
{
    return Font::arial(11).bold();
}

// Two leading spaces, then a dot and the number (k = 7 gives "  .7"); the screen markers and the
// printed ones share this text.
QString markerText(int k)
{
    return QStringLiteral("  .%1").arg(k);
}

// Histogram labels of the classes, left to right, and whether each shows for a class count:
// a showing hides the labels of the classes the histogram does not have.
struct ClassLabel {
    const char* name;
    QPoint pos;
    const char* text;
};
// Index i holds class i + 1; the sixth label sits one pixel higher than the rest.
constexpr ClassLabel ClassLabels[6] = {
    {"Lb1", {70, 359}, "1"},  {"Lb2", {119, 359}, "2"}, {"Lb3", {169, 359}, "3"},
    {"Lb4", {218, 359}, "4"}, {"Lb5", {268, 359}, "5"}, {"Lb5a", {318, 358}, "6"},
};

// Only classes 4 to 6 can hide, and only when there are at least 3 classes: with 4 classes, 5 and
// 6 hide; with 2 classes nothing hides, since the second test fails. Grafico1 and the printed
// panel both apply this rule.
bool classLabelHidden(int classNumber, int classCount)
{
    return classNumber >= 4 && classCount >= 3 && classCount < classNumber;
}

struct AxisLabel {
    const char* name;
    QPoint pos;
    const char* text;
};
// The frequency marks sit at the fifth, tenth and fifteenth grid line.
constexpr AxisLabel FrequencyLabels[3] = {{"Label11", {15, 264}, "5"}, {"Label12", {10, 179}, "10"}, {"Label13", {10, 95}, "15"}};

// In each message, \r breaks the text into two lines and %1 takes the sample number.
const QString ScaleMessage =
    QStringLiteral("Não é possível traçar o gráfico:\ro maior valor unitário ou homogeneizado das amostras é igual a zero.");
const QString RatioMessage =
    QStringLiteral("Não é possível calcular a variação (Ve / Po):\ro preço observado da amostra %1 é igual a zero.");
const QString MissingSampleMessage =
    QStringLiteral("Os valores da amostra %1 não foram calculados.\rVolte ao formulário de entrada e refaça o cálculo.");

QString sampleHint(int k)
{
    return QStringLiteral("Clique aqui para mostrar a localização da amostra %1 no gráfico").arg(k);
}

// A navy raised frame whose line width is the given bevel.
QFrame* headingPanel(QWidget* parent, const QString& name, QRect rect, int bevel)
{
    QFrame* p = panel(parent, name, rect, Colors::navy, Bevel::Raised);
    p->setLineWidth(bevel);
    return p;
}

} // namespace

// ----- the model and the opinion's layout -----------------------------------------------

PriceEstimateLayout fullReportPriceEstimateLayout()
{
    // Every field the opinion layout does not set comes from here, so a change here also moves the
    // opinion's page unless that layout overrides the field; read is not set here.
    PriceEstimateLayout l;
    l.formName = QStringLiteral("FormComRes4");
    l.caption = QStringLiteral("Quintor 6.0 - RESPOSTA (GRÁFICOS) - PG.4 - COMPARATIVO DE DADOS DE MERCADO");
    l.outerSize = {808, 607};
    l.histogram = true;
    l.histogramHeading = {9, 7, 385, 50};
    l.histogramPanel = {9, 61, 385, 385};
    l.zeroClassLeft = 24;
    l.plotHeading = {395, 7, 385, 50};
    l.headingBevel = 3;
    l.headingColor = Colors::aqua;
    l.plotTitlePos = {22, 7};
    l.unitPos = {163, 24};
    l.unitText = QStringLiteral(" ( R$ / m2 )");
    l.plotPanel = {395, 61, 385, 385};
    l.veTitleTop = 16;
    l.controlPanel = {9, 450, 772, 111};
    l.controlColor = Colors::navy;
    l.controlBevel = 3;
    l.readoutFont = Font::arial(13).bold();
    l.readoutColor = Colors::aqua;
    l.readoutLabels = {QPoint(386, 19), QPoint(528, 19), QPoint(675, 19)};
    l.readouts = {QRect(408, 14, 112, 21), QRect(550, 14, 112, 21), QRect(709, 14, 50, 21)};
    l.buttonBar = false;
    l.todosRect = {301, 48, 73, 43};
    l.voltarRect = {93, 48, 124, 43};
    l.todosFont = Font::arial(16).bold();
    l.voltarFont = Font::arial(16).bold();
    l.groupBox = false;
    l.sampleButtonSize = {30, 19};
    l.sampleButtonFont = Font::arial(11).bold();
    // Two rows of twelve: Btn1 to Btn12 on the top row (y 48), Btn13 to Btn24 below (y 71); the
    // lefts of the two rows differ by a pixel in places.
    const int row1[12] = {378, 410, 442, 474, 506, 538, 570, 602, 634, 666, 698, 729};
    const int row2[12] = {378, 409, 441, 473, 505, 537, 569, 601, 633, 665, 697, 729};
    for (int left : row1)
        l.sampleButtons.push_back({left, 48});
    for (int left : row2)
        l.sampleButtons.push_back({left, 71});
    l.lastEnablingCount = 24;
    l.printedHeading = QStringLiteral("Histograma e Preços Observados x Valores Estimados");
    return l;
}

PriceEstimateLayout opinionPriceEstimateLayout()
{
    // Starts from the model, so formName, read, unitText and every other field it does not set are
    // inherited.
    PriceEstimateLayout l = fullReportPriceEstimateLayout();
    l.caption = QStringLiteral("Quintor 6.0 - PTAM - RESPOSTA (GRÁFICOS) - PG.3 - COMPARATIVO DE DADOS DE MERCADO");
    l.outerSize = {834, 486};
    // With no histogram, none of the histogram widgets are built, and the Panel1 pointer is used
    // for the button bar instead.
    l.histogram = false;
    l.plotHeading = {10, 7, 798, 50};
    l.headingColor = Colors::yellow;
    l.plotTitlePos = {226, 7};
    l.unitPos = {367, 24};
    l.plotPanel = {11, 61, 385, 385};
    l.controlPanel = {400, 61, 409, 320};
    l.controlColor = Colors::face;
    l.controlBevel = 3;
    l.readoutFont = Font::arial(12).bold();
    l.readoutColor = Colors::black;
    l.readoutLabels = {QPoint(19, 25), QPoint(161, 25), QPoint(303, 25)};
    l.readouts = {QRect(41, 20, 112, 21), QRect(183, 20, 112, 21), QRect(337, 20, 50, 21)};
    l.buttonBar = true;
    l.buttonBarRect = {400, 384, 409, 61};
    l.todosRect = {84, 14, 110, 34};
    l.voltarRect = {216, 14, 110, 34};
    l.groupBox = true;
    l.groupBoxRect = {30, 80, 345, 201};
    l.sampleButtonSize = {40, 19};
    l.sampleButtonFont = Font::arial(13).bold();
    // Three columns; the third does not run in numeric order.
    const QPoint at[15] = {{26, 22},  {26, 58},  {26, 94},  {26, 130},  {26, 166},  // Btn1 .. Btn5
                           {152, 22}, {152, 58}, {152, 94}, {152, 130}, {152, 166}, // Btn6 .. Btn10
                           {279, 58}, {279, 22}, {279, 94}, {279, 130}, {279, 166}}; // Btn11 .. Btn15
    // Fifteen buttons, Btn1 to Btn15; in the third column, Btn12 (y 22) sits above Btn11 (y 58).
    l.sampleButtons.assign(std::begin(at), std::end(at));
    l.lastEnablingCount = 24;
    l.printedHeading = QStringLiteral("Preços Observados x Valores Estimados");
    return l;
}

// ----- the page -------------------------------------------------------------------------

PriceEstimateChartPage::PriceEstimateChartPage(PriceEstimateLayout layout)
    : Form(layout.formName), layout_(std::move(layout))
{
    setCaption(layout_.caption);
    setBorderIcons(BorderIcons::SystemMenu);
    setOuterSize(layout_.outerSize.width(), layout_.outerSize.height());
    setScrollable(16);
    setWheelScroll(true);
    centreOnScreen();

    // The handlers wired below need BtnTodos, BtnVoltar and buttons_, so every build step must run
    // before the connections.
    buildHistogramPanels();
    buildPlotPanels();
    buildControls();

    onClick(BtnTodos, this, &PriceEstimateChartPage::Grafico2);
    onClick(BtnVoltar, this, &PriceEstimateChartPage::BtnVoltarClick);
    // Each sample button passes its own 1-based number to SampleButtonClick.
    for (int k = 1; k <= sampleButtonCount(); ++k)
        onSignal(sampleButton(k), &QPushButton::clicked, this, [this, k] { SampleButtonClick(k); });
}

void PriceEstimateChartPage::buildHistogramPanels()
{
    QWidget* c = client();
    // Without a histogram, only the plot heading is built here; Panel3, Image1 and every histogram
    // label stay null, which is why Grafico1 and FormClose test layout_.histogram before touching
    // them.
    if (layout_.histogram) {
        Panel3 = headingPanel(c, QStringLiteral("Panel3"), layout_.histogramHeading, layout_.headingBevel);
        Label1 = label(Panel3, QStringLiteral("Label1"), {32, 8},
                       QStringLiteral("HISTOGRAMA ( Nº DE CLASSES ( C )  x  FREQUÊNCIA ( F ) )"), Font::arial(12).bold(),
                       Colors::yellow, Colors::navy);
    }
    Panel4 = headingPanel(c, QStringLiteral("Panel4"), layout_.plotHeading, layout_.headingBevel);
    Label2 = label(Panel4, QStringLiteral("Label2"), layout_.plotTitlePos,
                   QStringLiteral("PREÇOS OBSERVADOS ( Po )  x  VALORES ESTIMADOS ( Ve )"), Font::arial(12).bold(),
                   layout_.headingColor, Colors::navy);
    Label14 = label(Panel4, QStringLiteral("Label14"), layout_.unitPos, layout_.unitText, Font::arial(12).bold(),
                    layout_.headingColor, Colors::navy);
    if (!layout_.histogram)
        return;

    Panel1 = panel(c, QStringLiteral("Panel1"), layout_.histogramPanel, Colors::cream, Bevel::Single);
    Image1 = canvas(Panel1, QStringLiteral("Image1"), {8, 8, charts::ImageSize, charts::ImageSize});
    // axis builds a black-on-cream label inside Panel1, taking its name as Latin-1 and its text as
    // UTF-8.
    const auto axis = [&](const char* name, QPoint pos, const char* text) {
        return label(Panel1, QString::fromLatin1(name), pos, QString::fromUtf8(text), axisFont(), Colors::black,
                     Colors::cream);
    };
    Label4 = axis("Label4", {16, 16}, "F");
    Label3 = axis("Label3", {352, 359}, "C");
    Label5 = axis("Label5", {layout_.zeroClassLeft, 359}, "0");
    // The table's order maps straight onto Lb1 to Lb5a.
    Label* classLabels[6];
    for (int i = 0; i < 6; ++i)
        classLabels[i] = axis(ClassLabels[i].name, ClassLabels[i].pos, ClassLabels[i].text);
    Lb1 = classLabels[0];
    Lb2 = classLabels[1];
    Lb3 = classLabels[2];
    Lb4 = classLabels[3];
    Lb5 = classLabels[4];
    Lb5a = classLabels[5];
    Label11 = axis(FrequencyLabels[0].name, FrequencyLabels[0].pos, FrequencyLabels[0].text);
    Label12 = axis(FrequencyLabels[1].name, FrequencyLabels[1].pos, FrequencyLabels[1].text);
    Label13 = axis(FrequencyLabels[2].name, FrequencyLabels[2].pos, FrequencyLabels[2].text);
}

void PriceEstimateChartPage::buildPlotPanels()
{
    Panel2 = panel(client(), QStringLiteral("Panel2"), layout_.plotPanel, Colors::cream, Bevel::Single);
    Image2 = canvas(Panel2, QStringLiteral("Image2"), {8, 9, charts::ImageSize, charts::ImageSize});
    Label15 = label(Panel2, QStringLiteral("Label15"), {12, layout_.veTitleTop}, QStringLiteral("Ve"), axisFont(),
                    Colors::black, Colors::cream);
    Label16 = label(Panel2, QStringLiteral("Label16"), {345, 360}, QStringLiteral("Po"), axisFont(), Colors::black,
                    Colors::cream);
    Label9 = label(Panel2, QStringLiteral("Label9"), {20, 360}, QStringLiteral("0"), axisFont(), Colors::black,
                   Colors::cream);
    // One marker for each possible sample, not only for the samples present; each starts hidden at
    // (0, 0), and only PontoN moves it.
    for (int k = 1; k <= charts::MaxSamples; ++k) {
        Label* m = label(Panel2, QStringLiteral("L%1").arg(k), {0, 0}, markerText(k), markerFont(),
                         charts::priceMarkerColor(k), Colors::cream);
        m->hide();
        markers_.push_back(m);
    }
}

void PriceEstimateChartPage::buildControls()
{
    Panel5 = panel(client(), QStringLiteral("Panel5"), layout_.controlPanel, layout_.controlColor, Bevel::Raised);
    Panel5->setLineWidth(layout_.controlBevel);
    const char* const captions[3] = {"Po:", "Ve:", "Var.:"};
    Label* labels[3];
    // The read-out labels are named Label6 to Label8 from their index.
    for (int i = 0; i < 3; ++i)
        labels[i] = label(Panel5, QStringLiteral("Label%1").arg(6 + i), layout_.readoutLabels[static_cast<std::size_t>(i)],
                          QString::fromLatin1(captions[i]), layout_.readoutFont, layout_.readoutColor,
                          layout_.controlColor);
    Label6 = labels[0];
    Label7 = labels[1];
    Label8 = labels[2];
    const char* const hints[3] = {"Preços ofertados", "Valores estimados", "Variação"};
    QLineEdit* edits[3];
    for (int i = 0; i < 3; ++i) {
        edits[i] = resultpages::resultEdit(Panel5, QStringLiteral("Ed%1").arg(i + 1),
                                           layout_.readouts[static_cast<std::size_t>(i)], Font::standard());
        setHint(edits[i], QString::fromUtf8(hints[i]));
    }
    Ed1 = edits[0];
    Ed2 = edits[1];
    Ed3 = edits[2];

    const auto bigButtons = [&](QWidget* parent) {
        BtnVoltar = button(parent, QStringLiteral("BtnVoltar"), layout_.voltarRect, QStringLiteral("Voltar"),
                           layout_.voltarFont);
        setHint(BtnVoltar, QStringLiteral("Clique aqui para voltar para a página anterior"));
        BtnTodos = button(parent, QStringLiteral("BtnTodos"), layout_.todosRect, QStringLiteral("Todos"),
                          layout_.todosFont);
        setHint(BtnTodos, QStringLiteral("Clique aqui para mostrar todas as amostras no gráfico"));
        for (QPushButton* b : {BtnVoltar, BtnTodos})
            b->setCursor(Qt::PointingHandCursor);
    };
    if (!layout_.buttonBar)
        bigButtons(Panel5);

    QWidget* buttonParent = Panel5;
    // With a group box, the sample buttons go inside it, so their positions are relative to
    // GroupBox1, not to Panel5.
    if (layout_.groupBox) {
        GroupBox1 = groupBox(Panel5, QStringLiteral("GroupBox1"), layout_.groupBoxRect, QString());
        buttonParent = GroupBox1;
    }
    for (std::size_t i = 0; i < layout_.sampleButtons.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        QPushButton* b = button(buttonParent, QStringLiteral("Btn%1").arg(k),
                                QRect(layout_.sampleButtons[i], layout_.sampleButtonSize), QString::number(k),
                                layout_.sampleButtonFont);
        setHint(b, sampleHint(k));
        b->setCursor(Qt::PointingHandCursor);
        // Only Btn1 to Btn3 start enabled; Grafico1 enables more for the sample count, and
        // FormClose disables them again.
        b->setEnabled(k <= 3);
        buttons_.push_back(b);
    }

    if (layout_.buttonBar) {
        // The bar takes the Panel1 pointer, which buildHistogramPanels left unset because this
        // layout builds no histogram.
        Panel1 = panel(client(), QStringLiteral("Panel1"), layout_.buttonBarRect, Colors::navy, Bevel::None);
        bigButtons(Panel1);
    }
}

Label* PriceEstimateChartPage::marker(int k) const
{
    // k counts from 1; at() throws for a k outside 1 to the marker count.
    return markers_.at(static_cast<std::size_t>(k - 1));
}

QPushButton* PriceEstimateChartPage::sampleButton(int k) const
{
    return buttons_.at(static_cast<std::size_t>(k - 1));
}

// ----- handlers -------------------------------------------------------------------------

void PriceEstimateChartPage::Grafico1()
{
    // Grafico1 reads the workflow itself and leaves data_, PlotScale and the plotted arrays
    // untouched.
    const ChartInputs in = layout_.read();
    if (layout_.histogram) {
        Label* classLabels[6] = {Lb1, Lb2, Lb3, Lb4, Lb5, Lb5a};
        // Only classes 4 to 6 are checked; the labels hidden here are shown again by FormClose.
        for (int c = 4; c <= 6; ++c)
            if (classLabelHidden(c, in.ClassCount))
                classLabels[c - 1]->hide();
        QPainter p(&Image1->image());
        charts::paintHistogram(p, in.ClassCount, in.ClassCounts);
        Image1->update();
    }
    VisibilidadePontos();
    {
        QPainter p(&Image2->image());
        charts::paintPriceEstimateFrame(p);
    }
    Image2->update();
    BtnTodos->setFocus(Qt::OtherFocusReason);
    // The last button to enable comes from charts::LastEnabledButton, given the sample count, the
    // three buttons always enabled, the layout's enabling count and the number of buttons; buttons
    // 1 to 3 are already enabled from the build.
    const int last = charts::LastEnabledButton(in.SampleCount, 3, layout_.lastEnablingCount, sampleButtonCount());
    for (int k = 4; k <= last; ++k)
        sampleButton(k)->setEnabled(true);
}

void PriceEstimateChartPage::Grafico2()
{
    // The read-outs are cleared first, so a failure below leaves none showing from an earlier
    // sample.
    for (QLineEdit* e : {Ed1, Ed2, Ed3})
        e->clear();
    data_ = layout_.read();
    const std::optional<double> scale = charts::PlotScale(data_.ChartScaleMax);
    // A missing scale raises the message before any marker moves, and PlotScale keeps its earlier
    // value.
    if (!scale)
        throw Calc::UserError(ScaleMessage);
    PlotScale = *scale;
    const int n = data_.SampleCount;
    // With fewer than 3 or more than MaxSamples samples, the call returns without a message: no
    // marker is shown, though PlotScale is already updated.
    if (n < 3 || n > charts::MaxSamples)
        return;
    // Every sample is checked before any marker is shown here, so a missing value for sample 5 of
    // 8 raises the message before markers 1 to 4 appear.
    for (int k = 1; k <= n; ++k)
        if (!charts::SampleValue(data_.UnitValues, k) || !charts::SampleValue(data_.HomogenisedValues, k))
            throw Calc::UserError(MissingSampleMessage.arg(k));
    for (int k = 1; k <= n; ++k)
        marker(k)->show();
    // PontoN3 and the loop together place samples 1 to n in order, each through PontoN.
    PontoN3();
    for (int k = 4; k <= n; ++k)
        PontoN(k);
}

void PriceEstimateChartPage::PontoN3()
{
    for (int k = 1; k <= 3; ++k)
        PontoN(k);
}

void PriceEstimateChartPage::PontoN(int k)
{
    // Reads from data_, so Grafico2 must have loaded it; both values are stored for
    // SampleButtonClick before the marker moves.
    const std::optional<double> po = charts::SampleValue(data_.UnitValues, k);
    const std::optional<double> ve = charts::SampleValue(data_.HomogenisedValues, k);
    if (!po || !ve)
        throw Calc::UserError(MissingSampleMessage.arg(k));
    PlottedPo[static_cast<std::size_t>(k - 1)] = *po;
    PlottedVe[static_cast<std::size_t>(k - 1)] = *ve;
    // The position comes from charts::PriceEstimateMarker, using the PlotScale set by the same
    // Grafico2.
    const charts::MarkerPosition at = charts::PriceEstimateMarker(*po, *ve, PlotScale);
    marker(k)->move(at.Left, at.Top);
}

void PriceEstimateChartPage::VisibilidadePontos()
{
    for (Label* m : markers_)
        m->hide();
}

void PriceEstimateChartPage::SampleButtonClick(int k)
{
    // Grafico2 runs first to refresh data_, PlotScale, PlottedPo and PlottedVe, and shows every
    // marker; they are then all hidden and only sample k's is shown. If Grafico2 throws, nothing
    // below runs.
    Grafico2();
    VisibilidadePontos();
    marker(k)->show();
    const double po = PlottedPo[static_cast<std::size_t>(k - 1)];
    const double ve = PlottedVe[static_cast<std::size_t>(k - 1)];
    // The raw values are shown before the ratio is tried, so when the ratio cannot be worked out
    // and the message is raised, the read-outs still hold Po and Ve unformatted.
    Ed1->setText(Calc::FloatToStr(po));
    Ed2->setText(Calc::FloatToStr(ve));
    const std::optional<double> ratio = charts::EstimateRatio(po, ve);
    if (!ratio)
        throw Calc::UserError(RatioMessage.arg(k));
    // On success, all three read-outs are rewritten with the money mask, and the ratio goes to
    // Ed3.
    Ed1->setText(Calc::FormatFloat(MoneyMask, po));
    Ed2->setText(Calc::FormatFloat(MoneyMask, ve));
    Ed3->setText(Calc::FormatFloat(MoneyMask, *ratio));
}

void PriceEstimateChartPage::FormClose()
{
    // Returns the page to its built state: empty read-outs, only Btn1 to Btn3 enabled, every class
    // label visible and both pictures white. The next Grafico1 hides the markers.
    for (QLineEdit* e : {Ed1, Ed2, Ed3})
        e->clear();
    for (int k = 4; k <= sampleButtonCount(); ++k)
        sampleButton(k)->setEnabled(false);
    if (layout_.histogram) {
        for (Label* l : {Lb4, Lb5, Lb5a})
            l->show();
        Image1->clear(Qt::white);
    }
    Image2->clear(Qt::white);
}

void PriceEstimateChartPage::BtnVoltarClick()
{
    close();
}

// ----- the printed page -----------------------------------------------------------------

void paintHistogramPanel(QPainter& painter, const PriceEstimateLayout& layout, const ChartInputs& in)
{
    using chartprint::drawText;
    // The image square is drawn 8 px in from the panel corner, matching Image1's place inside
    // Panel1 on screen.
    chartprint::paintPanelBackground(painter, {385, 385});
    painter.save();
    painter.translate(8, 8);
    painter.fillRect(QRect(0, 0, charts::ImageSize, charts::ImageSize), Qt::white);
    charts::paintHistogram(painter, in.ClassCount, in.ClassCounts);
    // save and restore keep the translation off the labels below, which are drawn in panel
    // coordinates.
    painter.restore();
    const QFont font = axisFont();
    drawText(painter, {16, 16}, QStringLiteral("F"), font, Colors::black, Colors::cream);
    drawText(painter, {352, 359}, QStringLiteral("C"), font, Colors::black, Colors::cream);
    drawText(painter, {layout.zeroClassLeft, 359}, QStringLiteral("0"), font, Colors::black, Colors::cream);
    // Applies the same hiding rule as Grafico1, by skipping the label rather than hiding a widget.
    for (int c = 1; c <= 6; ++c)
        if (!classLabelHidden(c, in.ClassCount))
            drawText(painter, ClassLabels[c - 1].pos, QString::fromLatin1(ClassLabels[c - 1].text), font, Colors::black,
                     Colors::cream);
    for (const AxisLabel& a : FrequencyLabels)
        drawText(painter, a.pos, QString::fromLatin1(a.text), font, Colors::black, Colors::cream);
}

void paintPriceEstimatePanel(QPainter& painter, const PriceEstimateLayout& layout, const ChartInputs& in)
{
    using chartprint::drawText;
    chartprint::paintPanelBackground(painter, {385, 385});
    painter.save();
    // The offset (8, 9) matches Image2's place inside Panel2.
    painter.translate(8, 9);
    painter.fillRect(QRect(0, 0, charts::ImageSize, charts::ImageSize), Qt::white);
    charts::paintPriceEstimateFrame(painter);
    painter.restore();
    const QFont font = axisFont();
    drawText(painter, {12, layout.veTitleTop}, QStringLiteral("Ve"), font, Colors::black, Colors::cream);
    drawText(painter, {345, 360}, QStringLiteral("Po"), font, Colors::black, Colors::cream);
    drawText(painter, {20, 360}, QStringLiteral("0"), font, Colors::black, Colors::cream);
    const std::optional<double> scale = charts::PlotScale(in.ChartScaleMax);
    // Unlike Grafico2, nothing is raised here: a missing scale or an out-of-range count prints the
    // empty frame, and a sample lacking either value is skipped.
    if (!scale || in.SampleCount < 3 || in.SampleCount > charts::MaxSamples)
        return;
    for (int k = 1; k <= in.SampleCount; ++k) {
        const std::optional<double> po = charts::SampleValue(in.UnitValues, k);
        const std::optional<double> ve = charts::SampleValue(in.HomogenisedValues, k);
        if (!po || !ve)
            continue;
        const charts::MarkerPosition at = charts::PriceEstimateMarker(*po, *ve, *scale);
        drawText(painter, {at.Left, at.Top}, markerText(k), markerFont(), charts::priceMarkerColor(k), Colors::cream);
    }
}

printing::PagePainter PriceEstimateChartPage::printedPage() const
{
    // The inputs are read once, when the report is built, and copied into the painter, so later
    // changes in the workflow do not reach the print.
    const ChartInputs in = layout_.read();
    PriceEstimateLayout layout = layout_;
    layout.read = nullptr; // what is printed is what the workflow holds now
    // The painter holds its own copies of in and layout, so the block lambdas can capture them by
    // reference while paintChartPage runs.
    return [in, layout](QPainter& p, const QRectF& page, const printing::PageContext& context) {
        std::vector<chartprint::Block> blocks;
        // When present, the histogram block comes first; the opinion's page prints only the plot.
        if (layout.histogram)
            blocks.push_back({{QStringLiteral("HISTOGRAMA ( Nº DE CLASSES ( C )  x  FREQUÊNCIA ( F ) )")},
                              {385, 385},
                              [&](QPainter& q) { paintHistogramPanel(q, layout, in); }});
        // The unit line is printed trimmed, e.g. " ( R$ / m2 )" becomes "( R$ / m2 )".
        blocks.push_back({{QStringLiteral("PREÇOS OBSERVADOS ( Po )  x  VALORES ESTIMADOS ( Ve )"),
                           layout.unitText.trimmed()},
                          {385, 385},
                          [&](QPainter& q) { paintPriceEstimatePanel(q, layout, in); }});
        chartprint::paintChartPage(p, page, context, layout.printedHeading, blocks, {});
    };
}
