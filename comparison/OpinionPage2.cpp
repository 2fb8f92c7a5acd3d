/*
 * Builds and runs result page 2 of the technical opinion: section 5 shows the arbitration field,
 * and sections 6 and 7 hold the total value and the notes. FormShow asks page 1, through the
 * subclass's firstPage(), for the weighting factor, and BandScreening::Arbitration turns it and
 * the data set's mean into lower and upper bounds. The area and arbitrated unit value edits feed
 * CalculateTotalValue together with the total and its words. Changing them empties the total and
 * the words. The chart, print and support buttons hand off to virtuals the urban or rural subclass
 * supplies.
 */
#include "comparison/OpinionPage2.h"

#include "calc/BandScreening.h"
#include "calc/Numbers.h"
#include "comparison/OpinionPage1.h"
#include "common/UFuncao.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/Icons.h"
#include "platform/KeyFilters.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

using namespace platform;
using namespace resultpages;

namespace {

constexpr int PanelLeft = 8;
constexpr int PanelWidth = 738;
// The field edits' width, also used to place the arrows between them and to right-align the upper
// caption.
constexpr int EditWidth = 121;


// The menu bar is put on once the outer size is set: it pushes the client down.
PageFrameLayout frame(ReportSide side)
{
    // The rural page differs in outer height (620 against 617), in the menu entry's object name,
    // and in showing the tool bar.
    const bool rural = side == ReportSide::Rural;
    PageFrameLayout f;
    f.caption = QStringLiteral("Quintor 6.0 - PTAM - PG.2 - COMPARATIVO DE DADOS DE MERCADO");
    f.outerSize = {778, rural ? 620 : 617};
    f.menu = {{rural ? QStringLiteral("MduloSuporte1") : QStringLiteral("MenuRotina"), QStringLiteral("Funções de Apoio"),
               {}}};
    f.menuAfterSize = true;
    f.toolBarWidth = 762;
    f.tools = {{ToolRole::Calculadora, QStringLiteral("ToolButton2")}};
    return f;
}

} // namespace

// Lays out the field, conclusion, notes and buttons, sets a side-dependent tab order and wires the
// handlers.
OpinionPage2::OpinionPage2(const QString& formName, ReportSide side, const ComparisonDataSet& data)
    : PageFrame(formName, frame(side)), MenuRotina(MenuItems[0]), ToolButton2(tool(QStringLiteral("ToolButton2"))),
      side_(side), data_(data)
{
    const bool rural = side == ReportSide::Rural;
    QWidget* c = client();
    const QFont font = labelFont();
    const QFont bold = boldLabelFont();
    const QFont small = Font::arial(11).bold();
    const QString unitValue = unitValueText(side);
    // The tool bar is built for both sides but shown only on the rural page.
    ToolBar1->setVisible(rural);
    const int top = 36;

    // 5) the arbitration field
    constexpr int Field[3] = {16, 308, 600};
    Panel4 = panel(c, QStringLiteral("Panel4"), {PanelLeft, top, PanelWidth, 106}, Colors::face, Bevel::Single);
    label(Panel4, QStringLiteral("Label1"), {8, 7}, QStringLiteral("5) CAMPO DE ARBÍTRIO:"), bold);
    label(Panel4, QStringLiteral("Label2"), {Field[0], 46}, QStringLiteral("LIMITE INFERIOR %1:").arg(unitValue), small);
    label(Panel4, QStringLiteral("Label3"), {Field[1], 46}, QStringLiteral("VALOR MÉDIO %1:").arg(unitValue), small);
    Label* upperCaption =
        label(Panel4, QStringLiteral("Label4"), {0, 46}, QStringLiteral("LIMITE SUPERIOR %1:").arg(unitValue), small);
    // The caption is moved so its right edge meets Ed12's: 600 + 121 - text width.
    upperCaption->place({Field[2] + EditWidth - upperCaption->textSize().width(), 46}); // ends with its edit
    Ed10 = resultEdit(Panel4, QStringLiteral("Ed10"), {Field[0], 64, EditWidth, 21}, font);
    Ed11 = resultEdit(Panel4, QStringLiteral("Ed11"), {Field[1], 64, EditWidth, 21}, font);
    Ed12 = resultEdit(Panel4, QStringLiteral("Ed12"), {Field[2], 64, EditWidth, 21}, font);
    // The arrows fill the gaps with 8 px on each side: the left one starts at 16 + 121 + 8 = 145
    // and runs 308 - 145 - 8 = 155 px. The right one starts at 437 and ends at 592.
    const int leftArrowStart = Field[0] + EditWidth + 8;
    const int arrowLength = Field[1] - leftArrowStart - 8;
    const int rightArrowStart = Field[1] + EditWidth + 8;
    new Arrow(Panel4, QStringLiteral("Arrow1"), {leftArrowStart, 64, arrowLength, 21}, Arrow::Direction::Left);
    new Arrow(Panel4, QStringLiteral("Arrow2"), {rightArrowStart, 64, arrowLength, 21}, Arrow::Direction::Right);
    // Placed about the middle of the left arrow (145 + 77 - 20 = 202). "XX%" stays until FormShow
    // finds a factor.
    Lb1 = label(Panel4, QStringLiteral("Lb1"), {leftArrowStart + arrowLength / 2 - 20, 44}, QStringLiteral("- XX%"), bold,
                Colors::navy);
    Lb2 = label(Panel4, QStringLiteral("Lb2"), {rightArrowStart + arrowLength / 2 - 20, 44}, QStringLiteral("+ YY%"),
                bold, Colors::navy);

    // 6) the conclusion and 7) the notes
    Panel3 = panel(c, QStringLiteral("Panel3"), {PanelLeft, top + 114, PanelWidth, 282}, Colors::face, Bevel::Single);
    label(Panel3, QStringLiteral("Label17"), {8, 7}, QStringLiteral("6) CONCLUSÃO:"), bold);
    // The shared conclusion builder returns the area, unit value, total and words edits, which are
    // stored in this page's fields.
    const ConclusionEdits conclusion =
        conclusionRows(Panel3, side, QStringLiteral("Ed6a1"), 30, 480, {641, 65});
    Ed5a = conclusion.area;
    Ed6a1 = conclusion.unitValue;
    Ed7a = conclusion.total;
    Memo1 = conclusion.words;
    label(Panel3, QStringLiteral("Label21"), {16, 186}, QStringLiteral("7) OBSERVAÇÕES GERAIS:"), bold);
    RE1 = richEdit(Panel3, QStringLiteral("RE1"), {16, 204, 641, 55}, font);
    // Tab is typed into the notes instead of moving focus out of them.
    RE1->setTabChangesFocus(false);

    // the buttons
    Panel5 = panel(c, QStringLiteral("Panel5"), {PanelLeft, top + 404, PanelWidth, 45}, Colors::navy, Bevel::Raised);
    const ConclusionButtons buttons = conclusionButtons(Panel5);
    BtnCalcular = buttons.calcular;
    BtnLimpar = buttons.limpar;
    BtnVoltar = buttons.voltar;
    BtnGrafico = buttons.grafico;
    BtnGrafico2 = buttons.grafico2;
    BtnProxima = buttons.proxima;

    // Tab order: the urban page starts at the conclusion, the rural one at the field.
    const std::vector<QWidget*> field{Ed10, Ed12, Ed11};
    const std::vector<QWidget*> conclusionOrder{Ed5a, Ed6a1, Ed7a, Memo1, RE1};
    // The field is ordered lower, upper, then mean.
    const std::vector<QWidget*>& first = rural ? field : conclusionOrder;
    const std::vector<QWidget*>& second = rural ? conclusionOrder : field;
    std::vector<QWidget*> order{ToolButton2};
    order.insert(order.end(), first.begin(), first.end());
    order.insert(order.end(), second.begin(), second.end());
    order.insert(order.end(), {BtnCalcular, BtnLimpar, BtnVoltar, BtnGrafico, BtnProxima, BtnGrafico2});
    // Each widget is chained to the one before it, from ToolButton2 through to BtnGrafico2.
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // Only the two inputs get the numeric filter. The total is filled by the calculation.
    installNumericKeyFilter(Ed5a);
    installNumericKeyFilter(Ed6a1);
    installTwoLineNote(RE1, 3);
    onClick(BtnCalcular, this, &OpinionPage2::BtnCalcularClick);
    onClick(BtnLimpar, this, &OpinionPage2::BtnLimparClick);
    onClick(BtnVoltar, this, &OpinionPage2::BtnVoltarClick);
    onClick(BtnGrafico, this, &OpinionPage2::BtnGraficoClick);
    onClick(BtnGrafico2, this, &OpinionPage2::BtnGrafico2Click);
    onClick(BtnProxima, this, &OpinionPage2::BtnProximaClick);
    // A new area or arbitrated value makes the total and its words obsolete, on both pages.
    onChange(Ed5a, this, &OpinionPage2::Ed5aChange);
    // The unit value shares the area's handler, so either change empties the total and words.
    onChange(Ed6a1, this, &OpinionPage2::Ed5aChange);
    onChange(Ed7a, this, &OpinionPage2::Ed7aChange);
    onTriggered(MenuRotina, this, &OpinionPage2::MenuRotinaClick);
}

// ----- for the input form ---------------------------------------------------------------

void OpinionPage2::ClearComputedResults()
{
    // The urban total survives here. Only the rural one is emptied with the field.
    for (QLineEdit* e : {Ed10, Ed11, Ed12})
        e->clear();
    if (side_ == ReportSide::Rural)
        Ed7a->clear();
    Memo1->clear();
}

// ----- the arbitration field ------------------------------------------------------------

void OpinionPage2::FormShow()
{
    const double mean = data_.HomogenisedMean;
    // Without a chosen factor, the labels and bounds keep the last factor's values, or 0 before
    // any.
    if (const std::optional<int> factor = firstPage()->weightingFactor()) {
        const QString percent = BandScreening::FactorCaption(*factor);
        Lb1->setText(QStringLiteral("- ") + percent);
        Lb2->setText(QStringLiteral("+ ") + percent);
        const BandScreening::ArbitrationField field = BandScreening::Arbitration(mean, *factor);
        lower_ = field.Lower;
        upper_ = field.Upper;
    }
    // The mean is always written fresh from the data set, even when the bounds are stale.
    Ed10->setText(Calc::FormatFloat(MoneyMask, lower_));
    Ed11->setText(Calc::FormatFloat(MoneyMask, mean));
    Ed12->setText(Calc::FormatFloat(MoneyMask, upper_));
    // Focus goes to the area edit, the first input the calculation needs.
    Ed5a->setFocus(Qt::OtherFocusReason);
}

// ----- the total value ------------------------------------------------------------------

void OpinionPage2::BtnCalcularClick()
{
    // The calculation receives the area, unit value, total and words edits together.
    CalculateTotalValue({Ed5a, Ed6a1, Ed7a, Memo1});
}

void OpinionPage2::Ed5aChange()
{
    // Emptying the total also triggers Ed7aChange, and the words are cleared directly as well.
    Ed7a->clear();
    Memo1->clear();
}

void OpinionPage2::Ed7aChange()
{
    // Whoever changes or empties the total, its words go.
    Memo1->clear();
}

void OpinionPage2::BtnLimparClick()
{
    // The arbitration field is left as it is. Only the user's inputs, the total, the words and the
    // notes go.
    for (QLineEdit* e : {Ed5a, Ed6a1, Ed7a})
        e->clear();
    Memo1->clear();
    RE1->clear();
}

void OpinionPage2::BtnVoltarClick()
{
    close();
}

// ----- the forms this page opens --------------------------------------------------------

void OpinionPage2::BtnProximaClick()
{
    // The total is recalculated before the print dialog opens, so the printout uses the current
    // inputs.
    BtnCalcularClick();
    openPrintDialog();
}

void OpinionPage2::BtnGraficoClick()
{
    showPriceChart();
}

void OpinionPage2::BtnGrafico2Click()
{
    showDispersionChart();
}

void OpinionPage2::MenuRotinaClick()
{
    openSupportCalculators();
}
