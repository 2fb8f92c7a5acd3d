/*
 * Builds and runs result page 1 of the technical opinion: section 3 shows the sample group's
 * figures and section 4 screens the samples around their mean. FormActivate reads the page's
 * ComparisonDataSet, fills the figure edits and writes the greatest unit and homogenised values
 * into the shared OpinionFigures for later pages. Choosing one of the nine factor radios runs
 * BandScreening::Screen over the homogenised values, colours the fifteen row cells and sets
 * verdictValid_. "Próxima" opens page 2 through the subclass's nextPage() only when that verdict
 * accepts every sample. "Voltar" empties the figures and closes the page.
 */
#include "comparison/OpinionPage1.h"

#include "calc/BandScreening.h"
#include "calc/Numbers.h"
#include "common/CalculatorPanels.h"
#include "common/UFuncao.h"
#include "comparison/OpinionPage2.h"
#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/Icons.h"
#include "platform/KeyFilters.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

using namespace platform;
using namespace resultpages;

namespace {

constexpr int PanelLeft = 8;
constexpr int PanelWidth = 633;
constexpr int CaptionLeft = 16;
constexpr int EditLeft = 496;
constexpr int EditWidth = 121;

const QString ValidVerdict = QStringLiteral("Todas as Amostras são Válidas.");
const QString DiscardVerdict = QStringLiteral("Atenção!!! Existem Amostras a serem Descartadas ou Modificadas.");

// The lines of section 3, top to bottom.
struct FigureLine {
    // A pointer to member, so the constructor's loop can store each new edit in the page's own
    // field.
    QLineEdit* OpinionPage1::*edit;
    const char* name;
    const char* caption;
    // Count lines end in "(Ud):" and every other line ends in the side's unit value text.
    bool count;
    // The bold line also gets an extra 13 px gap above it.
    bool bold;
};
const FigureLine FigureLines[] = {
    {&OpinionPage1::Ed1, "Ed1", "Nº de amostras", true, false},
    {&OpinionPage1::Ed6, "Ed6", "Menor valor homogeneizado", false, false},
    {&OpinionPage1::Ed7, "Ed7", "Maior valor homogeneizado", false, false},
    {&OpinionPage1::Ed5, "Ed5", "Somatório dos valores homogeneizados", false, false},
    {&OpinionPage1::Ed8, "Ed8", "Amplitude total", false, false},
    {&OpinionPage1::Ed9, "Ed9", "Média aritmética", false, true},
};

// A row's cell: read-only, disabled and cream until a screening switches it on.
QLineEdit* rowCell(QWidget* parent, const QString& name, QRect rect, const QFont& font)
{
    QLineEdit* e = resultEdit(parent, name, rect, font);
    e->setEnabled(false);
    return e;
}

// Cream is the legend's "Não Existe" colour. Both the clear routine and the rows beyond the sample
// count end up here.
void switchOff(QLineEdit* cell)
{
    cell->setEnabled(false);
    setColors(cell, Colors::cream);
}


// The tool bar spans the panel plus its left margin on both sides: 8 * 2 + 633 = 649.
PageFrameLayout frame(ReportSide side)
{
    PageFrameLayout f;
    f.caption = side == ReportSide::Urban
                    ? QStringLiteral("Quintor 6.0 - PTAM - RESPOSTA - PG.1 - COMPARATIVO DE DADOS DE MERCADO")
                    : QStringLiteral("Quintor 6.0 - PTAM -PG.1 - COMPARATIVO DE DADOS DE MERCADO");
    f.outerSize = {690, 635};
    f.scrollStep = 16;
    f.toolBarWidth = PanelLeft * 2 + PanelWidth;
    f.tools = {{ToolRole::Calculadora, QStringLiteral("ToolButton2")}};
    return f;
}

} // namespace

// Lays out sections 3 and 4 and the button bar, wires each factor radio to the shared select and
// exit handlers, and on the rural side sets the tab order.
OpinionPage1::OpinionPage1(const QString& formName, ReportSide side, const ComparisonDataSet& data,
                           OpinionFigures& figures)
    : PageFrame(formName, frame(side)), ToolButton2(tool(QStringLiteral("ToolButton2"))), side_(side), data_(data),
      figures_(figures)
{
    QWidget* c = client();
    const QFont font = labelFont();
    const QFont bold = boldLabelFont();
    const QString unitValue = unitValueText(side);

    // 3) the sample group
    Panel1 = panel(c, QStringLiteral("Panel1"), {PanelLeft, 36, PanelWidth, 234}, Colors::face, Bevel::Single);
    label(Panel1, QStringLiteral("Label1"), {8, 7}, QStringLiteral("3) CARACTERÍSTICAS DO GRUPO AMOSTRAL:"), bold);
    // Tops run 32, 63, 94, 125 and 156. The mean then gets 187 + 13 = 200 and ends at 221, inside
    // the panel's 234.
    int top = 32;
    int labelNumber = 1;
    for (const FigureLine& l : FigureLines) {
        if (l.bold)
            top += 13; // the mean stands apart
        const QFont f = l.bold ? bold : font;
        const QString unit = l.count ? QStringLiteral("(Ud):") : unitValue + QLatin1Char(':');
        // Captions are named Label2 to Label7, so Label1 and Label8 onwards stay free. The dot
        // leader fills 496 - 16 - 6 = 474 px up to the edit.
        label(Panel1, QStringLiteral("Label%1").arg(++labelNumber), {CaptionLeft, top + 3},
              dotLeader(QString::fromUtf8(l.caption), unit, f, EditLeft - CaptionLeft - 6), f);
        this->*l.edit = resultEdit(Panel1, QString::fromLatin1(l.name), {EditLeft, top, EditWidth, 21});
        top += 31;
    }

    // 4) the screening
    Panel3 = panel(c, QStringLiteral("Panel3"), {PanelLeft, 278, PanelWidth, 393}, Colors::face, Bevel::Single);
    label(Panel3, QStringLiteral("Label8"), {8, 7},
          QStringLiteral("4) SANEAMENTO DAS AMOSTRAS - Testa as amostras e elimina os dados discrepantes - Outlier:"),
          Font::arial(11).bold());
    label(Panel3, QStringLiteral("Label9"), {8, 36}, QStringLiteral("4.1) Selecione um Fator de Ponderação em torno da Média:"),
          bold);
    for (int k = 0; k < Factors; ++k) {
        // Radio k sits at 16 + 68k, so the ninth (k = 8) spans 560 to 620, inside the 633 px
        // panel.
        Pd[k] = radio(Panel3, QStringLiteral("Pd%1").arg(BandScreening::WeightingPercent(k)), {16 + 68 * k, 62, 60, 20},
                      BandScreening::FactorCaption(k), bold);
        Pd[k]->setCursor(Qt::PointingHandCursor);
        // All nine radios share these handlers. The chosen factor is read back later through
        // weightingFactor.
        onSelected(Pd[k], this, &OpinionPage1::Pd10Click);
        onExit(Pd[k], this, &OpinionPage1::Pd10Exit);
    }

    // the legend
    const QFont legendFont = Font::arial(11).bold();
    const struct {
        QColor colour;
        QString caption;
    } legend[] = {
        {Colors::lime, QStringLiteral("Aceitar")},
        {Colors::red, QStringLiteral("Descartar")},
        {Colors::skyBlue, QStringLiteral("V. Homogeneizado %1").arg(unitValue)},
        {Colors::yellow, QStringLiteral("Desvio da Média (%)")},
        {Colors::cream, QStringLiteral("Não Existe")},
    };
    int left = 16;
    int legendNumber = 0;
    for (const auto& l : legend) {
        ++legendNumber;
        QLineEdit* square = edit(Panel3, QStringLiteral("Legend%1").arg(legendNumber), {left, 100, 14, 14});
        square->setEnabled(false);
        setColors(square, l.colour);
        setTabStop(square, false);
        Label* caption = label(Panel3, QStringLiteral("LbLegend%1").arg(legendNumber), {left + 19, 100}, l.caption,
                               legendFont, Colors::blue);
        // Each entry takes the 14 px square, a 5 px gap, the caption's width and a 20 px gap
        // before the next square.
        left += 19 + caption->textSize().width() + 20;
    }

    // the rows: three columns of five
    constexpr int ColumnStep = 207;
    constexpr int FirstRowTop = 168;
    constexpr int RowStep = 32;
    const QFont headingFont = Font::arial(11).bold();
    for (int column = 0; column < 3; ++column) {
        const int x = 16 + ColumnStep * column;
        label(Panel3, QStringLiteral("LbValor%1").arg(column + 1), {x + 26, 146},
              QStringLiteral("Valor Homog %1").arg(unitValue), headingFont);
        label(Panel3, QStringLiteral("LbVar%1").arg(column + 1), {x + 145, 146}, QStringLiteral("Var (%)"), headingFont);
    }
    for (int i = 0; i < Rows; ++i) {
        // Row i goes to column i / 5 and line i % 5. For example, i = 7 lands at x = 16 + 207 =
        // 223, y = 168 + 64 = 232.
        const int x = 16 + ColumnStep * (i / 5);
        const int y = FirstRowTop + RowStep * (i % 5);
        Ex[i] = rowCell(Panel3, QStringLiteral("Ex%1").arg(i + 1), {x, y, 22, 21}, Font::arial(11).bold());
        Ex[i]->setText(QString::number(i + 1));
        Ex[i]->setAlignment(Qt::AlignCenter);
        E[i] = rowCell(Panel3, QStringLiteral("E%1").arg(i + 1), {x + 26, y, 115, 21}, Font::standard());
        V[i] = rowCell(Panel3, QStringLiteral("V%1").arg(i + 1), {x + 145, y, 47, 21}, Font::standard());
    }
    label(Panel3, QStringLiteral("Label10"), {16, 338}, QStringLiteral("OBS:"), bold);
    // The verdict is written only by Pd10Click and emptied only by BtnLimparClick. BtnAvancarClick
    // treats empty as "no factor screened".
    Ed24 = resultEdit(Panel3, QStringLiteral("Ed24"), {16, 358, 569, 21}, bold);

    // the mirrors of the factor radios
    for (int k = 0; k < Factors; ++k) {
        // The mirrors are stacked at x 600 and never shown. Only the text "S" has any effect, at
        // the next FormActivate.
        ET[k] = edit(Panel3, QStringLiteral("ET%1").arg(k + 1), {600, 8 + 22 * k, 24, 21});
        ET[k]->setMaxLength(2);
        ET[k]->hide();
    }

    // the buttons
    Panel4 = panel(c, QStringLiteral("Panel4"), {PanelLeft, 676, PanelWidth, 38}, Colors::navy, Bevel::Raised);
    const QFont buttonFont = Font::arial(12).bold();
    BtnLimpar = button(Panel4, QStringLiteral("BtnLimpar"), {16, 7, 120, 25}, QStringLiteral("Limpar"), buttonFont);
    setHint(BtnLimpar, QStringLiteral("Clique aqui para voltar para limpar o saneamento das amostras"));
    // It shares the Voltar button's spot and stays hidden, so BtnLimparClick is reached by calling
    // it rather than by a click.
    BtnLimpar->hide();
    BtnVoltar = button(Panel4, QStringLiteral("BtnVoltar"), {16, 7, 150, 25}, QStringLiteral("Voltar"), buttonFont);
    setHint(BtnVoltar, QStringLiteral("Clique aqui para voltar para a página anterior"));
    BtnAvancar = button(Panel4, QStringLiteral("BtnAvancar"), {PanelWidth - 166, 7, 150, 25}, QStringLiteral("Próxima"),
                        buttonFont);
    setHint(BtnAvancar, QStringLiteral("clique aqui para avançar para a próxima página"));
    for (QPushButton* b : {BtnLimpar, BtnVoltar, BtnAvancar})
        b->setCursor(Qt::PointingHandCursor);

    // The rural page takes its buttons first after the tool bar.
    if (side == ReportSide::Rural) {
        QWidget* previous = ToolButton2;
        // The chain runs ToolButton2 → Limpar → Voltar → Próxima → Ed1, so Tab leaves the tool bar
        // for the buttons first.
        for (QWidget* w : std::initializer_list<QWidget*>{BtnLimpar, BtnVoltar, BtnAvancar, Ed1}) {
            QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }

    onClick(BtnAvancar, this, &OpinionPage1::BtnAvancarClick);
    onClick(BtnVoltar, this, &OpinionPage1::BtnVoltarClick);
    onClick(BtnLimpar, this, &OpinionPage1::BtnLimparClick);
}

std::optional<int> OpinionPage1::weightingFactor() const
{
    // Returns the index of the first checked radio in left-to-right order, or nullopt when none is
    // checked.
    for (int k = 0; k < Factors; ++k)
        if (Pd[k]->isChecked())
            return k;
    return std::nullopt;
}

// ----- the figures --------------------------------------------------------------------------

void OpinionPage1::FormActivate()
{
    const int n = data_.SampleCount;
    // The figures are written only when there is at least one sample and both value lists cover
    // it. Otherwise the edits and figures_ keep what an earlier activation left.
    if (n >= 1 && static_cast<int>(data_.HomogenisedValues.size()) >= n
        && static_cast<int>(data_.UnitValues.size()) >= n) {
        const auto vh = data_.HomogenisedValues.begin();
        const auto vu = data_.UnitValues.begin();
        // Only the first n entries count. With VH {100, 150, 120} and n = 3, minimum is 100,
        // maximum 150 and the range 50.
        const double minimum = *std::min_element(vh, vh + n);
        const double maximum = *std::max_element(vh, vh + n);
        figures_.UnitValueMax = *std::max_element(vu, vu + n);
        // Page 2's charts use this as their common top, e.g. VU max 180 and VH max 150 give 180.
        figures_.ChartScaleMax = std::max(figures_.UnitValueMax, maximum);
        Ed1->setText(QString::number(n));
        Ed6->setText(Calc::FormatFloat(MoneyMask, minimum));
        Ed8->setText(Calc::FormatFloat(MoneyMask, maximum - minimum));
        Ed7->setText(Calc::FormatFloat(MoneyMask, maximum));
    }
    // A factor named by its mirror is chosen again, and screens as a click does.
    for (int k = 0; k < Factors; ++k)
        if (ET[k]->text() == QLatin1String("S"))
            Pd[k]->setChecked(true);
    ToolButton2->setFocus(Qt::OtherFocusReason);
}

void OpinionPage1::FormClose()
{
    // Clearing the mirrors means a later activation re-chooses a factor only if the input form
    // writes "S" again.
    for (QLineEdit* e : ET)
        e->clear();
}

// ----- the screening --------------------------------------------------------------------

void OpinionPage1::Pd10Click()
{
    const std::optional<int> factor = weightingFactor();
    const int n = data_.SampleCount;
    // Returns silently without a factor, or outside the screening's sample limits. The cap at Rows
    // also keeps every index inside the fifteen row cells.
    if (!factor || n < BandScreening::MinSamples || n > std::min<int>(Rows, BandScreening::MaxSamples))
        return;
    const std::optional<BandScreening::Screening> s =
        BandScreening::Screen(data_.HomogenisedValues, n, data_.HomogenisedMean, *factor);
    if (!s)
        fail(nullptr, QStringLiteral("A média dos valores homogeneizados deve ser maior que zero!!!\r"
                                     "Verifique os valores da tabela de amostras"));

    for (int i = 0; i < n; ++i) {
        Ex[i]->setEnabled(true);
        E[i]->setEnabled(true);
        setColors(E[i], Colors::skyBlue);
        E[i]->setText(Calc::FormatFloat(MoneyMask, data_.HomogenisedValues[static_cast<size_t>(i)]));
        V[i]->setText(Calc::FormatFloat(MoneyMask, s->Deviations[static_cast<size_t>(i)]));
        // Each row's mark colour comes from its sample's Accepted flag: lime or red.
        setColors(Ex[i], s->Accepted[static_cast<size_t>(i)] ? Colors::lime : Colors::red);
    }
    // Rows without a sample keep their mark's colour, but never count.
    for (int i = n; i < Rows; ++i) {
        Ex[i]->setEnabled(false);
        E[i]->clear();
        switchOff(E[i]);
    }
    for (int i = 0; i < n; ++i) {
        setColors(V[i], Colors::yellow);
        V[i]->setEnabled(true);
    }
    // This flag, not the verdict text, is what BtnAvancarClick checks before opening page 2.
    verdictValid_ = s->AllAccepted;
    Ed24->setText(verdictValid_ ? ValidVerdict : DiscardVerdict);
    setColors(Ed24, QColor(), verdictValid_ ? Colors::green : Colors::red);
    (verdictValid_ ? BtnAvancar : BtnVoltar)->setFocus(Qt::OtherFocusReason);
}

// It runs whenever focus leaves any factor radio, even when the choice did not change.
void OpinionPage1::Pd10Exit()
{
    // Page 2's total stands on the factor chosen here.
    nextPage()->Ed7a->clear();
}

void OpinionPage1::BtnLimparClick()
{
    // Every one of the 15 rows is reset, not just the first SampleCount, because a previous
    // screening may have used more samples.
    for (int i = 0; i < Rows; ++i) {
        E[i]->clear();
        V[i]->clear();
        for (QLineEdit* cell : {Ex[i], E[i], V[i]})
            switchOff(cell);
    }
    Ed24->clear();
    // Resetting the flag stops Próxima until a factor is chosen again.
    verdictValid_ = false;
    // The radios are unchecked together, so weightingFactor returns nullopt until a new choice.
    uncheckRadios(std::vector<QRadioButton*>(Pd.begin(), Pd.end()));
}

// ----- navigation -----------------------------------------------------------------------

void OpinionPage1::BtnAvancarClick()
{
    // An empty verdict means no screening has run since the last clear.
    if (Ed24->text().isEmpty())
        fail(nullptr, QStringLiteral("Campo de seleção obrigatório !!!\rSelecione um Fator de Ponderação"));
    // A screening that marked any sample for discarding also keeps page 2 closed.
    if (!verdictValid_)
        fail(BtnVoltar,
             QStringLiteral("Existem Amostras a serem Descartadas ou Modificadas !!!\rValide todas as Amostras antes de Avançar"));
    nextPage()->showModal();
}

void OpinionPage1::BtnVoltarClick()
{
    // Ed5 and Ed9 are emptied here too, though the input form writes them. figures_ keeps its last
    // values.
    for (QLineEdit* e : {Ed1, Ed5, Ed6, Ed7, Ed8, Ed9})
        e->clear();
    close();
}
