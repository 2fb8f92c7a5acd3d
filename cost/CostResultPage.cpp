/*
 * Builds and drives the result page of a cost method from a CostPageDescriptor. The constructor
 * stacks the conclusion values, the shares chart and its legend, the final value with its words
 * and a button panel, arranging them by the descriptor's marketFactor and buttonsInsideFinalPanel.
 * On activation the page reads the descriptor's result: writeValues fills the rows through
 * costValue, and writeShares turns the chosen amounts into percentages of a base for the swatches
 * and the bars. With a market factor the final value appears only on Calcular, as the total times
 * the typed factor; without one it is written on activation. FormClose empties what activation
 * wrote, and a factor change clears the final value and tells the owning form.
 */
#include "cost/CostResultPage.h"

#include "calc/Numbers.h"
#include "common/ResultPageParts.h"
#include "common/UFuncao.h"
#include "cost/CostMethodForm.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/Icons.h"
#include "platform/KeyFilters.h"
#include "platform/TextFit.h"

#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <stdexcept>

using namespace platform;

namespace {

using resultpages::MoneyMask;
// The left margin of every panel; widths subtract it twice, once for each side.
const int PanelLeft = 2;
// The vertical step of each visible row; the values panel's height and the final value's rows are
// derived from it.
const int RowHeight = 26;

QFont rowFont() { return Font::arial(12); }
QFont headingFont() { return Font::arial(13).bold(); }

// Result boxes are right-aligned and left out of the tab order, so focus passes over them.
QLineEdit* resultBox(QWidget* parent, const QString& name, QRect rect)
{
    QLineEdit* e = resultpages::resultEdit(parent, name, rect, rowFont());
    e->setAlignment(Qt::AlignRight);
    setTabStop(e, false);
    return e;
}

} // namespace

// Maps each CostValue to a field of the result or to an amount derived from it; the trailing 0 is
// reached only by a value outside the enumeration.
double costValue(const CubCost::ResultadoBenf& r, CostValue value)
{
    switch (value) {
    case CostValue::LandCost: return r.LandCost;
    case CostValue::TotalBuiltArea: return r.TotalBuiltArea;
    case CostValue::EquivalentBuiltArea: return r.EquivalentBuiltArea;
    case CostValue::PredominantCub: return r.PredominantCub;
    case CostValue::DepreciationFd: return r.DepreciationFd;
    case CostValue::NonCubCosts: return r.NonCubCosts;
    case CostValue::AdministrationAmount: return r.AdministrationAmount;
    case CostValue::FinancingAmount: return r.FinancingAmount;
    case CostValue::ProfitAmount: return r.ProfitAmount;
    case CostValue::BuildingCost: return r.BuildingCost;
    case CostValue::PropertyTotal: return r.PropertyTotal;
    // The land's financing cost is what the total value leaves beside the buildings and the
    // land: V - Cc - T, the same amount as ((V - Cc) / T - 1) T without dividing by T.
    case CostValue::LandFinancing: return r.LandCost - r.BuildingCost - r.PropertyTotal;
    case CostValue::DepreciatedDirect:
        // Direct cost after depreciation: (equivalent area × CUB + non-CUB costs) × Fd; for 100 m²
        // at 2000 with 10000 outside the CUB and Fd 0.8 that is 210000 × 0.8 = 168000.
        return (r.EquivalentBuiltArea * r.PredominantCub + r.NonCubCosts) * r.DepreciationFd;
    }
    return 0;
}

// Looks up one of nine shared rows by its edit name; an unknown name throws logic_error carrying
// that name, so a descriptor can never silently miss a row.
CostResultRow commonCostRow(const char* editName)
{
    using V = CostValue;
    const QString rs = QStringLiteral("( R$ ):");
    const QString sqm = QStringLiteral("( m2 ):");
    // Built once on the first call. The depreciation factor formats to five decimals, and every
    // other row uses the money mask.
    static const std::vector<CostResultRow> rows{
        {QStringLiteral("Label2"), QStringLiteral("Área total de construção"), sqm, QStringLiteral("Ed2"),
         V::TotalBuiltArea, MoneyMask},
        {QStringLiteral("Label4"), QStringLiteral("Área equivalente de construção"), sqm, QStringLiteral("Ed3"),
         V::EquivalentBuiltArea, MoneyMask},
        {QStringLiteral("Label13"), QStringLiteral("CUB ( custo unitário básico )"), QStringLiteral("( R$/m2 ):"),
         QStringLiteral("Ed4"), V::PredominantCub, MoneyMask},
        {QStringLiteral("Label5"), QStringLiteral("Fator de depreciação"), QStringLiteral("( decimal ):"),
         QStringLiteral("Ed5"), V::DepreciationFd,
         QStringLiteral("#,#####0.00000;(#,#####0.00000);#,#####0.00000")},
        {QStringLiteral("Label14"), QStringLiteral("Custos não incluídos no CUB"), rs, QStringLiteral("Ed13"),
         V::NonCubCosts, MoneyMask},
        {QStringLiteral("Label8"),
         QStringLiteral("Custo da administração da construção ( considerando a depreciação )"), rs,
         QStringLiteral("Ed8"), V::AdministrationAmount, MoneyMask},
        {QStringLiteral("Label10"), QStringLiteral("Custo financeiro da obra ( considerando a depreciação )"), rs,
         QStringLiteral("Ed7"), V::FinancingAmount, MoneyMask},
        {QStringLiteral("Label9"),
         QStringLiteral("Lucro ou remuneração da construtora ( considerando a depreciação )"), rs,
         QStringLiteral("Ed6"), V::ProfitAmount, MoneyMask},
        {QStringLiteral("Label6"), QStringLiteral("Custo final das construções"), rs, QStringLiteral("Ed9"),
         V::BuildingCost, MoneyMask},
    };
    for (const CostResultRow& row : rows)
        if (row.editName == QLatin1String(editName))
            return row;
    throw std::logic_error(std::string("no common cost row ") + editName);
}

// Four shares whose colours are taken in order from the array, tied to the depreciated direct
// cost, administration, financing and profit; their swatch and label names are fixed, so the
// report and writeShares find them by name.
std::vector<CostShare> buildingShares(const std::array<QColor, 4>& colours)
{
    using V = CostValue;
    return {
        {QStringLiteral("Edit4"), QStringLiteral("Label18"),
         QStringLiteral("% Custo da construção (considerando a depreciação)"), colours[0], V::DepreciatedDirect},
        {QStringLiteral("Edit1"), QStringLiteral("Label15"),
         QStringLiteral("% Custo da administração da construção (considerando a depreciação)"), colours[1],
         V::AdministrationAmount},
        {QStringLiteral("Edit2"), QStringLiteral("Label16"),
         QStringLiteral("% Custo financeiro da obra (considerando a depreciação)"), colours[2], V::FinancingAmount},
        {QStringLiteral("Edit3"), QStringLiteral("Label17"),
         QStringLiteral("% Lucro ou remuneração da construtora (considerando a depreciação)"), colours[3],
         V::ProfitAmount},
    };
}

namespace {

// The tool bar across the client, clear of the scroll bar.
PageFrameLayout frame(const CostPageDescriptor& d)
{
    PageFrameLayout f;
    f.caption = d.caption;
    f.outerSize = d.outerSize;
    f.colour = Colors::face;
    f.font = rowFont();
    f.scrollStep = 8;
    // The print and calculator tools are declared under these names, which the constructor then
    // fetches through tool().
    f.tools = {{ToolRole::Imprimir, QStringLiteral("ToolButton6")}, {ToolRole::Calculadora, QStringLiteral("ToolButton8")}};
    return f;
}

} // namespace

// ToolButton6 and ToolButton8 can be fetched in the initializer list only because the PageFrame
// base has already built the tools that frame(descriptor) declared.
CostResultPage::CostResultPage(const CostPageDescriptor& descriptor)
    : PageFrame(descriptor.formName, frame(descriptor)), ToolButton6(tool(QStringLiteral("ToolButton6"))),
      ToolButton8(tool(QStringLiteral("ToolButton8"))), d_(descriptor)
{
    // The client width less 16, the scroll bar's extent and both margins; an 800-wide page with a
    // 17-pixel scroll bar leaves 800 - 16 - 17 - 4 = 763.
    const int width = d_.outerSize.width() - 16 - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2 * PanelLeft;
    QWidget* c = client();

    // The values panel sits at the top, and every later panel stacks 3 pixels below the bottom of
    // the one before it.
    buildValues(32);
    const int afterValues = Panel1->geometry().bottom() + 3;
    if (d_.marketFactor) {
        Panel3 = panel(c, QStringLiteral("Panel3"), {PanelLeft, afterValues, width, 0}, Colors::face, Bevel::Single);
        const int sharesBottom = buildShares(Panel3, 8, width);
        Panel3->resize(width, sharesBottom + 8);
        Panel2 = panel(c, QStringLiteral("Panel2"), {PanelLeft, Panel3->geometry().bottom() + 3, width, 128},
                       Colors::face, Bevel::Single);
        buildFinalValue(Panel2, 8, width);
        Panel4 = panel(c, QStringLiteral("Panel4"), {PanelLeft, Panel2->geometry().bottom() + 3, width, 41},
                       Colors::navy, Bevel::Raised);
        // Three buttons 150 wide with 20-pixel gaps, centred; at width 763, left = (763 - 490) / 2
        // = 136, so the buttons start at 136, 306 and 476.
        const int left = (width - 3 * 150 - 2 * 20) / 2;
        BtnCalcular = button(Panel4, QStringLiteral("BtnCalcular"), {left, 8, 150, 25}, QStringLiteral("Calcular"),
                             Font::arial(12).bold());
        setHint(BtnCalcular, QStringLiteral("Clique aqui para calcular o valor total do imóvel"));
        Button1 = button(Panel4, QStringLiteral("Button1"), {left + 170, 8, 150, 25}, QStringLiteral("Imprimir"),
                         Font::arial(12).bold());
        BtnVoltar = button(Panel4, QStringLiteral("BtnVoltar"), {left + 340, 8, 150, 25}, QStringLiteral("Voltar"),
                           Font::arial(12).bold());
    } else {
        // Without a factor the final value and the shares share Panel2, with the shares starting
        // at 118, below the final value's box and words.
        Panel2 = panel(c, QStringLiteral("Panel2"), {PanelLeft, afterValues, width, 0}, Colors::face, Bevel::Single);
        buildFinalValue(Panel2, 8, width);
        int bottom = buildShares(Panel2, 118, width);
        QWidget* buttonsParent = c;
        QRect buttonsRect{PanelLeft, 0, width, 39};
        // Inside the final panel, the buttons sit 16 pixels in from each side under the chart and
        // Panel2 grows to enclose them; otherwise they go on the client 3 pixels below Panel2,
        // which is why moveTop waits until Panel2 has its final height.
        if (d_.buttonsInsideFinalPanel) {
            buttonsParent = Panel2;
            buttonsRect = {16, bottom + 8, width - 32, 41};
            bottom = buttonsRect.bottom() + 1;
        }
        Panel2->resize(width, bottom + 8);
        if (!d_.buttonsInsideFinalPanel)
            buttonsRect.moveTop(Panel2->geometry().bottom() + 3);
        Panel3 = panel(buttonsParent, QStringLiteral("Panel3"), buttonsRect, Colors::navy, Bevel::Raised);
        // Two 150-wide buttons with a 20-pixel gap, centred in the button panel.
        const int left = (buttonsRect.width() - 2 * 150 - 20) / 2;
        Button1 = button(Panel3, QStringLiteral("Button1"), {left, 7, 150, 25}, QStringLiteral("Imprimir"),
                         Font::arial(12).bold());
        BtnVoltar = button(Panel3, QStringLiteral("BtnVoltar"), {left + 170, 7, 150, 25}, QStringLiteral("Voltar"),
                           Font::arial(12).bold());
    }
    // BtnCalcular exists only on pages with a market factor, so null buttons are skipped here and
    // before connecting its click.
    for (QPushButton* b : {BtnCalcular, Button1, BtnVoltar})
        if (b)
            b->setCursor(Qt::PointingHandCursor);
    setHint(BtnVoltar, QStringLiteral("Clique aqui para voltar para a página anterior"));
    // Runs after every panel is placed, so the scroll range covers the full stacked height.
    updateScrollRange();

    if (BtnCalcular)
        onClick(BtnCalcular, this, &CostResultPage::BtnCalcularClick);
    onClick(Button1, this, &CostResultPage::ToolButton6Click);
    onClick(BtnVoltar, this, &CostResultPage::BtnVoltarClick);
    // Ed11a exists only with a market factor, and editing it invalidates the final value already
    // shown.
    if (Ed11a)
        onChange(Ed11a, this, &CostResultPage::Ed11aChange);
}

void CostResultPage::buildValues(int top)
{
    int visible = 0;
    for (const CostResultRow& row : d_.rows)
        visible += row.hidden ? 0 : 1;
    const int width = d_.outerSize.width() - 16 - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2 * PanelLeft;
    // Height is 40 plus 26 per visible row: nine visible rows give 40 + 234 = 274.
    Panel1 = panel(client(), QStringLiteral("Panel1"), {PanelLeft, top, width, 40 + visible * RowHeight},
                   Colors::face, Bevel::Single);
    label(Panel1, QStringLiteral("Label12"), {8, 8}, QStringLiteral("3) CONCLUSÃO:"), headingFont());
    const int boxWidth = 150;
    const int boxLeft = width - boxWidth - 12;
    int y = 36;
    for (const CostResultRow& row : d_.rows) {
        const QString text = fillTo(rowFont(), row.caption, u'.', row.unit, boxLeft - 8 - 8, 3);
        // Hidden rows are still created, at y 0, and then hidden, so box() finds them for
        // writeValues and FormClose; y advances only for visible rows.
        Label* l = label(Panel1, row.labelName, {8, row.hidden ? 0 : y + 3}, text, rowFont());
        QLineEdit* e = resultBox(Panel1, row.editName, {boxLeft, row.hidden ? 0 : y, boxWidth, 21});
        if (row.hidden) {
            l->hide();
            e->hide();
        } else {
            y += RowHeight;
        }
    }
    if (!d_.marketFactor) {
        // The factor of the evolutive pages, kept hidden at 1 (the form's stored work holds it).
        Label* l = label(Panel1, QStringLiteral("Label3"), {8, 0},
                         QStringLiteral("Fator de atualização de mercado..( decimal ):"), rowFont());
        Ed11 = edit(Panel1, QStringLiteral("Ed11"), {boxLeft, 0, 60, 21}, rowFont());
        Ed11->setMaxLength(5);
        Ed11->setText(QStringLiteral("1"));
        setHint(Ed11, QStringLiteral("Digite o fator de atualização de mercado > 0 - Máx. 5 dígitos"));
        installNumericKeyFilter(Ed11);
        l->hide();
        Ed11->hide();
    }
}

int CostResultPage::buildShares(QWidget* parent, int top, int width)
{
    label(parent, d_.marketFactor ? QStringLiteral("Label20") : QStringLiteral("Label19"), {8, top},
          d_.sharesHeading, headingFont());
    // The chart takes half the width less margins, and its height is at least 250 or 24 plus 46
    // per share: four shares need 208 and get 250, six need 300.
    const int chartWidth = (width - 24) / 2;
    const int legendRow = 46;
    const int height = std::max(250, 24 + legendRow * int(d_.shares.size()));
    Chart1 = barChart(parent, QStringLiteral("Chart1"), {8, top + 26, chartWidth, height}, d_.chart);
    GroupBox1 = groupBox(parent, QStringLiteral("GroupBox1"), {16 + chartWidth, top + 26, width - chartWidth - 24, height},
                         QStringLiteral("LEGENDA:"), Font::arial(12).bold());
    if (d_.legendBackground) {
        GroupBox1->setAutoFillBackground(true);
        setColors(GroupBox1, Colors::cream);
    }
    int y = 24;
    for (const CostShare& share : d_.shares) {
        QLineEdit* swatch = edit(GroupBox1, share.swatchName, {10, y, 58, 21}, Font::arial(11).bold());
        swatch->setReadOnly(true);
        swatch->setAlignment(Qt::AlignCenter);
        setTabStop(swatch, false);
        setColors(swatch, share.colour, Colors::white);
        Label* l = label(GroupBox1, share.labelName, {76, y - 2}, share.caption, Font::arial(11));
        l->setAutoSize(false);
        l->setWordWrap(true);
        l->setGeometry(76, y - 2, GroupBox1->width() - 84, legendRow - 6);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        y += legendRow;
    }
    // The bottom of the chart and legend, in the parent's coordinates, which the constructor uses
    // to size the panel that holds them.
    return top + 26 + height;
}

void CostResultPage::buildFinalValue(QWidget* parent, int top, int width)
{
    const int boxLeft = width - 150 - 12;
    int y = top;
    // The factor row exists only with a market factor and pushes the final value down by RowHeight
    // + 2 = 28.
    if (d_.marketFactor) {
        label(parent, QStringLiteral("Label3"), {8, y + 3},
              fillTo(rowFont(), QStringLiteral("Fator de atualização de mercado"), u'.', QStringLiteral("( decimal ):"),
                     boxLeft - 16, 3),
              rowFont());
        Ed11a = edit(parent, QStringLiteral("Ed11a"), {boxLeft, y, 150, 21}, rowFont());
        Ed11a->setMaxLength(5);
        Ed11a->setAlignment(Qt::AlignRight);
        Ed11a->setText(d_.factorDefault);
        setColors(Ed11a, Colors::cream, Colors::black);
        setHint(Ed11a, QStringLiteral("Digite o fator de atualização de mercado > 0"));
        installNumericKeyFilter(Ed11a);
        y += RowHeight + 2;
    }
    label(parent, QStringLiteral("Label7"), {8, y + 3},
          fillTo(Font::arial(12).bold(), d_.finalCaption, u'.', QStringLiteral("( R$ ):"), boxLeft - 16, 3), Font::arial(12).bold());
    Ed12 = resultBox(parent, QStringLiteral("Ed12"), {boxLeft, y, 150, 21});
    y += RowHeight + 2;
    Memo1 = memo(parent, QStringLiteral("Memo1"), {8, y, width - 16, 52}, Font::arial(12).bold());
    Memo1->setReadOnly(true);
    setColors(Memo1, Colors::cream, Colors::black);
}

QLineEdit* CostResultPage::box(const QString& name) const
{
    return findChild<QLineEdit*>(name);
}

CostMethodForm* CostResultPage::owner() const
{
    return static_cast<CostMethodForm*>(owner_.data());
}

void CostResultPage::showFor(CostMethodForm* owner)
{
    owner_ = owner;
    showModal();
}

// ===== ACTIVATION: values, shares and bars (and, without a factor, the final value)

void CostResultPage::writeValues()
{
    const CubCost::ResultadoBenf& r = *d_.result;
    // A non-empty writeOrder fixes the order in which boxes are written; without it rows are
    // written in descriptor order, and a name that matches no row writes nothing.
    QStringList order = d_.writeOrder;
    if (order.isEmpty())
        for (const CostResultRow& row : d_.rows)
            order << row.editName;
    for (const QString& name : order)
        for (const CostResultRow& row : d_.rows)
            if (row.editName == name)
                box(name)->setText(Calc::FormatFloat(row.mask, costValue(r, row.value)));
}

void CostResultPage::writeShares(double base)
{
    const CubCost::ResultadoBenf& r = *d_.result;
    // A base of 0 has no shares: they show 0,00 and no bar stands.
    const bool none = !(std::isfinite(base) && base != 0);
    ChartSeries series;
    for (const CostShare& share : d_.shares) {
        // Each share is its amount as a percentage of the base: 50000 of 200000 gives 25.
        const double percent = none ? 0.0 : costValue(r, share.amount) * 100 / base;
        box(share.swatchName)->setText(Calc::FormatFloat(MoneyMask, percent));
        series.push_back({percent, share.colour, QString()});
    }
    Chart1->setSeries(none ? ChartSeries{} : series);
}

void CostResultPage::FormActivate()
{
    // Without a result the page keeps whatever it shows; writeValues and writeShares dereference
    // the result, so this check must come first.
    if (!d_.result)
        return;
    writeValues();
    QLineEdit* first = nullptr;
    for (const CostResultRow& row : d_.rows)
        if (!row.hidden && !first)
            first = box(row.editName);
    if (d_.marketFactor) {
        // With a market factor the shares divide by the amount the descriptor names as their base,
        // not by a final value.
        writeShares(costValue(*d_.result, d_.shareBase));
    } else {
        // The final value is checked before any share divides by it.
        const double value = d_.result->PropertyTotal;
        // When showFinalValue reports false the shares are left unwritten and no focus moves.
        if (!showFinalValue(value))
            return;
        writeShares(value);
    }
    if (first)
        first->setFocus(Qt::OtherFocusReason);
}

bool CostResultPage::showFinalValue(double value)
{
    Memo1->clear();
    // The plain value is written before the range check; the words, and then the money-formatted
    // text, replace it only after the check.
    Ed12->setText(Calc::FloatToStr(value));
    resultpages::requirePropertyTotalInRange(value);
    // The words are those of the value itself, which the box then shows to the cent.
    Memo1->setPlainText(UFuncao::AmountInWords(value).trimmed());
    Ed12->setText(Calc::FormatFloat(MoneyMask, value));
    return true;
}

void CostResultPage::BtnCalcularClick()
{
    // An empty factor is sent to fail with the required-field message before any parsing.
    if (Ed11a->text().isEmpty())
        fail(Ed11a, QStringLiteral("Campo de preenchimento obrigatório\rFator de atualização de mercado > 0"));
    const double factor = Calc::StrToFloat(Ed11a->text());
    // The final value is the total times the typed factor: 500000 × 1.2 gives 600000.
    showFinalValue(d_.result->PropertyTotal * factor);
}

void CostResultPage::Ed11aChange()
{
    // The factor belongs to the form's stored work, so the owner, when there is one, is told that
    // its work changed.
    if (CostMethodForm* form = owner())
        form->storedWorkChanged();
    // The final value and its words are cleared so they never show a result computed with an older
    // factor.
    Ed12->clear();
    Memo1->clear();
}

void CostResultPage::FormClose()
{
    // Every row box, swatch, the final value, its words and the chart are cleared, while the
    // factor boxes keep their text.
    for (const CostResultRow& row : d_.rows)
        box(row.editName)->clear();
    for (const CostShare& share : d_.shares)
        box(share.swatchName)->clear();
    Ed12->clear();
    Memo1->clear();
    Chart1->clear();
}

void CostResultPage::ToolButton6Click()
{
    // The print callback receives the owning form, which may be null, together with this page.
    if (d_.print)
        d_.print(owner(), *this);
}

void CostResultPage::BtnVoltarClick()
{
    close();
}
