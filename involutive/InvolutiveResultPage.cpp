/*
 * Builds and fills the involutive result page from a ResultPageDescriptor. The constructor lays
 * out two raised panels whose heights follow the descriptor's row and legend counts, registers
 * every value and legend edit with its mask by name, and wires the buttons. FormActivate fills
 * those edits from the descriptor's values function, checks the tract total, writes it in words
 * and rebuilds the pie; FormClose empties them again. "Imprimir" goes through the descriptor's
 * print callback.
 */
#include "involutive/InvolutiveResultPage.h"

#include "calc/Numbers.h"
#include "common/ResultPageParts.h"
#include "common/UFuncao.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/Icons.h"
#include "platform/KeyFilters.h"

#include <QGroupBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

using namespace platform;

namespace {

const int PanelLeft = 2;
const int PanelWidth = 817;
// EditLeft also bounds the dot leaders, which end 24 before the value column.
const int EditLeft = 676;
const int EditWidth = 121;
const int RowHeight = 26;
const int ChartHeight = 290;
const int LegendRowHeight = 30;

QFont rowFont()
{
    return Font::arial(12);
}

} // namespace

namespace Involutive {

PieChartStyle ResultPieStyle()
{
    PieChartStyle s;
    s.title = QStringLiteral("% SOBRE O VALOR REALIZÁVEL COM A VENDA DOS LOTES");
    s.radius = 105;
    s.elevation = 315;
    return s;
}

} // namespace Involutive

namespace {

// The tool bar across the client, clear of the scroll bar.
PageFrameLayout frame(const Involutive::ResultPageDescriptor& d)
{
    PageFrameLayout f;
    f.caption = d.caption;
    f.outerSize = d.outerSize;
    f.colour = Colors::skyBlue;
    f.scrollStep = 30;
    // The tool names here must match those the constructor looks up with tool().
    f.tools = {{ToolRole::Imprimir, QStringLiteral("ToolButton6")}, {ToolRole::Calculadora, QStringLiteral("ToolButton8")}};
    f.toolSeparators = true;
    return f;
}

} // namespace

InvolutiveResultPage::InvolutiveResultPage(const Involutive::ResultPageDescriptor& descriptor)
    : PageFrame(descriptor.formName, frame(descriptor)), ToolButton6(tool(QStringLiteral("ToolButton6"))),
      ToolButton8(tool(QStringLiteral("ToolButton8"))), d_(descriptor)
{
    QWidget* c = client();

    // 3.1: the development's values, then the chart and its legend side by side.
    const int legendHeight = 34 + LegendRowHeight * static_cast<int>(d_.legend.size());
    // E.g. 4 legend rows give 34 + 30*4 = 154, so below = max(290, 154) = 290; with 3 enterprise
    // rows Panel1 is 56 + 78 + 290 + 12 = 436 tall.
    const int below = std::max(ChartHeight, legendHeight);
    const int panel1Height = 56 + RowHeight * static_cast<int>(d_.enterprise.size()) + below + 12;
    Panel1 = panel(c, QStringLiteral("Panel1"), {PanelLeft, 32, PanelWidth, panel1Height}, QColor(), Bevel::Raised);
    label(Panel1, QStringLiteral("Label1"), {8, 6}, QStringLiteral("3) CONCLUSÃO:"),
          Font::arial(13).bold().underline(), Colors::navy);
    label(Panel1, QStringLiteral("Label2"), {16, 30}, QStringLiteral("3.1) Do empreendimento:"),
          Font::arial(12).bold(), Colors::navy);
    const int rowsEnd = buildRows(Panel1, 52, d_.enterprise);
    Chart1 = pieChart(Panel1, QStringLiteral("Chart1"), {8, rowsEnd + 6, 400, ChartHeight},
                      Involutive::ResultPieStyle());
    // The legend box starts at the chart's top, to the right of its 400 width.
    buildLegend(rowsEnd + 6);

    // 3.2: the tract's values, the total in words and the buttons.
    const int panel2Top = 32 + panel1Height + 3;
    // The memo sits 4 below tractEnd, the buttons 66 below and the panel ends 120 below; with 2
    // tract rows tractEnd is 82 and Panel2 is 202 tall.
    const int tractEnd = 30 + RowHeight * static_cast<int>(d_.tract.size());
    Panel2 = panel(c, QStringLiteral("Panel2"), {PanelLeft, panel2Top, PanelWidth, tractEnd + 120}, QColor(),
                   Bevel::Raised);
    label(Panel2, QStringLiteral("Label3"), {16, 6}, QStringLiteral("3.2) Da gleba:"), Font::arial(12).bold(),
          Colors::navy);
    buildRows(Panel2, 28, d_.tract);
    Memo1 = memo(Panel2, QStringLiteral("Memo1"), {16, tractEnd + 4, 781, 52}, Font::arial(12));
    Memo1->setReadOnly(true);
    setColors(Memo1, Colors::cream, Colors::black);
    setTabStop(Memo1, false);
    const QFont buttons = Font::arial(13).bold();
    BtnImprimir = button(Panel2, QStringLiteral("BtnImprimir"), {290, tractEnd + 66, 110, 28},
                         QStringLiteral("Imprimir"), buttons);
    setHint(BtnImprimir, QStringLiteral("Clique aqui para imprimir o relatório"));
    BtnVoltar = button(Panel2, QStringLiteral("BtnVoltar"), {416, tractEnd + 66, 110, 28}, QStringLiteral("Voltar"),
                       buttons);
    setHint(BtnVoltar, QStringLiteral("Clique aqui para voltar para a página anterior"));
    for (QPushButton* b : {BtnImprimir, BtnVoltar})
        b->setCursor(Qt::PointingHandCursor);
    updateScrollRange();

    // Only the focus edit gets Enter-key advance and, in buildRows, a tab stop.
    installEnterKeyAdvance(edit(d_.focusEdit));
    onClick(BtnImprimir, this, &InvolutiveResultPage::BtnImprimirClick);
    onClick(BtnVoltar, this, &InvolutiveResultPage::BtnVoltarClick);
}

int InvolutiveResultPage::buildRows(QWidget* parent, int top, const std::vector<Involutive::ResultRow>& rows)
{
    int y = top;
    for (const Involutive::ResultRow& r : rows) {
        const QFont font = r.bold ? QFont(Font::arial(12).bold()) : rowFont();
        label(parent, QStringLiteral("Label_") + r.edit, {16, y + 3},
              resultpages::dotLeader(r.caption, r.unit, font, EditLeft - 24), font);
        QLineEdit* e = resultpages::resultEdit(parent, r.edit, {EditLeft, y, EditWidth, 21}, font);
        setTabStop(e, r.edit == d_.focusEdit);
        // Edits and masks are keyed by edit name; a repeated name replaces the earlier entry, so
        // edit() and texts() reach only the last.
        edits_.insert(r.edit, e);
        masks_.insert(r.edit, r.mask);
        y += RowHeight;
    }
    return y;
}

void InvolutiveResultPage::buildLegend(int top)
{
    // The height repeats the constructor's legendHeight so the box fits Panel1's reserved space;
    // the width stops 8 short of the panel's right edge (416 + 393 = 809 of 817).
    GroupBox1 = groupBox(Panel1, QStringLiteral("GroupBox1"),
                         {416, top, PanelWidth - 424, 34 + LegendRowHeight * static_cast<int>(d_.legend.size())},
                         QStringLiteral("LEGENDA:"), Font::arial(12).bold());
    int y = 24;
    for (const Involutive::LegendRow& r : d_.legend) {
        QLineEdit* e = resultpages::resultEdit(GroupBox1, r.edit, {10, y, 64, 21}, Font::arial(12).bold());
        setColors(e, r.colour, Colors::black);
        setTabStop(e, false);
        label(GroupBox1, QStringLiteral("Label_") + r.edit, {80, y + 3}, r.label, Font::arial(11).bold());
        edits_.insert(r.edit, e);
        masks_.insert(r.edit, d_.legendMask);
        y += LegendRowHeight;
    }
}

QHash<QString, QString> InvolutiveResultPage::texts() const
{
    QHash<QString, QString> t;
    // QHash order is unspecified; callers look values up by name.
    for (auto it = edits_.cbegin(); it != edits_.cend(); ++it)
        t.insert(it.key(), it.value()->text());
    return t;
}

void InvolutiveResultPage::FormActivate()
{
    const QHash<QString, double> values = d_.values();
    for (const QString& name : d_.plainOrder)
        edit(name)->setText(Calc::FloatToStr(values.value(name)));

    // The words are made from the edit's text, so totalEdit must be in plainOrder; the masked
    // writes come only after, so the text parsed is the plain one.
    const double total = values.value(d_.totalEdit);
    // An invalid total throws before the memo, masked edits and chart are written for this
    // activation.
    switch (Words::CheckTotalValue(total)) {
    case Words::TotalCheck::NotPositive:
        throw Calc::UserError(QStringLiteral("Valor total da gleba bruta inválido < = ZERO!!!!"));
    case Words::TotalCheck::TooLarge:
        throw Calc::UserError(QStringLiteral("Valor total da gleba bruta inválido > 999999999999999,99!!!!"));
    case Words::TotalCheck::Valid:
        break;
    }
    Memo1->setPlainText(UFuncao::AmountInWords(Calc::StrToFloat(edit(d_.totalEdit)->text())).trimmed());

    for (const QString& name : d_.maskedOrder)
        edit(name)->setText(Calc::FormatFloat(masks_.value(name), values.value(name)));

    // One slice per legend line, its share to the cent as the legend shows it; a negative share
    // (shown in parentheses) has no slice.
    Chart1->clear();
    for (const Involutive::LegendRow& r : d_.legend) {
        const double share = values.value(r.edit);
        // Formatting to "0.00" and parsing back rounds the share as shown, e.g. 12.3449 becomes
        // 12.34; a share such as -0.004 shows as zero and passes the check as a zero slice.
        const double shown = Calc::StrToFloat(Calc::FormatFloat(QStringLiteral("0.00"), share));
        if (shown >= 0)
            Chart1->addPoint({shown, r.colour, {}});
    }
    edit(d_.focusEdit)->setFocus(Qt::OtherFocusReason);
}

void InvolutiveResultPage::FormClose()
{
    // Emptied here and refilled on the next FormActivate, so a reopened page never shows stale
    // values.
    for (QLineEdit* e : std::as_const(edits_))
        e->clear();
    Memo1->clear();
    Chart1->clear();
}

void InvolutiveResultPage::BtnVoltarClick()
{
    close();
}

void InvolutiveResultPage::BtnImprimirClick()
{
    // Without a print callback "Imprimir" does nothing; the tool bar's printReport comes here too.
    if (d_.print)
        d_.print(*this);
}
