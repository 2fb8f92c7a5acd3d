/*
 * Builds nine financial calculators from one static table, panels(): each row gives a panel's
 * names, captions, input fields, result field, mask, button names, an optional worked example, its
 * formula and where it stands on the sheet. The constructor walks the table once, builds each
 * panel and pushes a Calculator in the same order, so calculators_[i] always matches panels()[i],
 * and each button captures that index. "Calcular" requires the inputs filled, reads them in order
 * and hands them to the row's formula, whose Outcome the calculator's ResultGroup shows. Closing
 * runs Limpar on every calculator in table order.
 */
#include "tools/UFinanceiro.h"

#include "calc/FinancialMath.h"
#include "common/ResultGroup.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/Icons.h"
#include "tools/ToolControls.h"
#include "tools/WorkedExample.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

using namespace platform;
namespace TC = ToolControls;
namespace FM = FinancialMath;

TFormFinanceiro* FormFinanceiro = nullptr;

namespace {

using Values = std::vector<double>;
using Formula = Calc::Outcome (*)(const Values&);

// One input or result field: its object name, caption and typed length; results carry 0.
struct Field {
    const char* name;
    const char* label; // UTF-8
    int maxTyped;      // inputs only
};

// Where a calculator's panel stands on the sheet.
enum class Place { Left, RightUpper, RightLower, Right, Across };

// One row of the table; the field order here is the order of the braced initialisers in panels().
struct CalculatorPanel {
    const char* panel;
    const char* title;    // UTF-8
    const char* subtitle; // nullptr: none
    std::vector<Field> inputs;
    Field result;
    const char* mask;
    const char* calcular;
    const char* limpar;
    const char* exemplo; // nullptr: no example
    WorkedExample example;
    Formula formula;
    // row chooses the vertical band, place the position in it; panelRect turns both into a
    // rectangle.
    int row; // 0 to 3, top to bottom
    Place place;
};

// Money fields take up to 15 characters, rate and time fields 8, which inputWidth turns into 130
// and 80 pixels.
Field capital(const char* name) { return {name, "Capital (R$):", 15}; }
Field parcela(const char* name) { return {name, "Valor da Parcela (R$):", 15}; }
Field taxa(const char* name) { return {name, "Taxa (%):", 8}; }
Field tempo(const char* name) { return {name, "Tempo:", 8}; }

// The sheet, in tab order (which is also the order the close empties it).
const std::vector<CalculatorPanel>& panels()
{
    const char* const Money = ResultMask::TwoDecimals;
    const char* const Rate = ResultMask::ThreeDecimals;
    // A panel without an exemplo name never builds an "Exemplo" button, so its example value is
    // never read.
    const auto none = WorkedExample::Desconto; // unused where there is no example
    // Built once on the first call and kept for the program's life; each formula reads v in the
    // order of the row's inputs, so v[0] is the first field shown.
    static const std::vector<CalculatorPanel> rows{
        {"Panel2", "Juros Simples", nullptr, {capital("Ed1"), taxa("Ed2"), tempo("Ed3")},
         {"Ed4", "Montante (R$):", 0}, Money, "BtnCalcularJSimples", "LimparJSimples", nullptr, none,
         [](const Values& v) { return FM::simpleInterest(v[0], v[1], v[2]); }, 0, Place::Left},
        {"Panel3", "Transformação de Taxa Mensal p/ Anual (Acumulação Simples):", nullptr,
         {{"Ed5", "Taxa Mensal (%):", 8}}, {"Ed6", "Taxa Anual (%):", 0}, Rate, "BtnCalcularTSimples1",
         "LimparTSimples1", nullptr, none, [](const Values& v) { return FM::monthlyToAnnualSimple(v[0]); }, 0,
         Place::RightUpper},
        {"Panel4", "Transformação de Taxa Anual p/ Mensal (Acumulação Simples):", nullptr,
         {{"Ed15", "Taxa Anual (%):", 8}}, {"Ed16", "Taxa Mensal (%):", 0}, Rate, "Button1", "Button2", nullptr,
         none, [](const Values& v) { return FM::annualToMonthlySimple(v[0]); }, 0, Place::RightLower},
        {"Panel5", "Juros Compostos", nullptr, {capital("Ed7"), taxa("Ed8"), tempo("Ed9")},
         {"Ed10", "Montante (R$):", 0}, Money, "BtnCalculaJComposto", "LimparJComposto", nullptr, none,
         [](const Values& v) { return FM::compoundInterest(v[0], v[1], v[2]); }, 1, Place::Left},
        {"Panel6", "Transformação de Taxa Mensal p/ Anual (Acumulação Composta):", nullptr,
         {{"Ed11", "Taxa Mensal (%):", 8}}, {"Ed12", "Taxa Anual (%):", 0}, Rate, "BtnCalcularTComposta1",
         "LimparTComposta1", nullptr, none, [](const Values& v) { return FM::monthlyToAnnualCompound(v[0]); }, 1,
         Place::RightUpper},
        {"Panel7", "Transformação de Taxa Anual p/ Mensal (Acumulação Composta):", nullptr,
         {{"Ed13", "Taxa Anual (%):", 8}}, {"Ed14", "Taxa Mensal (%):", 0}, Rate, "BtnCalcularTComposta2",
         "LimparTComposta2", nullptr, none, [](const Values& v) { return FM::annualToMonthlyCompound(v[0]); }, 1,
         Place::RightLower},
        {"Panel14", "Séries Uniformes de Pagamento", "Desconto ou Fator de Valor Atual",
         {parcela("Ed17"), taxa("Ed18"), tempo("Ed19")}, {"Ed20", "Valor Atual (R$):", 0}, Money,
         "BtnCalcularDesc", "BtnLimparDesc", "BTnExemploDesc", WorkedExample::Desconto,
         [](const Values& v) { return FM::presentValue(v[0], v[1], v[2]); }, 2, Place::Left},
        {"Panel18", "Séries Uniformes de Pagamento", "Capitalização ou Fator de Acumulação",
         {parcela("Ed21"), taxa("Ed22"), tempo("Ed23")}, {"Ed24", "Montante (R$):", 0}, Money,
         "BtnCalcularAcum", "BtnLimparAcum", "BTnExemploAcum", WorkedExample::Acumulacao,
         [](const Values& v) { return FM::accumulatedValue(v[0], v[1], v[2]); }, 2, Place::Right},
        {"Panel16", "Séries em Gradiente", nullptr,
         {{"LbPg", "Valor do Pagamento (R$):", 15}, taxa("LbTaxa"), tempo("LbTempo")},
         {"LbMontante", "Montante (R$):", 0}, Money, "BtnCalcularGrad", "BtnLimparGrad", "BtnExGradiente",
         WorkedExample::Gradiente, [](const Values& v) { return FM::gradientAmount(v[0], v[1], v[2]); }, 3,
         Place::Across},
    };
    return rows;
}

// The sheet's geometry.
constexpr int Margin = 8;
// Two 372-wide columns with 8 between and around them make the sheet 768 wide.
constexpr int ColumnWidth = 372;
// Row tops, counted from the sheet top: row 0 at 0, row 1 at 252, row 2 at 504, row 3 at 742, each
// adding the row height and a margin.
constexpr int RowHeight[] = {244, 244, 230, 206};
// A conversion panel is 118 high; the upper at the row top and the lower 126 below it together
// fill a 244 row.
constexpr int HalfHeight = (244 - Margin) / 2; // a conversion panel: half a row
constexpr int BarHeight = 36;
constexpr int EditHeight = 21;

// Example: Panel7 (row 1, RightLower) gets top = sheetTop + 252 + 126 = sheetTop + 378, x = 388,
// size 372 by 118.
QRect panelRect(const CalculatorPanel& panelDef, int sheetTop)
{
    int top = sheetTop;
    for (int r = 0; r < panelDef.row; ++r)
        top += RowHeight[r] + Margin;
    const int right = Margin + ColumnWidth + Margin;
    switch (panelDef.place) {
    case Place::Left: return {Margin, top, ColumnWidth, RowHeight[panelDef.row]};
    case Place::Right: return {right, top, ColumnWidth, RowHeight[panelDef.row]};
    case Place::RightUpper: return {right, top, ColumnWidth, HalfHeight};
    case Place::RightLower: return {right, top + HalfHeight + Margin, ColumnWidth, HalfHeight};
    case Place::Across: return {Margin, top, 2 * ColumnWidth + Margin, RowHeight[panelDef.row]};
    }
    // Reached by no enumerator listed in Place.
    return {};
}

int inputWidth(const Field& f)
{
    // Fields allowing more than 8 characters (the money fields) get the wider box.
    return f.maxTyped > 8 ? 130 : 80;
}

Label* centred(QWidget* parent, const char* name, int top, const QString& text, const QFont& font,
               const QColor& colour = Colors::navy)
{
    // The label is created at x 0 so its text width can be measured, then moved to the centre.
    Label* l = label(parent, QString::fromLatin1(name), {0, top}, text, font, colour);
    l->place({(parent->width() - l->textSize().width()) / 2, top});
    return l;
}

} // namespace

TFormFinanceiro::TFormFinanceiro() : SupportTool(toolFrame("FormFinanceiro"))
{
    const Font inputCaption = Font::arial(12);
    const Font resultCaption = Font::arial(12).bold();
    const Font note = Font::arial(11).bold();
    int labelNumber = 2;
    // The counter is shared by every panel, so label names run Label2, Label3 and on across the
    // whole sheet without repeats.
    auto nextLabel = [&labelNumber] { return QStringLiteral("Label%1").arg(labelNumber++).toLatin1(); };

    for (const CalculatorPanel& panelDef : panels()) {
        Calculator c{};
        c.panel = panel(client(), QString::fromLatin1(panelDef.panel), panelRect(panelDef, bodyTop() + Margin), Colors::face,
                        Bevel::Raised);
        // A conversion is any panel with exactly one input; it gets a smaller title and its result
        // on the input's row.
        const bool conversion = panelDef.inputs.size() == 1;
        centred(c.panel, nextLabel().constData(), 6, QString::fromUtf8(panelDef.title),
                Font::arial(conversion ? 11 : 15).bold().underline());
        // Inputs start at 34, or at 54 when a subtitle takes the line under the title.
        int top = 34;
        if (panelDef.subtitle) {
            centred(c.panel, nextLabel().constData(), 28, QString::fromUtf8(panelDef.subtitle), Font::arial(13).bold());
            top = 54;
        }

        // The inputs side by side, each under its caption; a conversion's result beside its
        // input after an "=", the others' result on the next line.
        int left = 16;
        for (const Field& f : panelDef.inputs) {
            label(c.panel, QString::fromLatin1(nextLabel()), {left, top}, QString::fromUtf8(f.label), inputCaption);
            c.inputs.push_back(TC::input(c.panel, f.name, {left, top + 16, inputWidth(f), EditHeight}, f.maxTyped));
            // A three-input panel: 16, then 162 after the 130-wide money field, then 258; the
            // wider spacing of the Across panel gives 16, 186, 306.
            left += inputWidth(f) + (panelDef.place == Place::Across ? 40 : 16);
        }
        int resultTop = top + 48;
        int resultLeft = 16;
        // With its single input at 16 and 80 wide, left is 112, so "=" stands at 116 and the
        // result at 148 on the same row.
        if (conversion) {
            label(c.panel, QString::fromLatin1(nextLabel()), {left + 4, top + 13}, QStringLiteral("="),
                  Font::arial(20).bold());
            resultTop = top;
            resultLeft = left + 36;
        }
        label(c.panel, QString::fromLatin1(nextLabel()), {resultLeft, resultTop}, QString::fromUtf8(panelDef.result.label),
              resultCaption, Colors::blue);
        c.result = TC::result(c.panel, panelDef.result.name, {resultLeft, resultTop + 16, 150, EditHeight},
                              Font::arial(12).bold());
        if (!conversion) {
            label(c.panel, QString::fromLatin1(nextLabel()), {16, resultTop + 46},
                  QStringLiteral("Atenção: Taxa e Tempo devem estar na mesma unidade."), note, Colors::maroon);
            label(c.panel, QString::fromLatin1(nextLabel()), {16, resultTop + 62},
                  QStringLiteral("Ex.: Tempo em meses com Taxa Mensal."), note, Colors::maroon);
        }

        // The navy button bar along the panel's foot.
        QFrame* bar = panel(c.panel, QString::fromLatin1(panelDef.panel) + QStringLiteral("Bar"),
                            {6, c.panel->height() - BarHeight - 6, c.panel->width() - 12, BarHeight}, Colors::navy,
                            Bevel::Raised);
        const int buttons = panelDef.exemplo ? 3 : 2;
        // Buttons are 90 wide with 16 between; in a 360-wide bar two start at 82, three at 29.
        int buttonLeft = (bar->width() - buttons * 90 - (buttons - 1) * 16) / 2;
        c.calcular = TC::command(bar, panelDef.calcular, {buttonLeft, 6, 90, 25}, TC::Command::Calcular);
        // buttonLeft advances by 106 here, so "Limpar" stands at +106 and "Exemplo" at +212 from
        // the first button.
        c.limpar = TC::command(bar, panelDef.limpar, {buttonLeft += 106, 6, 90, 25}, TC::Command::Limpar);
        if (panelDef.exemplo) {
            QPushButton* exemplo = button(bar, QString::fromLatin1(panelDef.exemplo), {buttonLeft + 106, 6, 90, 25},
                                          QStringLiteral("Exemplo"));
            exemplo->setIcon(Icons::help());
            setHint(exemplo, QStringLiteral("Exemplo"));
            // The example is copied into the lambda, so it does not depend on the table entry once
            // built.
            onSignal(exemplo, &QPushButton::clicked, this, [example = panelDef.example] { OpenWorkedExample(example); });
        }

        c.group = new ResultGroup(this);
        for (QLineEdit* e : c.inputs)
            c.group->addInput(e);
        c.group->addResult(c.result, QString::fromLatin1(panelDef.mask));
        // The index is taken before push_back, so it is this calculator's position in calculators_
        // and in panels().
        const std::size_t index = calculators_.size();
        onSignal(c.calcular, &QPushButton::clicked, this, [this, index] { Calcular(index); });
        onSignal(c.limpar, &QPushButton::clicked, this, [this, index] { Limpar(index); });
        calculators_.push_back(std::move(c));
    }
    // Ed1 is Panel2's first input, the one ToolActivate focuses.
    Ed1 = calculators_.front().inputs.front();

    // Called once after every panel exists, so the scroll range covers the whole sheet.
    updateScrollRange();
}

void TFormFinanceiro::Calcular(std::size_t calculator)
{
    // at() rejects an index past the nine calculators instead of reading past the end.
    const Calculator& c = calculators_.at(calculator);
    TC::requireFilled(c.inputs);
    c.group->show(panels()[calculator].formula(TC::read(c.inputs)));
}

void TFormFinanceiro::Limpar(std::size_t calculator)
{
    // clearAll empties the inputs and the result of that calculator only.
    calculators_.at(calculator).group->clearAll();
}

void TFormFinanceiro::ToolActivate()
{
    Ed1->setFocus(Qt::OtherFocusReason);
}

void TFormFinanceiro::FormClose()
{
    for (std::size_t i = 0; i < calculators_.size(); ++i)
        Limpar(i);
}

void OpenFormFinanceiro()
{
    createShowFree(FormFinanceiro);
}
