/*
 * Builds result page 3 for either side, taking the side-specific captions, object names and menu
 * item names from SideTexts. The confidence level typed in CBox5b drives the page through
 * BtnAvancarClick. That routine runs on showing, on each level change while the page is visible,
 * and before printing with an invalid level. It looks up Student's t for that level and for 80 %,
 * computes the confidence interval, arbitration field and precision grade from the data set's mean
 * and deviation, and enables the conclusion inputs. conclusionRows builds the area, unit value,
 * total and words. BtnCalcularClick fills the total, and editing the area or unit value empties
 * the total and words so an old total is not left beside new inputs.
 */
#include "comparison/ResultPage3.h"

#include "calc/Numbers.h"
#include "common/UFuncao.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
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

#include <cmath>

using namespace platform;
using namespace resultpages;

namespace {

constexpr int PanelLeft = 8;
constexpr int PanelWidth = 738;
constexpr int EditWidth = 121;

// The texts in which the two pages differ.
struct SideTexts {
    // Texts and object names in which the urban and rural pages differ.
    const char* studentLabel;
    const char* gradeLabel;
    // Object name of the unit value edit, which the code reaches through Ed6xa on both sides.
    const char* arbitratedValueName;
    // Object names of the two menu items, read by frame() in order: calculators first, support
    // second.
    const char* calculatorsItemName;
    const char* supportItemName;
};

// Both sides share the Student caption and differ in the grade label. The urban page's first menu
// item is named MenuRotina; the rural page uses MduloSuporte1 for it.
const SideTexts UrbanTexts{"\"t\" de Student:", "GRAU DE PRECISÃO\n( NBR 14653 / 2011 ):", "Ed6xa", "MenuRotina",
                           "MduloSuporte1"};
const SideTexts RuralTexts{"\"t\" de Student:", "GRAU DE PRECISÃO\n( NBR 14653 / 2019 ):", "Ed6a1", "MduloSuporte1",
                           "MduloSuporte2"};

const QString NoSamplesMessage = QStringLiteral("Não há amostras homogeneizadas para calcular.");

// The level typed in the level edit, when it is one of the table's.
std::optional<int> levelOf(const QString& text)
{
    // A ConversionError from StrToInt (text such as "abc") and a number outside the table both
    // give nullopt, so callers test one result.
    try {
        const int level = Calc::StrToInt(text);
        if (Statistics::IsConfidenceLevel(level))
            return level;
    } catch (const Calc::ConversionError&) {
    }
    return std::nullopt;
}

// A label whose right edge is at right.
void alignRight(Label* l, int right)
{
    // Moves the label so its text ends at right and keeps its row. Label14, with right = 600 + 121
    // = 721 and text width w, starts at 721 - w and ends over Ed12's right edge.
    l->place({right - l->textSize().width(), l->placed().y()});
}


// The menu order matters. The constructor binds MenuItems[0] to MenuRotina and MenuItems[1] to
// MenuSuporte, whatever object names the side gives them.
PageFrameLayout frame(ReportSide side)
{
    const SideTexts& texts = side == ReportSide::Rural ? RuralTexts : UrbanTexts;
    PageFrameLayout f;
    f.caption = QStringLiteral("Quintor 6.0 - RESPOSTA (ESTATÍSTICA) - PG.3 - COMPARATIVO DE DADOS DE MERCADO");
    f.menu = {{QString::fromLatin1(texts.calculatorsItemName), QStringLiteral("Funções de Apoio"), {}},
              {QString::fromLatin1(texts.supportItemName), QStringLiteral("Módulo Suporte"), {}}};
    f.outerSize = {786, 635};
    f.scrollStep = 16;
    f.toolBarWidth = 752; // clear of the scroll bar
    f.tools = {{ToolRole::Calculadora, QStringLiteral("ToolButton2")}};
    return f;
}

} // namespace

// data and figures are held by reference. figures is the object page 1 fills, and the interval
// reads its degrees of freedom.
ResultPage3::ResultPage3(const QString& formName, ReportSide side, const ComparisonDataSet& data,
                         const Statistics::SampleGroupFigures& figures)
    : PageFrame(formName, frame(side)), MenuRotina(MenuItems[0]), MenuSuporte(MenuItems[1]),
      ToolButton2(tool(QStringLiteral("ToolButton2"))), side_(side), data_(data), figures_(figures)
{
    const SideTexts& texts = side == ReportSide::Rural ? RuralTexts : UrbanTexts;
    const QString unitValue = unitValueText(side);
    const QFont font = labelFont();
    const QFont bold = boldLabelFont();
    const QFont small = Font::arial(11);
    QWidget* c = client();
    // The toolbar with the calculator button shows only on the rural page.
    ToolBar1->setVisible(side == ReportSide::Rural);

    // 5.4) the confidence level and its t
    Panel1 = panel(c, QStringLiteral("Panel1"), {PanelLeft, 34, PanelWidth, 62}, Colors::face, Bevel::Single);
    label(Panel1, QStringLiteral("Label1"), {8, 7},
          QStringLiteral("5.4) NÍVEL DE CONFIANÇA ( DISTRIBUIÇÃO \"t\" DE STUDENT ):"), bold);
    CBox5b = edit(Panel1, QStringLiteral("CBox5b"), {16, 31, 41, 21}, font);
    // The level starts at 80, the same level Ed9's amplitude is always computed for.
    CBox5b->setText(QStringLiteral("80"));
    label(Panel1, QStringLiteral("Label2"), {61, 34}, QStringLiteral("(%)"), font);
    label(Panel1, QStringLiteral("Label3"), {160, 34}, QString::fromUtf8(texts.studentLabel), font);
    Ed1 = resultEdit(Panel1, QStringLiteral("Ed1"), {272, 31, 80, 21}, font);
    BtnAvancar = button(Panel1, QStringLiteral("BtnAvancar"), {600, 29, 120, 25}, QStringLiteral("Avançar"),
                        Font::arial(12).bold());
    setHint(BtnAvancar, QStringLiteral("Clique aqui para avançar para o próximo passo"));
    // Hidden, yet its click handler is the page's interval routine, called from FormShow,
    // CBox5bChange and BtnProximaClick.
    BtnAvancar->hide();

    // 5.5) the confidence interval, its amplitudes and the precision grade
    constexpr int Column[3] = {16, 272, 528};
    Panel2 = panel(c, QStringLiteral("Panel2"), {PanelLeft, 100, PanelWidth, 178}, Colors::face, Bevel::Single);
    label(Panel2, QStringLiteral("Label4"), {8, 7}, QStringLiteral("5.5) INTERVALO DE CONFIANÇA:"), bold);
    label(Panel2, QStringLiteral("Label5"), {Column[0], 44}, QStringLiteral("LIMITE INFERIOR %1:").arg(unitValue), small);
    label(Panel2, QStringLiteral("Label6"), {Column[1], 30},
          QStringLiteral("ESTIMATIVA DE TENDÊNCIA\nCENTRAL %1:").arg(unitValue), small);
    label(Panel2, QStringLiteral("Label7"), {Column[2], 44}, QStringLiteral("LIMITE SUPERIOR %1:").arg(unitValue), small);
    Ed2 = resultEdit(Panel2, QStringLiteral("Ed2"), {Column[0], 62, EditWidth, 21}, font);
    Ed3 = resultEdit(Panel2, QStringLiteral("Ed3"), {Column[1], 62, EditWidth, 21}, font);
    Ed4 = resultEdit(Panel2, QStringLiteral("Ed4"), {Column[2], 62, EditWidth, 21}, font);
    label(Panel2, QStringLiteral("Label8"), {Column[0], 110},
          QStringLiteral("AMPLITUDE EM TORNO DA EST.\nDE TENDÊNCIA CENTRAL (%):"), small);
    label(Panel2, QStringLiteral("Label9"), {Column[1], 96},
          QStringLiteral("AMPLITUDE EM TORNO DA\nEST. DE TENDÊNCIA CENTRAL\nP/ NÍVEL CONFIANÇA = 80 % (%):"), small);
    label(Panel2, QStringLiteral("Label10"), {Column[2], 110}, QString::fromUtf8(texts.gradeLabel), small);
    Ed8 = resultEdit(Panel2, QStringLiteral("Ed8"), {Column[0], 144, EditWidth, 21}, font);
    Ed9 = resultEdit(Panel2, QStringLiteral("Ed9"), {Column[1], 144, EditWidth, 21}, font);
    // Arrow1 spans the gap between Ed9 and Cbox4: x = 272 + 121 + 6 = 399 and width = 528 - 272 -
    // 121 - 12 = 123, so it ends 6 px before Cbox4.
    new Arrow(Panel2, QStringLiteral("Arrow1"), {Column[1] + EditWidth + 6, 144, Column[2] - Column[1] - EditWidth - 12, 21},
              Arrow::Direction::Right);
    // Shows the precision grade, in the bold font.
    Cbox4 = resultEdit(Panel2, QStringLiteral("Cbox4"), {Column[2], 144, EditWidth, 21}, bold);

    // 5.6) the arbitration field, 15 % either side of the mean
    constexpr int Field[3] = {16, 308, 600};
    Panel3 = panel(c, QStringLiteral("Panel3"), {PanelLeft, 282, PanelWidth, 100}, Colors::face, Bevel::Single);
    label(Panel3, QStringLiteral("Label11"), {8, 7}, QStringLiteral("5.6) CAMPO DE ARBÍTRIO:"), bold);
    label(Panel3, QStringLiteral("Label12"), {Field[0], 46}, QStringLiteral("LIMITE INFERIOR %1:").arg(unitValue), small);
    label(Panel3, QStringLiteral("Label13"), {Field[1], 32},
          QStringLiteral("ESTIMATIVA DE TENDÊNCIA\nCENTRAL %1:").arg(unitValue), small);
    // Right-aligned to Ed12's edge, since Ed12 sits near the panel's right side and the caption
    // may be wider than the edit.
    alignRight(label(Panel3, QStringLiteral("Label14"), {Field[2], 46},
                     QStringLiteral("LIMITE SUPERIOR %1:").arg(unitValue), small),
               Field[2] + EditWidth);
    Ed10 = resultEdit(Panel3, QStringLiteral("Ed10"), {Field[0], 64, EditWidth, 21}, font);
    Ed11 = resultEdit(Panel3, QStringLiteral("Ed11"), {Field[1], 64, EditWidth, 21}, font);
    Ed12 = resultEdit(Panel3, QStringLiteral("Ed12"), {Field[2], 64, EditWidth, 21}, font);
    const int leftArrowStart = Field[0] + EditWidth + 8;
    // leftArrowStart = 16 + 121 + 8 = 145 and arrowLength = 308 - 145 - 8 = 155. The right arrow
    // starts at 308 + 121 + 8 = 437 and ends 8 px before Ed12 at 600.
    const int arrowLength = Field[1] - leftArrowStart - 8;
    new Arrow(Panel3, QStringLiteral("Arrow2"), {leftArrowStart, 64, arrowLength, 21}, Arrow::Direction::Left);
    new Arrow(Panel3, QStringLiteral("Arrow3"), {Field[1] + EditWidth + 8, 64, arrowLength, 21}, Arrow::Direction::Right);
    Label* minus = label(Panel3, QStringLiteral("Label15"), {0, 84}, QStringLiteral("- 15%"), bold, Colors::navy);
    // Each percentage label is created first and placed afterwards, because its text width is
    // needed to centre it under its arrow: x = 145 + (155 - w) / 2.
    minus->place({leftArrowStart + (arrowLength - minus->textSize().width()) / 2, 84});
    Label* plus = label(Panel3, QStringLiteral("Label16"), {0, 84}, QStringLiteral("+ 15%"), bold, Colors::navy);
    plus->place({Field[1] + EditWidth + 8 + (arrowLength - plus->textSize().width()) / 2, 84});
    Panel3->resize(PanelWidth, 106);

    // 5.7) the conclusion and 6) the notes
    constexpr int CaptionLeft = 16;
    constexpr int InputLeft = 480;
    Panel4 = panel(c, QStringLiteral("Panel4"), {PanelLeft, 392, PanelWidth, 250}, Colors::face, Bevel::Single);
    label(Panel4, QStringLiteral("Label17"), {8, 7}, QStringLiteral("5.7) CONCLUSÃO:"), bold);
    const ConclusionEdits conclusion =
        conclusionRows(Panel4, side, QString::fromLatin1(texts.arbitratedValueName), 30, InputLeft, {706, 44});
    Ed5a = conclusion.area;
    Ed6xa = conclusion.unitValue;
    Ed7a = conclusion.total;
    Memo1 = conclusion.words;
    label(Panel4, QStringLiteral("Label21"), {CaptionLeft, 164}, QStringLiteral("6) OBSERVAÇÕES GERAIS:"), bold);
    // RE1 and the three single-line edits share one area: three 19 px lines at 182, 201 and 220
    // cover RE1's 58 px. The edits are hidden, so RE1 is the one shown.
    RE1 = richEdit(Panel4, QStringLiteral("RE1"), {CaptionLeft, 182, 706, 58}, font);
    Edit1 = edit(Panel4, QStringLiteral("Edit1"), {CaptionLeft, 182, 706, 19}, font);
    Edit2 = edit(Panel4, QStringLiteral("Edit2"), {CaptionLeft, 201, 706, 19}, font);
    Edit3 = edit(Panel4, QStringLiteral("Edit3"), {CaptionLeft, 220, 706, 19}, font);
    for (QLineEdit* e : {Edit1, Edit2, Edit3}) {
        // The limit matches the 67 characters promised by the hint.
        e->setMaxLength(67);
        setHint(e, QStringLiteral("Máximo de 67 caracteres "));
        installEnterKeyAdvance(e);
        e->hide();
    }

    // the buttons
    Panel5 = panel(c, QStringLiteral("Panel5"), {PanelLeft, 646, PanelWidth, 45}, Colors::navy, Bevel::Raised);
    const ConclusionButtons buttons = conclusionButtons(Panel5);
    // Each button built by conclusionButtons is kept in its member so the handlers below can reach
    // it.
    BtnCalcular = buttons.calcular;
    BtnLimpar = buttons.limpar;
    BtnVoltar = buttons.voltar;
    BtnGrafico = buttons.grafico;
    BtnGrafico2 = buttons.grafico2;
    BtnProxima = buttons.proxima;

    // The rural page opens its conclusion only once an interval has been worked out.
    if (side == ReportSide::Rural) {
        // BtnAvancarClick enables both edits once the interval is valid.
        Ed5a->setEnabled(false);
        Ed6xa->setEnabled(false);
    }

    installNumericKeyFilter(Ed5a);
    installNumericKeyFilter(Ed6xa);
    installTwoLineNote(RE1, 3);
    onClick(BtnAvancar, this, &ResultPage3::BtnAvancarClick);
    onClick(BtnCalcular, this, &ResultPage3::BtnCalcularClick);
    onClick(BtnLimpar, this, &ResultPage3::Limpar);
    onClick(BtnVoltar, this, &ResultPage3::BtnVoltarClick);
    onClick(BtnGrafico, this, &ResultPage3::BtnGraficoClick);
    onClick(BtnGrafico2, this, &ResultPage3::BtnGrafico2Click);
    onClick(BtnProxima, this, &ResultPage3::BtnProximaClick);
    onChange(Ed5a, this, &ResultPage3::Ed5aChange);
    onChange(Ed6xa, this, &ResultPage3::Ed6xaChange);
    onChange(Ed7a, this, &ResultPage3::Ed7aChange);
    onChange(CBox5b, this, &ResultPage3::CBox5bChange);
    // On both sides, MenuRotina opens the support calculators and MenuSuporte the support menu,
    // whatever the items' object names.
    onTriggered(MenuRotina, this, &ResultPage3::MenuRotinaClick);
    onTriggered(MenuSuporte, this, &ResultPage3::MduloSuporte1Click);
}

// ----- for the input form ---------------------------------------------------------------

void ResultPage3::ClearComputedResults()
{
    // Empties every field BtnAvancarClick writes, plus the total and its words. The level, area,
    // unit value and notes keep their text.
    for (QLineEdit* e : {Ed1, Ed2, Ed3, Ed4, Ed8, Ed9, Cbox4, Ed10, Ed11, Ed12, Ed7a})
        e->clear();
    Memo1->clear();
}

void ResultPage3::ClearReportFields()
{
    // Empties a different set: t, the interval limits, the first amplitude, the grade, the area,
    // the total and the three note lines. Ed9, the arbitration field, the unit value and RE1 are
    // left as they are.
    for (QLineEdit* e : {Ed1, Ed2, Ed3, Ed4, Ed5a, Ed7a, Ed8, Cbox4, Edit1, Edit2, Edit3})
        e->clear();
}

// ----- the interval ---------------------------------------------------------------------

void ResultPage3::FormShow()
{
    // Works the interval out on each showing; focus moves to the area edit only after that routine
    // returns.
    BtnAvancarClick();
    Ed5a->setFocus(Qt::OtherFocusReason);
}

void ResultPage3::clearLevelResults()
{
    // The fields that depend on the chosen level: t, the three limits and the amplitude at that
    // level. Ed9, the arbitration field and Cbox4 stay.
    for (QLineEdit* e : {Ed1, Ed2, Ed3, Ed4, Ed8})
        e->clear();
}

void ResultPage3::BtnAvancarClick()
{
    // The level shown and the interval shown always agree: without a valid level there is
    // no "t" and no interval on the page.
    int level = 0;
    try {
        level = Calc::StrToInt(CBox5b->text());
    } catch (const Calc::ConversionError&) {
        clearLevelResults();
        // The conversion error still propagates after the clearing, so the caller stops as well.
        throw;
    }
    // A number not in the table gets the same clearing and is then reported on CBox5b.
    if (!Statistics::IsConfidenceLevel(level)) {
        clearLevelResults();
        fail(CBox5b, QStringLiteral("Valor inválido\rSelecione um nível de confiança!!!"));
    }
    const int n = data_.SampleCount;
    const std::optional<double> t = Statistics::StudentT(level, figures_.DegreesOfFreedom);
    // t at the chosen level gives the interval, and t at 80 % gives the second amplitude. Both use
    // the same degrees of freedom.
    const std::optional<double> t80 = Statistics::StudentT(80, figures_.DegreesOfFreedom);
    // n must equal DegreesOfFreedom + 1, so page 1's figures must come from this data set's sample
    // count: 10 samples need 9 degrees of freedom.
    if (!t || !t80 || n != figures_.DegreesOfFreedom + 1)
        fail(BtnVoltar, NoSamplesMessage);
    Ed1->setText(Calc::FloatToStr(*t));

    const Statistics::ConfidenceInterval ci =
        Statistics::ComputeConfidenceInterval(data_.HomogenisedMean, data_.HomogenisedStdDev, n, *t, *t80, data_.FundamentationGrade);
    Ed2->setText(Calc::FormatFloat(MoneyMask, ci.Lower));
    Ed3->setText(Calc::FormatFloat(MoneyMask, ci.Central));
    Ed4->setText(Calc::FormatFloat(MoneyMask, ci.Upper));
    // Either amplitude may be absent, and its edit is then left empty. The grade is shown only
    // when the 80 % amplitude exists.
    Ed8->setText(ci.Amplitude ? Calc::FormatFloat(MoneyMask, *ci.Amplitude) : QString());
    Ed9->setText(ci.Amplitude80 ? Calc::FormatFloat(MoneyMask, *ci.Amplitude80) : QString());
    Ed10->setText(Calc::FormatFloat(MoneyMask, ci.ArbitrationLower));
    // The arbitration field is centred on the interval's central estimate, so Ed3 and Ed11 show
    // the same figure.
    Ed11->setText(Calc::FormatFloat(MoneyMask, ci.Central));
    Ed12->setText(Calc::FormatFloat(MoneyMask, ci.ArbitrationUpper));
    Cbox4->setText(ci.Amplitude80 ? QString::number(ci.PrecisionGrade) : QString());
    // Validity is checked after all fields are written, so an invalid interval stays on screen
    // beside the message.
    if (!ci.Valid)
        fail(BtnVoltar, QStringLiteral("Intervalo de confiança inválido!!!\rVerifique o tratamento amostral"));
    // Reached only with a valid interval. This is where the rural page's area and unit value edits
    // get enabled.
    for (QWidget* w : std::initializer_list<QWidget*>{BtnGrafico, BtnCalcular, BtnProxima, Ed5a, Ed6xa, BtnAvancar})
        w->setEnabled(true);
}

void ResultPage3::CBox5bChange()
{
    // On the urban page, every edit of the level re-enables these four controls before the level
    // is even checked. The rural page waits for BtnAvancarClick.
    if (side_ == ReportSide::Urban)
        for (QWidget* w : std::initializer_list<QWidget*>{BtnAvancar, Ed5a, Ed6xa, Ed7a})
            w->setEnabled(true);
    // A new level takes effect at once; while the text is not a level (in the middle of
    // typing, say) the page shows no interval rather than the old one.
    if (!levelOf(CBox5b->text())) {
        clearLevelResults();
        return;
    }
    // Hidden, the page works the interval out when it is shown.
    if (isVisible())
        BtnAvancarClick();
}

// ----- the total value ------------------------------------------------------------------

void ResultPage3::BtnCalcularClick()
{
    // CalculateTotalValue receives the area, unit value, total and words, plus the message for a
    // missing arbitrated value.
    CalculateTotalValue({Ed5a, Ed6xa, Ed7a, Memo1}, QStringLiteral("Campo de preenchimento obrigatório !!!\rArbitre um valor"));
}

void ResultPage3::Ed5aChange()
{
    // A new area makes the total and its words stale; BtnCalcularClick rebuilds them.
    Ed7a->clear();
    Memo1->clear();
}

void ResultPage3::Ed6xaChange()
{
    // A new unit value makes the total and its words stale in the same way.
    Ed7a->clear();
    Memo1->clear();
}

void ResultPage3::Ed7aChange()
{
    // Whoever changes or empties the total (this page or the input form), its words go.
    Memo1->clear();
}

void ResultPage3::Limpar()
{
    // Empties the words and every note field, then re-enables the buttons and conclusion inputs.
    // The level, interval, area and unit value keep their values.
    Memo1->clear();
    for (QLineEdit* e : {Edit1, Edit2, Edit3})
        e->clear();
    RE1->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{BtnCalcular, BtnGrafico, BtnProxima, BtnVoltar, BtnAvancar,
                                                      Cbox4, Ed5a, Ed6xa, Ed7a})
        w->setEnabled(true);
}

void ResultPage3::BtnVoltarClick()
{
    close();
}

// ----- the forms this page opens --------------------------------------------------------

void ResultPage3::BtnProximaClick()
{
    // A report is printed only with the interval of a valid level on it.
    if (!levelOf(CBox5b->text()))
        BtnAvancarClick();
    // The total is worked out again before the print dialog opens.
    BtnCalcularClick();
    openPrintDialog();
}

void ResultPage3::BtnGraficoClick()
{
    showPriceChart();
}

void ResultPage3::BtnGrafico2Click()
{
    showDispersionChart();
}

void ResultPage3::MenuRotinaClick()
{
    openSupportCalculators();
}

void ResultPage3::MduloSuporte1Click()
{
    showSupportMenu();
}
