/*
 * Shows how far each sample lies from the mean in two plots side by side: observed unit prices on
 * the left (Panel1, maroon markers) and homogenised values on the right (Panel2, navy markers). A
 * DispersionLayout fixes the form's size, texts and sample buttons and supplies read, which
 * returns the current ChartInputs. BtnTodosClick reads them into data_, works out each plot's
 * scale, draws frame and mean line and places every marker; a sample button reruns it and then
 * fills the read-outs for that sample alone. printedPage paints the same two panels for paper from
 * a snapshot taken when it is called.
 */
#include "comparison/DispersionChartPage.h"

#include "calc/Numbers.h"
#include "comparison/ChartDrawing.h"
#include "comparison/ChartPrinting.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Guard.h"

#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace platform;

namespace {

// Masks for Calc::FormatFloat with two and three decimals; the sections are positive, negative (in
// parentheses) and zero.
const QString F2 = QStringLiteral("#,##0.00;(#,##0.00);#,##0.00");
const QString F3 = QStringLiteral("#,###0.000;(#,###0.000);#,###0.000");

// Reasons a drawing or a sample read-out stops with Calc::UserError; %1 takes the sample number.
const QString HomogenisedScaleMessage =
    QStringLiteral("Não é possível traçar o gráfico:\ro maior valor unitário ou homogeneizado das amostras é igual a zero.");
const QString ObservedScaleMessage =
    QStringLiteral("Não é possível traçar o gráfico:\ro maior valor unitário observado das amostras é igual a zero.");
const QString HomogenisedMeanMessage =
    QStringLiteral("Não é possível calcular a dispersão em %:\ro valor médio homogeneizado (Mh) é igual a zero.");
const QString ObservedMeanMessage =
    QStringLiteral("Não é possível calcular a dispersão em %:\ro valor médio observado (Mo) é igual a zero.");
const QString OwnHomogenisedMessage =
    QStringLiteral("Não é possível calcular a dispersão em %:\ro valor homogeneizado da amostra %1 é igual a zero.");
const QString OwnObservedMessage =
    QStringLiteral("Não é possível calcular a dispersão em %:\ro valor unitário da amostra %1 é igual a zero.");
const QString MissingSampleMessage =
    QStringLiteral("Os valores da amostra %1 não foram calculados.\rVolte ao formulário de entrada e refaça o cálculo.");

// The plots' positions of the mean labels and of the image in its panel.
constexpr QPoint ImageOffset{8, 9};
// Shared by the screen panels and the printed blocks, so paper keeps the screen's proportions.
constexpr QSize PlotPanelSize{385, 388};

QFont axisFont()
{
    return Font::arial(12).bold();
}

QFont markerFont()
{
    return Font::timesNewRoman(9).bold();
}

// On paper the markers are no smaller than the sheets' smallest text (8 pt).
QFont printedMarkerFont()
{
    return Font::timesNewRoman(11).bold();
}

// Sample 12 shows as X12.
QString markerText(int k)
{
    return QStringLiteral("X%1").arg(k);
}

QString sampleHint(int k)
{
    return QStringLiteral("Clique aqui para mostrar a localização da amostra %1 no gráfico").arg(k);
}

// The mask of a read-out: F2 or F3, with the exceptions some buttons have always had.
const QString& homogenisedValueMask(int k)
{
    // Only sample 3's homogenised value takes three decimals; every other sample takes two.
    return k == 3 ? F3 : F2;
}

const QString& homogenisedDistanceMask(int k)
{
    // Samples 21, 22 and 24 show their homogenised distance with two decimals, every other sample
    // with three.
    return k == 21 || k == 22 || k == 24 ? F2 : F3;
}

} // namespace

// ----- layouts and texts ----------------------------------------------------------------

DispersionLayout fullReportDispersionLayout()
{
    DispersionLayout l;
    l.formName = QStringLiteral("FormComRes5");
    l.caption = QStringLiteral("Quintor 6.0 - RESPOSTA (GRÁFICOS) - PG.5 - COMPARATIVO DE DADOS DE MERCADO");
    l.outerSize = {807, 639};
    // Twenty-four buttons in two rows of twelve, at tops 58 and 79; buttons_ takes them in this
    // order, so the second row is samples 13 to 24.
    const int row1[12] = {195, 226, 259, 291, 323, 355, 387, 419, 451, 483, 515, 546};
    const int row2[12] = {195, 226, 258, 290, 322, 354, 386, 418, 450, 482, 514, 546};
    for (int left : row1)
        l.sampleButtons.push_back({left, 58});
    for (int left : row2)
        l.sampleButtons.push_back({left, 79});
    // Both counts go to charts::LastEnabledButton when the page is shown.
    l.alwaysEnabled = 5;
    l.lastEnablingCount = 24;
    return l;
}

DispersionLayout opinionDispersionLayout()
{
    // Starts from the full-report layout and overrides only what differs: fifteen buttons, eight
    // on the top row and seven placed between them below, with alwaysEnabled 3 and
    // lastEnablingCount 16.
    DispersionLayout l = fullReportDispersionLayout();
    l.caption = QStringLiteral("Quintor 6.0 - PTAM - RESPOSTA (GRÁFICOS) - PG.5 - COMPARATIVO DE DADOS DE MERCADO");
    l.outerSize.setWidth(805);
    l.panel5Pos = {7, 438};
    l.sampleButtons.clear();
    for (int left : {219, 262, 305, 348, 392, 435, 478, 522})
        l.sampleButtons.push_back({left, 57});
    for (int left : {240, 283, 327, 370, 414, 457, 501})
        l.sampleButtons.push_back({left, 79});
    l.label43Left = 246;
    l.ed2ALeft = 219;
    l.label8Left = 469;
    l.ed2Left = 440;
    l.alwaysEnabled = 3;
    l.lastEnablingCount = 16;
    return l;
}

DispersionTexts dispersionTexts(ReportSide side)
{
    const QString unit = resultpages::unitValueText(side);
    DispersionTexts t;
    // The left axis reads Vu for the rural side and Po otherwise; every title ends with the side's
    // unit text, and homogenisedTitle keeps a trailing space that the printed page trims.
    t.observedAxis = side == ReportSide::Rural ? QStringLiteral("Vu") : QStringLiteral("Po");
    t.observedTitle = QStringLiteral("Po = Preços Observados ") + unit;
    t.homogenisedTitle = QStringLiteral("Vh = Valores Homogeneizados ") + unit + QStringLiteral(" ");
    t.observedMean = QStringLiteral("Mo = Valor Médio ") + unit;
    t.homogenisedMean = QStringLiteral("Mh = Valor Médio ") + unit;
    t.distance = QStringLiteral("Dispersão da Média ") + unit;
    t.observedValue = QStringLiteral("Vu ") + unit;
    t.homogenisedValue = QStringLiteral("Vh ") + unit;
    return t;
}

// ----- the page -------------------------------------------------------------------------

DispersionChartPage::DispersionChartPage(DispersionLayout layout) : Form(layout.formName), layout_(std::move(layout))
{
    setCaption(layout_.caption);
    setBorderIcons(BorderIcons::Standard);
    setOuterSize(layout_.outerSize.width(), layout_.outerSize.height());
    setScrollable(16);
    setWheelScroll(true);
    centreOnScreen();

    buildHeading();
    buildPlots();
    buildControls();
    applyTabOrder();

    // Handlers are connected only after the build calls, since they need the buttons; each sample
    // button's lambda keeps its own k.
    onClick(BtnTodos, this, &DispersionChartPage::BtnTodosClick);
    onClick(BtnVoltar, this, &DispersionChartPage::BtnVoltarClick);
    for (int k = 1; k <= sampleButtonCount(); ++k)
        onSignal(sampleButton(k), &QPushButton::clicked, this, [this, k] { SampleButtonClick(k); });
}

void DispersionChartPage::buildHeading()
{
    const DispersionTexts t = dispersionTexts(layout_.side);
    Panel4 = panel(client(), QStringLiteral("Panel4"), {8, 1, 774, 46}, Colors::navy, Bevel::Raised);
    Panel4->setLineWidth(3);
    Label2 = label(Panel4, QStringLiteral("Label2"), {239, 5}, QStringLiteral("DISPERSÃO DAS AMOSTRAS EM RELAÇÃO A MÉDIA"),
                   Font::arial(12).bold(), Colors::silver, Colors::navy);
    Label38 = label(Panel4, QStringLiteral("Label38"), {94, 21}, t.observedTitle, Font::arial(13).bold(), Colors::yellow,
                    Colors::navy);
    Label7 = label(Panel4, QStringLiteral("Label7"), {454, 21}, t.homogenisedTitle, Font::arial(13).bold(), Colors::aqua,
                   Colors::navy);
}

void DispersionChartPage::buildPlots()
{
    // Both plots get the same panel size, image rectangle and axis labels; markers are made hidden
    // for charts::MaxSamples samples whatever the layout, and the mean labels stay hidden until a
    // drawing places them.
    const DispersionTexts t = dispersionTexts(layout_.side);
    const auto axis = [](QWidget* parent, const char* name, QPoint pos, const QString& text) {
        return label(parent, QString::fromLatin1(name), pos, text, axisFont(), Colors::black, Colors::cream);
    };
    const auto meanLabel = [](QWidget* parent, const char* name, const char* text) {
        Label* l = label(parent, QString::fromLatin1(name), {12, 176}, QString::fromLatin1(text), axisFont(),
                         Colors::red, Colors::cream);
        l->hide();
        return l;
    };
    const auto markers = [](QWidget* parent, const QString& suffix, const QColor& color) {
        std::vector<Label*> list;
        for (int k = 1; k <= charts::MaxSamples; ++k) {
            Label* m = label(parent, QStringLiteral("L%1").arg(k) + suffix, {0, 0}, markerText(k), markerFont(), color,
                             Colors::cream);
            m->hide();
            list.push_back(m);
        }
        return list;
    };
    const QRect image(ImageOffset, QSize(charts::ImageSize, charts::ImageSize));

    Panel1 = panel(client(), QStringLiteral("Panel1"), {QPoint(8, 48), PlotPanelSize}, Colors::cream, Bevel::Single);
    Image2A = canvas(Panel1, QStringLiteral("Image2A"), image, Colors::cream);
    Label1 = axis(Panel1, "Label1", {12, 16}, t.observedAxis);
    Label3 = axis(Panel1, "Label3", {345, 360}, QStringLiteral("Am"));
    Label4 = axis(Panel1, "Label4", {20, 360}, QStringLiteral("0"));
    MoA = meanLabel(Panel1, "MoA", "Mo");
    observedMarkers_ = markers(Panel1, QStringLiteral("A"), Colors::maroon);

    Panel2 = panel(client(), QStringLiteral("Panel2"), {QPoint(396, 48), PlotPanelSize}, Colors::cream, Bevel::Single);
    Image2 = canvas(Panel2, QStringLiteral("Image2"), image, Colors::cream);
    Label15 = axis(Panel2, "Label15", {12, 16}, QStringLiteral("Vh"));
    Label16 = axis(Panel2, "Label16", {345, 360}, QStringLiteral("Am"));
    Label9 = axis(Panel2, "Label9", {20, 360}, QStringLiteral("0"));
    Mh = meanLabel(Panel2, "Mh", "Mh");
    markers_ = markers(Panel2, QString(), Colors::navy);
}

void DispersionChartPage::buildControls()
{
    const DispersionTexts t = dispersionTexts(layout_.side);
    // Panel5's place comes from the layout, as the opinion layout moves it down to 438.
    Panel5 = panel(client(), QStringLiteral("Panel5"), {layout_.panel5Pos, QSize(774, 161)}, Colors::navy, Bevel::Raised);
    Panel5->setLineWidth(3);
    QWidget* p = Panel5;
    const auto text = [&](const char* name, QPoint pos, const QString& caption, const QFont& font, const QColor& color) {
        return label(p, QString::fromLatin1(name), pos, caption, font, color, Colors::navy);
    };
    // hint is optional; a null one leaves the read-out without a hint.
    const auto readout = [&](const char* name, QRect rect, const char* hint = nullptr,
                             const QFont& font = Font::standard()) {
        QLineEdit* e = resultpages::resultEdit(p, QString::fromLatin1(name), rect, font);
        if (hint)
            setHint(e, QString::fromUtf8(hint));
        return e;
    };
    const QFont small = Font::arial(11);
    const QFont heading = Font::arial(12).bold().underline();

    // The observed prices, in yellow.
    Label41 = text("Label41", {23, 4}, QStringLiteral("Preços Observados"), heading, Colors::yellow);
    Label5 = text("Label5", {layout_.label5Left, 27}, t.observedMean, Font::arial(11).bold(), Colors::red);
    Ed5A = readout("Ed5A", {23, 43, 112, 21}, "Valores estimados");
    Label39 = text("Label39", {layout_.label39Left, 68}, t.distance, small, Colors::yellow);
    Ed3A = readout("Ed3A", {20, 84, 112, 21});
    Label40 = text("Label40", {19, 109}, QStringLiteral("Dispersão da Média (%)"), small, Colors::yellow);
    Ed4A = readout("Ed4A", {20, 125, 112, 21});
    Label43 = text("Label43", {layout_.label43Left, 8}, t.observedValue, small, Colors::yellow);
    Ed2A = readout("Ed2A", {layout_.ed2ALeft, 23, 112, 21}, "Valores estimados");
    // The sample.
    Label11 = text("Label11", {374, 5}, QStringLiteral("Am"), Font::arial(13).bold(), Colors::white);
    Ed1 = readout("Ed1", {341, 23, 88, 23}, "Preços ofertados", Font::arial(12).bold());
    // The homogenised values, in aqua.
    Label8 = text("Label8", {layout_.label8Left, 8}, t.homogenisedValue, small, Colors::aqua);
    Ed2 = readout("Ed2", {layout_.ed2Left, 23, 112, 21}, "Valores estimados");
    Label42 = text("Label42", {616, 4}, QStringLiteral("Valores Homogeneizados"), heading, Colors::aqua);
    Label6 = text("Label6", {layout_.label6Left, 27}, t.homogenisedMean, Font::arial(11).bold(), Colors::red);
    Ed5 = readout("Ed5", {634, 43, 112, 21}, "Valores estimados");
    Label10 = text("Label10", {623, 68}, t.distance, small, Colors::aqua);
    Ed3 = readout("Ed3", {634, 84, 112, 21});
    Label37 = text("Label37", {632, 109}, QStringLiteral("Dispersão da Média (%)"), small, Colors::aqua);
    Ed4 = readout("Ed4", {634, 125, 112, 21});

    const QFont big = Font::arial(16).bold();
    BtnTodos = button(p, QStringLiteral("BtnTodos"), {309, 116, 73, 25}, QStringLiteral("Todos"), big);
    setHint(BtnTodos, QStringLiteral("Clique aqui para mostrar todas as amostras no gráfico"));
    BtnVoltar = button(p, QStringLiteral("BtnVoltar"), {389, 116, 73, 25}, QStringLiteral("Voltar"), big);
    setHint(BtnVoltar, QStringLiteral("Clique aqui para voltar para a página anterior"));
    for (QPushButton* b : {BtnTodos, BtnVoltar})
        b->setCursor(Qt::PointingHandCursor);

    // buttons_[i] is the button of sample i+1; only samples 1 to 3 start enabled, and FormShow may
    // enable more.
    for (std::size_t i = 0; i < layout_.sampleButtons.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        QPushButton* b = button(p, QStringLiteral("Btn%1").arg(k), QRect(layout_.sampleButtons[i], QSize(30, 19)),
                                QString::number(k), Font::arial(11).bold());
        setHint(b, sampleHint(k));
        b->setCursor(Qt::PointingHandCursor);
        b->setEnabled(k <= 3);
        buttons_.push_back(b);
    }
}

void DispersionChartPage::applyTabOrder()
{
    // Chains the tab order through the Panel5 widgets named in layout_.tabOrder; a name with no
    // widget is skipped and the chain goes on from the last one found.
    QWidget* previous = nullptr;
    for (const QString& name : layout_.tabOrder) {
        auto* w = Panel5->findChild<QWidget*>(name);
        if (!w)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

Label* DispersionChartPage::marker(int k) const
{
    // k is 1-based; at() throws std::out_of_range for k outside 1 to the number of markers, as do
    // the two accessors below.
    return markers_.at(static_cast<std::size_t>(k - 1));
}

Label* DispersionChartPage::observedMarker(int k) const
{
    return observedMarkers_.at(static_cast<std::size_t>(k - 1));
}

QPushButton* DispersionChartPage::sampleButton(int k) const
{
    return buttons_.at(static_cast<std::size_t>(k - 1));
}

std::vector<QLineEdit*> DispersionChartPage::readouts() const
{
    // The nine read-outs, cleared together by BtnTodosClick and FormClose.
    return {Ed1, Ed2, Ed3, Ed4, Ed5, Ed2A, Ed3A, Ed4A, Ed5A};
}

// ----- handlers -------------------------------------------------------------------------

void DispersionChartPage::FormShow()
{
    // Starts with every marker hidden. Buttons are only enabled here, from 1 up to what
    // charts::LastEnabledButton returns for the sample count, and FormClose disables them all
    // again.
    VisibilidadePontos();
    BtnTodos->setEnabled(true);
    // The inputs are read here only for the sample count; data_ is left for BtnTodosClick to fill.
    const ChartInputs in = layout_.read();
    const int last =
        charts::LastEnabledButton(in.SampleCount, layout_.alwaysEnabled, layout_.lastEnablingCount, sampleButtonCount());
    for (int k = 1; k <= last; ++k)
        sampleButton(k)->setEnabled(true);
}

void DispersionChartPage::BtnTodosClick()
{
    // data_ is refreshed on every drawing, so PontoN, PontoNu and SampleButtonClick all read the
    // same inputs.
    data_ = layout_.read();
    const ChartInputs& in = data_;
    const int n = in.SampleCount;
    // Markers are drawn only for 3 to charts::MaxSamples samples; outside that range the frames
    // and mean lines are still drawn.
    const bool markersShown = n >= 3 && n <= charts::MaxSamples;
    // Every sample must have both values before anything changes on screen; the error names the
    // first sample missing one.
    if (markersShown)
        for (int k = 1; k <= n; ++k)
            if (!charts::SampleValue(in.UnitValues, k) || !charts::SampleValue(in.HomogenisedValues, k))
                throw Calc::UserError(MissingSampleMessage.arg(k));
    // When charts::ObservedMean gives nothing, ObservedMean keeps the value of the previous
    // drawing.
    if (const std::optional<double> mo = charts::ObservedMean(in.UnitValues, n))
        ObservedMean = *mo;
    for (QLineEdit* e : readouts())
        e->clear();
    Ed5->setText(Calc::FormatFloat(F2, in.HomogenisedMean));
    Ed5A->setText(Calc::FormatFloat(F2, ObservedMean));
    // An empty scale stops the drawing after Ed5 and Ed5A have already been written.
    const std::optional<double> vhScale = charts::PlotScale(in.ChartScaleMax);
    if (!vhScale)
        throw Calc::UserError(HomogenisedScaleMessage);
    VhPlotScale = *vhScale;
    const std::optional<double> poScale = charts::PlotScale(in.UnitValueMax);
    if (!poScale)
        throw Calc::UserError(ObservedScaleMessage);
    PoPlotScale = *poScale;
    VisibilidadePontos();

    // The first drawing gives each plot its white picture; later ones draw on the same.
    if (!pictures_) {
        Image2->image().fill(Qt::white);
        Image2A->image().fill(Qt::white);
        pictures_ = true;
    }
    // Each mean's y is worked out once and used for both the line and its label, so Mh and Mo sit
    // on their lines.
    const int yMh = charts::MeanLineY(in.HomogenisedMean, VhPlotScale);
    const int yMo = charts::MeanLineY(ObservedMean, PoPlotScale);
    {
        QPainter vh(&Image2->image());
        QPainter po(&Image2A->image());
        charts::paintDispersionFrame(vh);
        charts::paintDispersionFrame(po);
        charts::paintMeanLine(vh, yMh);
        charts::paintMeanLine(po, yMo);
    }
    Image2->update();
    Image2A->update();
    PontoMh(yMh);
    PontoMo(yMo);
    Mh->show();
    MoA->show();

    if (!markersShown)
        return;
    for (int k = 1; k <= n; ++k) {
        marker(k)->show();
        observedMarker(k)->show();
    }
    // Together with the two loops, PontoN3 and PontoNu3 place every sample from 1 to n.
    PontoN3();
    for (int k = 4; k <= n; ++k)
        PontoN(k);
    PontoNu3();
    for (int k = 4; k <= n; ++k)
        PontoNu(k);
}

void DispersionChartPage::PontoMh(int y)
{
    // Places Mh at x 7 and the mean line's y.
    Mh->place({7, y});
}

void DispersionChartPage::PontoMo(int y)
{
    MoA->place({7, y});
}

void DispersionChartPage::PontoN3()
{
    for (int k = 1; k <= 3; ++k)
        PontoN(k);
}

void DispersionChartPage::PontoN(int k)
{
    // Records the value it plots in PlottedVh[k-1], which SampleButtonClick reads back for the
    // read-outs; a missing value stops with MissingSampleMessage.
    const std::optional<double> vh = charts::SampleValue(data_.HomogenisedValues, k);
    if (!vh)
        throw Calc::UserError(MissingSampleMessage.arg(k));
    PlottedVh[static_cast<std::size_t>(k - 1)] = *vh;
    const charts::MarkerPosition at = charts::DispersionMarker(k, *vh, VhPlotScale);
    marker(k)->move(at.Left, at.Top);
}

void DispersionChartPage::PontoNu3()
{
    for (int k = 1; k <= 3; ++k)
        PontoNu(k);
}

void DispersionChartPage::PontoNu(int k)
{
    // As PontoN, for the observed plot and PlottedVu.
    const std::optional<double> vu = charts::SampleValue(data_.UnitValues, k);
    if (!vu)
        throw Calc::UserError(MissingSampleMessage.arg(k));
    PlottedVu[static_cast<std::size_t>(k - 1)] = *vu;
    const charts::MarkerPosition at = charts::DispersionMarker(k, *vu, PoPlotScale);
    observedMarker(k)->move(at.Left, at.Top);
}

void DispersionChartPage::VisibilidadePontos()
{
    // Hides every marker of both plots; the mean labels are left as they are.
    for (Label* m : markers_)
        m->hide();
    for (Label* m : observedMarkers_)
        m->hide();
}

void DispersionChartPage::SampleButtonClick(int k)
{
    // Redraws all samples first, which refreshes data_ and the plotted values, then leaves only
    // sample k's two markers visible. An error from the redraw ends the click before any read-out
    // of k.
    BtnTodosClick();
    VisibilidadePontos();
    marker(k)->show();
    observedMarker(k)->show();
    Ed1->setText(QStringLiteral("Amostra %1").arg(k));

    const ChartInputs& in = data_;
    const std::optional<double> vh = charts::SampleValue(in.HomogenisedValues, k);
    const std::optional<double> vu = charts::SampleValue(in.UnitValues, k);
    if (!vh || !vu)
        throw Calc::UserError(MissingSampleMessage.arg(k));
    // The read-outs show the values the plot was drawn with, while the deviation starts from the
    // freshly read vh and vu.
    const double plottedVh = PlottedVh[static_cast<std::size_t>(k - 1)];
    const double plottedVu = PlottedVu[static_cast<std::size_t>(k - 1)];
    if (k == 1) {
        // The first button has always shown the two values in the general format first.
        Ed2->setText(Calc::FloatToStr(plottedVh));
        Ed2A->setText(Calc::FloatToStr(plottedVu));
    }
    const double mh = in.HomogenisedMean;
    const double mo = ObservedMean;
    // The third argument is the base of the percentage: the sample's own plotted value when
    // layout_.percentOfOwnValue is set, the mean otherwise. An empty result is reported with the
    // message for whichever base was used.
    const std::optional<charts::Deviation> dH =
        charts::DeviationFrom(*vh, mh, layout_.percentOfOwnValue ? plottedVh : mh);
    if (!dH)
        throw Calc::UserError(layout_.percentOfOwnValue ? OwnHomogenisedMessage.arg(k) : HomogenisedMeanMessage);
    const std::optional<charts::Deviation> dO =
        charts::DeviationFrom(*vu, mo, layout_.percentOfOwnValue ? plottedVu : mo);
    if (!dO)
        throw Calc::UserError(layout_.percentOfOwnValue ? OwnObservedMessage.arg(k) : ObservedMeanMessage);

    Ed5->setText(Calc::FormatFloat(F2, mh));
    Ed5A->setText(Calc::FormatFloat(F2, mo));
    Ed4->setText(Calc::FormatFloat(F2, dH->Percent));
    Ed4A->setText(Calc::FormatFloat(F2, dO->Percent));
    // The homogenised read-outs take their masks per sample; the observed ones are fixed at F2 for
    // the value and F3 for the distance.
    Ed2->setText(Calc::FormatFloat(homogenisedValueMask(k), plottedVh));
    Ed2A->setText(Calc::FormatFloat(F2, plottedVu));
    Ed3->setText(Calc::FormatFloat(homogenisedDistanceMask(k), dH->Distance));
    Ed3A->setText(Calc::FormatFloat(F3, dO->Distance));
}

void DispersionChartPage::FormClose()
{
    // Resets the page to its unshown state: read-outs empty, mean labels hidden, all sample
    // buttons disabled and both images cream.
    for (QLineEdit* e : readouts())
        e->clear();
    Mh->hide();
    MoA->hide();
    for (QPushButton* b : buttons_)
        b->setEnabled(false);
    Image2->clear(Colors::cream);
    Image2A->clear(Colors::cream);
    // With pictures_ false the next drawing fills both images with white again.
    pictures_ = false;
}

void DispersionChartPage::BtnVoltarClick()
{
    close();
}

// ----- the printed page -----------------------------------------------------------------

void paintDispersionPanel(QPainter& painter, const DispersionLayout& layout, const ChartInputs& in, bool observed)
{
    using chartprint::drawText;
    // Paints one plot for paper, observed or homogenised, from the given inputs rather than from
    // the page's widgets. Unlike the screen, missing values do not stop it: without a scale or a
    // mean only the frame and axis labels are drawn, and a sample without a value gets no marker.
    const DispersionTexts t = dispersionTexts(layout.side);
    chartprint::paintPanelBackground(painter, PlotPanelSize);
    const std::optional<double> scale = charts::PlotScale(observed ? in.UnitValueMax : in.ChartScaleMax);
    const std::optional<double> mean =
        observed ? charts::ObservedMean(in.UnitValues, in.SampleCount) : std::optional<double>(in.HomogenisedMean);
    painter.save();
    // Shifted by ImageOffset so frame and mean line fall where the screen image sits in its panel.
    painter.translate(ImageOffset);
    painter.fillRect(QRect(0, 0, charts::ImageSize, charts::ImageSize), Qt::white);
    charts::paintDispersionFrame(painter);
    if (scale && mean)
        charts::paintMeanLine(painter, charts::MeanLineY(*mean, *scale));
    painter.restore();
    const QFont font = axisFont();
    drawText(painter, {12, 16}, observed ? t.observedAxis : QStringLiteral("Vh"), font, Colors::black, Colors::cream);
    drawText(painter, {345, 360}, QStringLiteral("Am"), font, Colors::black, Colors::cream);
    drawText(painter, {20, 360}, QStringLiteral("0"), font, Colors::black, Colors::cream);
    if (!scale || !mean)
        return;
    drawText(painter, {7, charts::MeanLineY(*mean, *scale)}, observed ? QStringLiteral("Mo") : QStringLiteral("Mh"), font,
             Colors::red, Colors::cream);
    // Markers follow the screen's rule of 3 to charts::MaxSamples samples.
    if (in.SampleCount < 3 || in.SampleCount > charts::MaxSamples)
        return;
    const std::vector<double>& values = observed ? in.UnitValues : in.HomogenisedValues;
    for (int k = 1; k <= in.SampleCount; ++k) {
        const std::optional<double> v = charts::SampleValue(values, k);
        if (!v)
            continue;
        const charts::MarkerPosition at = charts::DispersionMarker(k, *v, *scale);
        drawText(painter, {at.Left, at.Top}, markerText(k), printedMarkerFont(), observed ? Colors::maroon : Colors::navy,
                 Colors::cream);
    }
}

printing::PagePainter DispersionChartPage::printedPage() const
{
    const ChartInputs in = layout_.read();
    DispersionLayout layout = layout_;
    layout.read = nullptr; // what is printed is what the workflow holds now
    // Both in and the layout are captured by value, so the painter does not depend on this page
    // later; the block lambdas refer to these copies, which live while paintChartPage runs.
    return [in, layout](QPainter& p, const QRectF& page, const printing::PageContext& context) {
        const DispersionTexts t = dispersionTexts(layout.side);
        std::vector<chartprint::Block> blocks;
        blocks.push_back({{t.observedTitle}, PlotPanelSize, [&](QPainter& q) { paintDispersionPanel(q, layout, in, true); }});
        blocks.push_back(
            {{t.homogenisedTitle.trimmed()}, PlotPanelSize, [&](QPainter& q) { paintDispersionPanel(q, layout, in, false); }});
        QStringList notes;
        // The Mo note appears only when charts::ObservedMean gives a value; the Mh note is always
        // printed.
        if (const std::optional<double> mo = charts::ObservedMean(in.UnitValues, in.SampleCount))
            notes << t.observedMean + QStringLiteral(": ") + Calc::FormatFloat(F2, *mo);
        notes << t.homogenisedMean + QStringLiteral(": ") + Calc::FormatFloat(F2, in.HomogenisedMean);
        chartprint::paintChartPage(p, page, context, QStringLiteral("Dispersão das Amostras em Relação à Média"), blocks,
                                   notes);
    };
}
