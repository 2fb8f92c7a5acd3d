/*
 * Builds result page 2: a six-row frequency table, the Chauvenet panel and the dispersion panel.
 * All three are filled on activation from the figures page 1 left and from the data set's mean and
 * standard deviation. FormActivate fills the table and writes each class frequency into the
 * caller-owned frequencies object. It then screens the smallest and largest homogenised values
 * against the critical ratio and, when the mean is positive, rates the coefficient of variation.
 * Failed checks are reported through fail on BtnVoltar. "Próxima" runs FormActivate again before
 * opening page 3, and "Voltar" empties all 30 edits before closing.
 */
#include "comparison/ResultPage2.h"

#include "calc/Numbers.h"
#include "comparison/ResultPage3.h"
#include "common/UFuncao.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/Icons.h"
#include "platform/KeyFilters.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

using namespace platform;
using namespace resultpages;

namespace {

constexpr int PanelLeft = 8;
constexpr int PanelWidth = 626;

// Columns of the frequency table: class, from, to, frequency.
constexpr int ColumnLeft[4] = {40, 150, 310, 470};
constexpr int ColumnWidth[4] = {60, 121, 121, 80};
constexpr int TableTop = 68;
// Row r (0-based) sits at 68 + 25r. The sixth row, at 193, ends at 214, inside Panel1's 228 px.
constexpr int TableStep = 25;

// Object names, one row per class. The sixth row is named Ed17A to Ed20A to match the members it
// fills.
const char* const TableNames[6][4] = {
    {"Ed1", "Ed2", "Ed3", "Ed4"},       {"Ed5", "Ed6", "Ed7", "Ed8"},       {"Ed9", "Ed10", "Ed11", "Ed12"},
    {"Ed13", "Ed14", "Ed15", "Ed16"},   {"Ed17", "Ed18", "Ed19", "Ed20"},   {"Ed17A", "Ed18A", "Ed19A", "Ed20A"},
};

const QString ZeroDeviationMessage = QStringLiteral("Homogeneização inválida: \rDesvio Padrão = 0");

// A verdict line and its text colour, passed to showVerdict.
struct VerdictText {
    const char* text;
    QColor color;
};

const VerdictText AllSamplesValid = {
    "* TODAS AS AMOSTRAS SÃO VÁLIDAS (D/S Menor <= D/S Crítico e D/S Maior <= D/S Crítico) *", Colors::green};
const VerdictText ChangeLargestSample = {
    "*ATENÇÃO !!! - A AMOSTRA DE MAIOR VALOR DEVERÁ SER ALTERADA (D/S Maior > D/S Crítico) *", Colors::red};
const VerdictText ChangeSmallestSample = {
    "*ATENÇÃO !!! - A AMOSTRA DE MENOR VALOR DEVERÁ SER ALTERADA (D/S Menor > D/S Crítico) *", Colors::red};

VerdictText dispersionVerdict(Statistics::Dispersion d)
{
    // Low is green and Medium olive. High, and any value not listed, leaves the switch and gets
    // the red high-dispersion text.
    switch (d) {
    case Statistics::Dispersion::Low:
        return {"* DISTRIBUIÇÃO DE BAIXA DISPERSÃO (CV <= 10,00%).*", Colors::green};
    case Statistics::Dispersion::Medium:
        return {"* DISTRIBUIÇÃO DE MÉDIA DISPERSÃO (10,00% < CV <= 25,00%).*", Colors::olive};
    case Statistics::Dispersion::High:
        break;
    }
    return {"* ATENÇÃO !!! - DISTRIBUIÇÃO DE ALTA DISPERSÃO (CV > 25,00%).*", Colors::red};
}


// The same chrome as page 1 but 40 px taller. The tool name must match the one looked up with
// tool().
PageFrameLayout frame()
{
    PageFrameLayout f;
    f.caption = QStringLiteral("Quintor 6.0 - RESPOSTA (ESTATÍSTICA)  - PG.2 - COMPARATIVO DE DADOS DE MERCADO");
    f.outerSize = {658, 640};
    f.toolBarWidth = 642;
    f.tools = {{ToolRole::Calculadora, QStringLiteral("ToolButton2")}};
    return f;
}

} // namespace

// figures is only read here, while frequencies is written. Both, like data, are held by reference
// and must outlive the page.
ResultPage2::ResultPage2(const QString& formName, ReportSide side, const ComparisonDataSet& data,
                         const Statistics::SampleGroupFigures& figures, Statistics::ClassFrequencies& frequencies)
    : PageFrame(formName, frame()), ToolButton2(tool(QStringLiteral("ToolButton2"))), side_(side), data_(data),
      figures_(figures), frequencies_(frequencies)
{
    QWidget* c = client();
    const QFont font = labelFont();
    const QFont bold = boldLabelFont();
    const QFont noteFont = Font::arial(11);

    // 5.1) the frequency table
    Panel1 = panel(c, QStringLiteral("Panel1"), {PanelLeft, 36, PanelWidth, 228}, Colors::face, Bevel::Single);
    label(Panel1, QStringLiteral("Label1"), {8, 7}, QStringLiteral("5.1) QUADRO DE FREQUÊNCIA:"), bold);
    label(Panel1, QStringLiteral("Label2"), {250, 30}, QStringLiteral("INTERVALOS"), bold);
    label(Panel1, QStringLiteral("Label3"), {ColumnLeft[0], 48}, QStringLiteral("CLASSE:"), bold);
    label(Panel1, QStringLiteral("Label4"), {ColumnLeft[1], 48}, QStringLiteral("DE:"), bold);
    label(Panel1, QStringLiteral("Label5"), {ColumnLeft[2], 48}, QStringLiteral("ATÉ ( inclusive ):"), bold);
    label(Panel1, QStringLiteral("Label6"), {ColumnLeft[3], 48}, QStringLiteral("FREQUÊNCIA:"), bold);
    // Pointers to the members let one loop create the 24 table edits and store each in its own
    // field, laid out like TableNames.
    QLineEdit** table[6][4] = {
        {&Ed1, &Ed2, &Ed3, &Ed4},         {&Ed5, &Ed6, &Ed7, &Ed8},         {&Ed9, &Ed10, &Ed11, &Ed12},
        {&Ed13, &Ed14, &Ed15, &Ed16},     {&Ed17, &Ed18, &Ed19, &Ed20},     {&Ed17A, &Ed18A, &Ed19A, &Ed20A},
    };
    // r is 0-based here, while tableRow takes 1-based rows.
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < 4; ++k)
            *table[r][k] =
                resultEdit(Panel1, QString::fromLatin1(TableNames[r][k]),
                           {ColumnLeft[k], TableTop + TableStep * r, ColumnWidth[k], 21}, font);

    // 5.2) Chauvenet
    Panel2 = panel(c, QStringLiteral("Panel2"), {PanelLeft, 270, PanelWidth, 140}, Colors::face, Bevel::Single);
    label(Panel2, QStringLiteral("Label7"), {8, 7}, QStringLiteral("5.2) SANEAMENTO DAS AMOSTRAS ( CRITÉRIO DE CHAUVENET ):"),
          bold);
    label(Panel2, QStringLiteral("Label8"), {8, 26},
          QStringLiteral("Testa os extremos do grupo de amostras eliminando os dados discrepantes (outlier)."), noteFont,
          Colors::maroon);
    label(Panel2, QStringLiteral("Label9"), {16, 48}, QStringLiteral("D/S Crítico:"), font);
    label(Panel2, QStringLiteral("Label10"), {216, 48}, QStringLiteral("D/S Calc.(Menor Valor):"), font);
    label(Panel2, QStringLiteral("Label11"), {416, 48}, QStringLiteral("D/S Calc.(Maior Valor):"), font);
    Ed21 = resultEdit(Panel2, QStringLiteral("Ed21"), {16, 66, 121, 21}, font);
    Ed22 = resultEdit(Panel2, QStringLiteral("Ed22"), {216, 66, 121, 21}, font);
    Ed23 = resultEdit(Panel2, QStringLiteral("Ed23"), {416, 66, 121, 21}, font);
    label(Panel2, QStringLiteral("Label12"), {16, 94}, QStringLiteral("OBS:"), font);
    // 594 px wide, so a whole verdict sentence fits on one line.
    Ed24 = resultEdit(Panel2, QStringLiteral("Ed24"), {16, 110, 594, 22}, Font::arial(11).bold());

    // 5.3) dispersion
    Panel3 = panel(c, QStringLiteral("Panel3"), {PanelLeft, 416, PanelWidth, 134}, Colors::face, Bevel::Single);
    label(Panel3, QStringLiteral("Label13"), {8, 7}, QStringLiteral("5.3) DISTRIBUIÇÃO AMOSTRAL:"), bold);
    label(Panel3, QStringLiteral("Label14"), {8, 26},
          QStringLiteral("Indica a dispersão relativa em torno da média do grupo de amostras."), noteFont, Colors::maroon);
    label(Panel3, QStringLiteral("Label15"), {16, 48}, QStringLiteral("Coeficiente de Variação (%):"), font);
    Ed25 = resultEdit(Panel3, QStringLiteral("Ed25"), {16, 66, 121, 21}, font);
    label(Panel3, QStringLiteral("Label16"), {16, 92}, QStringLiteral("OBS:"), font);
    Ed26 = resultEdit(Panel3, QStringLiteral("Ed26"), {16, 108, 594, 22}, Font::arial(11).bold());

    // Button bar below Panel3, which ends at 550.
    Panel4 = panel(c, QStringLiteral("Panel4"), {0, 556, 642, 46}, Colors::navy, Bevel::Raised);
    BtnVoltar = button(Panel4, QStringLiteral("BtnVoltar"), {16, 11, 150, 25}, QStringLiteral("Voltar"),
                       Font::arial(12).bold());
    setHint(BtnVoltar, QStringLiteral("Clique aqui para voltar para a página anterior"));
    BtnAvancar = button(Panel4, QStringLiteral("BtnAvancar"), {476, 11, 150, 25}, QStringLiteral("Próxima"),
                        Font::arial(12).bold());
    setHint(BtnAvancar, QStringLiteral("clique aqui para avançar para a próxima página"));
    for (QPushButton* b : {BtnVoltar, BtnAvancar}) {
        b->setCursor(Qt::PointingHandCursor);
        installEnterKeyAdvance(b);
    }

    onClick(BtnAvancar, this, &ResultPage2::BtnAvancarClick);
    onClick(BtnVoltar, this, &ResultPage2::BtnVoltarClick);
}

std::array<QLineEdit*, 4> ResultPage2::tableRow(int row) const
{
    // Maps a 1-based row to its four edits. Any value other than 1 to 5, 0 and 7 included, returns
    // row 6.
    switch (row) {
    case 1:
        return {Ed1, Ed2, Ed3, Ed4};
    case 2:
        return {Ed5, Ed6, Ed7, Ed8};
    case 3:
        return {Ed9, Ed10, Ed11, Ed12};
    case 4:
        return {Ed13, Ed14, Ed15, Ed16};
    case 5:
        return {Ed17, Ed18, Ed19, Ed20};
    default:
        return {Ed17A, Ed18A, Ed19A, Ed20A};
    }
}

std::vector<QLineEdit*> ResultPage2::allEdits() const
{
    // Collects the 24 table edits row by row, then Ed21 to Ed26, so BtnVoltarClick can empty them
    // in one loop.
    std::vector<QLineEdit*> all;
    for (int r = 1; r <= 6; ++r)
        for (QLineEdit* e : tableRow(r))
            all.push_back(e);
    for (QLineEdit* e : {Ed21, Ed22, Ed23, Ed24, Ed25, Ed26})
        all.push_back(e);
    return all;
}

void ResultPage2::showVerdict(QLineEdit* edit, const QString& text, const QColor& color)
{
    // Gives the edit Colors::cream and the verdict's colour.
    setColors(edit, Colors::cream, color);
    edit->setText(text);
    // setText leaves the cursor at the end, which scrolls a long line to its tail. Moving the
    // cursor to 0 shows the sentence from its start.
    edit->setCursorPosition(0);
}

// Runs on each activation and again from BtnAvancarClick, so the checks below guard both showing
// the page and leaving it.
void ResultPage2::FormActivate()
{
    BtnAvancar->setFocus(Qt::OtherFocusReason);
    const Statistics::SampleGroupFigures& g = figures_;
    const int c = g.ClassCount;
    // The table has six rows, so ClassCount must be 1 to 6. An empty sorted list means page 1 left
    // no figures.
    if (c < 1 || c > 6 || g.SortedHomogenisedValues.empty())
        fail(BtnVoltar, QStringLiteral("Não há amostras homogeneizadas para calcular."));

    // The frequency table.
    for (int r = 1; r <= 6; ++r) {
        // Each row first shows frequency 0, and rows past the class count are hidden. With 4
        // classes, rows 5 and 6 disappear while rows 1 to 4 wait for their class.
        const auto row = tableRow(r);
        row[3]->setText(QStringLiteral("0"));
        for (QLineEdit* e : row)
            e->setVisible(r <= c);
    }
    const std::vector<Statistics::FrequencyClass> classes = Statistics::FrequencyTable(g);
    for (const Statistics::FrequencyClass& k : classes) {
        // Number is 1-based: class 1 fills row 1 and Counts[0], and class 3 fills row 3 and
        // Counts[2].
        const auto row = tableRow(k.Number);
        row[0]->setText(QString::number(k.Number));
        row[1]->setText(Calc::FormatFloat(MoneyMask, k.From));
        row[2]->setText(Calc::FormatFloat(MoneyMask, k.To));
        row[3]->setText(QString::number(k.Frequency));
        frequencies_.Counts[k.Number - 1] = k.Frequency;
    }

    // Chauvenet's screening of the two extremes.
    const double mean = data_.HomogenisedMean;
    // The mean and deviation come from the data set, while the extremes passed below come from
    // figures_.
    const double s = data_.HomogenisedStdDev;
    // The critical ratio depends on the degrees of freedom. An absent value means the sample count
    // falls outside the table.
    const std::optional<double> critical = Statistics::ChauvenetCritical(g.DegreesOfFreedom);
    if (!critical)
        fail(BtnVoltar, QStringLiteral("Nº de amostras fora da tabela do critério de Chauvenet."));
    // Checked before any ratio is formed, because a D/S ratio needs a nonzero s. The six result
    // edits are emptied first, so no earlier verdict or CV stays beside the message.
    if (Statistics::DeviationIsNegligible(s, mean)) {
        // Equal values: no ratio can be formed and nothing can be judged.
        for (QLineEdit* e : {Ed21, Ed22, Ed23, Ed24, Ed25, Ed26})
            e->clear();
        fail(BtnVoltar, ZeroDeviationMessage);
    }
    const Statistics::ChauvenetScreening screening = Statistics::ScreenExtremes(mean, s, g.HomogenisedMin, g.HomogenisedMax, *critical);
    // The critical ratio is shown unmasked through FloatToStr; the two calculated ratios get four
    // decimals.
    Ed21->setText(Calc::FloatToStr(screening.Critical));
    Ed22->setText(Calc::FormatFloat(FourDecimalsMask, screening.RatioMin));
    Ed23->setText(Calc::FormatFloat(FourDecimalsMask, screening.RatioMax));
    // ChangeLargest falls through into the ChangeSmallest block. That block picks the text by
    // verdict, shows it in red and reports the same text through fail.
    switch (screening.Verdict) {
    case Statistics::ChauvenetVerdict::AllValid:
        showVerdict(Ed24, QString::fromUtf8(AllSamplesValid.text), AllSamplesValid.color);
        break;
    case Statistics::ChauvenetVerdict::ChangeLargest:
    case Statistics::ChauvenetVerdict::ChangeSmallest: {
        const VerdictText& v =
            screening.Verdict == Statistics::ChauvenetVerdict::ChangeLargest ? ChangeLargestSample : ChangeSmallestSample;
        showVerdict(Ed24, QString::fromUtf8(v.text), v.color);
        fail(BtnVoltar, QString::fromUtf8(v.text));
    }
    }

    // The coefficient of variation.
    if (!(mean > 0)) {
        Ed25->clear();
        Ed26->clear();
        return;
    }
    // The percentage is formatted with the money mask and then classified into one of the three
    // verdict lines.
    const double cv = Statistics::CoefficientOfVariation(s, mean);
    Ed25->setText(Calc::FormatFloat(MoneyMask, cv));
    const VerdictText v = dispersionVerdict(Statistics::ClassifyDispersion(cv));
    showVerdict(Ed26, QString::fromUtf8(v.text), v.color);
}

void ResultPage2::BtnAvancarClick()
{
    // The screening runs again; a failing extreme stops here.
    FormActivate();
    // Page 3's four action buttons are enabled on every opening, whatever state they were left in.
    ResultPage3* page3 = nextPage();
    for (QPushButton* b : {page3->BtnAvancar, page3->BtnCalcular, page3->BtnGrafico, page3->BtnProxima})
        b->setEnabled(true);
    page3->showModal();
}

void ResultPage2::BtnVoltarClick()
{
    // With every edit empty, the next visit shows only what the next FormActivate writes.
    for (QLineEdit* e : allEdits())
        e->clear();
    close();
}
