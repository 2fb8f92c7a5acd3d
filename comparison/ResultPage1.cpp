/*
 * Builds result page 1 from three tables of rows, each naming an edit member, its object name,
 * caption, unit and weight. It lays them out in panels with dot-leader captions and read-only
 * result edits. On activation it checks the data set, runs Statistics::Describe on the homogenised
 * and unit values and copies the resulting figures into the caller-owned figures object, which
 * page 2 reads. Describe's range, variance, median and mean deviation are shown but not kept.
 * "Próxima" opens the page given by nextPage() modally, and "Voltar" closes this one.
 */
#include "comparison/ResultPage1.h"

#include "calc/Numbers.h"
#include "comparison/ResultPage2.h"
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

#include <span>

using namespace platform;
using namespace resultpages;

namespace {

// Panel x-offset and width in pixels. With CaptionLeft and EditLeft they fix the dot-leader width:
// 490 - 16 - 6 = 468 px.
constexpr int PanelLeft = 8;
constexpr int PanelWidth = 626;
constexpr int CaptionLeft = 16;
constexpr int EditLeft = 490;
constexpr int EditWidth = 121;
// Edits are 21 px high, so 5 px separate rows. In Panel1 rows start at 32, so the eighth edit sits
// at 32 + 7 * 26 = 214 and ends at 235, inside the panel's 246 px.
constexpr int RowStep = 26;

enum class Unit { Count, Value, SquaredValue };

struct Row {
    // A pointer to member, so one table can say which of ResultPage1's public edit fields each row
    // creates. The constructor assigns through it with this->*.
    QLineEdit* ResultPage1::*edit;
    // Object name given to the edit; it matches the member it fills.
    const char* name;
    const char* caption;
    Unit unit;
    // Only the mean row sets this, so its caption uses the bold label font.
    bool bold;
};

// The rows of the three panels, top to bottom.
const Row SampleGroupRows[] = {
    {&ResultPage1::Ed1, "Ed1", "Nº de amostras", Unit::Count, false},
    {&ResultPage1::Ed2, "Ed2", "Graus de liberdade", Unit::Count, false},
    {&ResultPage1::Ed6, "Ed6", "Menor valor homogeneizado", Unit::Value, false},
    {&ResultPage1::Ed7, "Ed7", "Maior valor homogeneizado", Unit::Value, false},
    {&ResultPage1::Ed5, "Ed5", "Somatório dos valores homogeneizados", Unit::Value, false},
    {&ResultPage1::Ed8, "Ed8", "Amplitude total", Unit::Value, false},
    {&ResultPage1::Ed3, "Ed3", "Nº de intervalos de classe", Unit::Count, false},
    {&ResultPage1::Ed4, "Ed4", "Amplitude de classe", Unit::Value, false},
};
// Two rows in Panel2, at tops 8 and 34; the second edit ends at 55 of the panel's 64 px.
const Row CentreRows[] = {
    {&ResultPage1::Ed9, "Ed9", "Média aritmética", Unit::Value, true},
    {&ResultPage1::Ed10, "Ed10", "Mediana", Unit::Value, false},
};
// Three rows in Panel3, at tops 8, 34 and 60; the last edit ends at 81 of 90 px.
const Row DeviationRows[] = {
    {&ResultPage1::Ed11, "Ed11", "Desvio médio", Unit::Value, false},
    {&ResultPage1::Ed12, "Ed12", "Desvio padrão", Unit::Value, false},
    {&ResultPage1::Ed13, "Ed13", "Variância", Unit::SquaredValue, false},
};

QString unitText(Unit unit, ReportSide side)
{
    // Counts carry "(Ud):". Values carry the side's text from unitValueText plus a colon. The
    // variance appends " ^ 2:" to that text.
    switch (unit) {
    case Unit::Count:
        return QStringLiteral("(Ud):");
    case Unit::Value:
        return unitValueText(side) + QLatin1Char(':');
    case Unit::SquaredValue:
        return unitValueText(side) + QStringLiteral(" ^ 2:");
    }
    // Reached only for a value outside the three enumerators; the caption then gets no suffix.
    return QString();
}


// The tool name "ToolButton2" is the one the constructor looks up with tool(), so the two strings
// must match.
PageFrameLayout frame()
{
    PageFrameLayout f;
    f.caption = QStringLiteral("Quintor 6.0 - RESPOSTA (ESTATÍSTICA) - PG.1 - COMPARATIVO DE DADOS DE MERCADO");
    f.outerSize = {658, 600};
    f.toolBarWidth = 642;
    f.tools = {{ToolRole::Calculadora, QStringLiteral("ToolButton2")}};
    return f;
}

} // namespace

// nextPage() is pure virtual, so only derived pages construct this. data and figures are held by
// reference, so both must outlive the page.
ResultPage1::ResultPage1(const QString& formName, ReportSide side, const ComparisonDataSet& data,
                         Statistics::SampleGroupFigures& figures)
    : PageFrame(formName, frame()), ToolButton2(tool(QStringLiteral("ToolButton2"))), side_(side), data_(data),
      figures_(figures)
{
    QWidget* c = client();

    // Label1 is the section title and the counter is pre-incremented, so the 13 row captions are
    // named Label2 to Label14.
    int labelNumber = 1;
    Panel1 = panel(c, QStringLiteral("Panel1"), {PanelLeft, 38, PanelWidth, 246}, Colors::face, Bevel::Single);
    Label1 = label(Panel1, QStringLiteral("Label1"), {8, 7}, QStringLiteral("5) TRATAMENTO MATEMÁTICO ESTATÍSTICO:"),
                   boldLabelFont());
    Panel2 = panel(c, QStringLiteral("Panel2"), {PanelLeft, 294, PanelWidth, 64}, Colors::face, Bevel::Single);
    Panel3 = panel(c, QStringLiteral("Panel3"), {PanelLeft, 368, PanelWidth, 90}, Colors::face, Bevel::Single);
    const struct {
        QFrame* panel;
        int top;
        std::span<const Row> rows;
    } groups[] = {{Panel1, 32, SampleGroupRows}, {Panel2, 8, CentreRows}, {Panel3, 8, DeviationRows}};
    // Each group restarts at its own first top and steps 26 px per row, so one loop lays out all
    // three panels.
    for (const auto& g : groups) {
        int top = g.top;
        for (const Row& r : g.rows) {
            const QFont font = r.bold ? boldLabelFont() : labelFont();
            // dotLeader fills the gap between caption and unit text up to 468 px, measured in the
            // row's own font, so every caption meets the edits at x 490.
            label(g.panel, QStringLiteral("Label%1").arg(++labelNumber), {CaptionLeft, top + 3},
                  dotLeader(QString::fromUtf8(r.caption), unitText(r.unit, side), font, EditLeft - CaptionLeft - 6),
                  font);
            // Stores the new edit in the member the row names; the first row sets Ed1.
            this->*r.edit = resultEdit(g.panel, QString::fromLatin1(r.name), {EditLeft, top, EditWidth, 21});
            top += RowStep;
        }
    }

    // Button bar spanning the 642 px toolbar width, below Panel3, which ends at 458.
    Panel4 = panel(c, QStringLiteral("Panel4"), {0, 514, 642, 48}, Colors::navy, Bevel::Raised);
    BtnVoltar = button(Panel4, QStringLiteral("BtnVoltar"), {16, 12, 150, 25}, QStringLiteral("Voltar"),
                       Font::arial(12).bold());
    setHint(BtnVoltar, QStringLiteral("Clique aqui para voltar para a página anterior"));
    BtnAvancar = button(Panel4, QStringLiteral("BtnAvancar"), {476, 12, 150, 25}, QStringLiteral("Próxima"),
                        Font::arial(12).bold());
    setHint(BtnAvancar, QStringLiteral("clique aqui para avançar para a próxima página"));
    for (QPushButton* b : {BtnVoltar, BtnAvancar}) {
        b->setCursor(Qt::PointingHandCursor);
        installEnterKeyAdvance(b);
    }

    onClick(BtnAvancar, this, &ResultPage1::BtnAvancarClick);
    onClick(BtnVoltar, this, &ResultPage1::BtnVoltarClick);
}

void ResultPage1::FormShow()
{
    BtnAvancar->setFocus(Qt::OtherFocusReason);
}

// Runs on every activation, so a return from page 2 recomputes everything from the current data
// set.
void ResultPage1::FormActivate()
{
    const int n = data_.SampleCount;
    // Describe is given n with both vectors, so each must hold at least n values. An n below 1 or
    // a shorter vector is reported through fail on BtnVoltar.
    if (n < 1 || static_cast<int>(data_.HomogenisedValues.size()) < n
        || static_cast<int>(data_.UnitValues.size()) < n)
        fail(BtnVoltar, QStringLiteral("Não há amostras homogeneizadas para calcular."));

    const Statistics::DescriptiveStatistics d =
        Statistics::Describe(data_.HomogenisedValues, data_.UnitValues, n, data_.HomogenisedMean, data_.HomogenisedStdDev);
    // Overwrites the shared figures as a whole. The degrees of freedom, class count, class width
    // and extremes shown below are read back from it, and page 2 builds its table from the same
    // object.
    figures_ = d.Figures;

    Ed1->setText(QString::number(n));
    Ed2->setText(QString::number(figures_.DegreesOfFreedom));
    Ed6->setText(Calc::FormatFloat(MoneyMask, figures_.HomogenisedMin));
    // Range and variance exist only in d. The variance and mean deviation use six decimals; every
    // monetary figure uses MoneyMask.
    Ed8->setText(Calc::FormatFloat(MoneyMask, d.Range));
    Ed13->setText(Calc::FormatFloat(SixDecimalsMask, d.Variance));
    Ed3->setText(QString::number(figures_.ClassCount));
    Ed4->setText(Calc::FormatFloat(MoneyMask, figures_.ClassWidth));
    Ed11->setText(Calc::FormatFloat(SixDecimalsMask, d.MeanDeviation));
    Ed10->setText(Calc::FormatFloat(MoneyMask, d.Median));
    Ed7->setText(Calc::FormatFloat(MoneyMask, figures_.HomogenisedMax));
}

void ResultPage1::BtnAvancarClick()
{
    // The derived page supplies page 2 of the same report.
    nextPage()->showModal();
}

void ResultPage1::BtnVoltarClick()
{
    close();
}
