/*
 * Builds the two trigonometry groups from the static layout tables through buildGroup, then
 * connects each group's "Calcular" and "Limpar" buttons. A calculation takes the index of the
 * checked radio as the function or inverse to apply, reads the group's input as a number, and
 * hands the Outcome to that group's own ResultGroup. The two groups share no state. "Limpar" and
 * FormClose only move the focus.
 */
#include "tools/UTrigonometria.h"

#include "calc/Numbers.h"
#include "calc/Trigonometry.h"
#include "common/ResultGroup.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "tools/ToolControls.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace platform;

TFormTrigonometria* FormTrigonometria = nullptr;

// Object names and captions for one group. buildGroup names the radios from firstRadio upward, so
// firstRadio 1 gives RB1 to RB6 and firstRadio 7 gives RB7 to RB12.
struct TFormTrigonometria::GroupLayout {
    const char* box;
    const char* caption;
    int firstRadio; // RB1 or RB7
    std::array<const char*, 6> radios;
    const char* input;
    const char* inputLabel;
    const char* result;
    const char* resultLabel;
    const char* calculate;
    const char* clear;
};

namespace {

constexpr int InputLength = 10;

// A function-local static, so the bold font is built once on the first call and every control then
// shares it.
const QFont& bold()
{
    static const QFont font = Font::standard().bold();
    return font;
}

} // namespace

TFormTrigonometria::TFormTrigonometria() : SupportTool(toolFrame("FormTrigonometria"))
{
    // The six radio captions must be in the enum's order, because selected's index is cast
    // straight to Trigonometry::Function.
    static const GroupLayout functions{"GroupBox1", "a) Funções básicas", 1,
                                     {"Seno ( X° ):", "Cosseno ( X° ):", "Tangente ( X° ):", "Cotangente ( X° ):",
                                      "Secante ( X° ):", "Cossecante ( X° ):"},
                                     "Ed1", "X° :", "Ed2", "Y:", "CalcularTrigonA", "LimparTrignA"};
    // The captions here likewise follow the order of Trigonometry::Inverse.
    static const GroupLayout inverses{"GroupBox3", "b) Funções básicas", 7,
                                    {"Arc Seno Y:", "Arc Cosseno Y:", "Arc Tangente Y:", "Arc Cotangente Y:",
                                     "Arc Secante Y:", "Arc Cossecante Y:"},
                                    "Ed3", "Y:", "Ed4", "X°:", "CalcularTrignB", "LimparTrignB"};
    // The two groups sit side by side with 8-pixel margins and an 8-pixel gap. For a client 600
    // wide, width is (600 - 24) / 2 = 288, so group b spans x 304 to 592.
    const int top = bodyTop() + 12;
    const int width = (client()->width() - 24) / 2;
    const Group a = buildGroup(functions, {8, top, width, 300});
    const Group b = buildGroup(inverses, {16 + width, top, width, 300});

    GroupBox1 = a.box;
    functionRadios = a.radios;
    Ed1 = a.input;
    Ed2 = a.result;
    CalcularTrigonA = a.calculate;
    LimparTrignA = a.clear;
    functionGroup_ = a.results;
    GroupBox3 = b.box;
    inverseRadios = b.radios;
    Ed3 = b.input;
    Ed4 = b.result;
    CalcularTrignB = b.calculate;
    LimparTrignB = b.clear;
    inverseGroup_ = b.results;

    onClick(CalcularTrigonA, this, &TFormTrigonometria::CalcularTrigonAClick);
    onClick(LimparTrignA, this, &TFormTrigonometria::LimparTrignAClick);
    onClick(CalcularTrignB, this, &TFormTrigonometria::CalcularTrignBClick);
    onClick(LimparTrignB, this, &TFormTrigonometria::LimparTrignBClick);
}

// The input and result on the right, the buttons under them, then the radios in a column on the
// left: the tab order is input, "Calcular", "Limpar", radios.
TFormTrigonometria::Group TFormTrigonometria::buildGroup(const GroupLayout& layout, QRect rect)
{
    Group g{};
    g.box = groupBox(client(), QString::fromLatin1(layout.box), rect, QString::fromUtf8(layout.caption), bold());
    // The input, result and buttons sit in a column starting at x 156. With a 288-wide box, the
    // edits are 288 - 156 - 12 = 120 wide.
    const int right = 156, editWidth = rect.width() - right - 12;
    label(g.box, QStringLiteral("Label") + QString::fromLatin1(layout.input), {right, 30},
          QString::fromUtf8(layout.inputLabel), bold());
    g.input = ToolControls::input(g.box, layout.input, {right, 48, editWidth, 24}, InputLength, QString(),
                                  ToolControls::InputKind::SignedNumeric, bold());
    label(g.box, QStringLiteral("Label") + QString::fromLatin1(layout.result), {right, 86},
          QString::fromUtf8(layout.resultLabel), bold());
    g.result = ToolControls::result(g.box, layout.result, {right, 104, editWidth, 24}, bold());
    g.calculate = ToolControls::command(g.box, layout.calculate, {right, 160, 70, 30}, ToolControls::Command::Calcular,
                                        nullptr, bold());
    g.clear = ToolControls::command(g.box, layout.clear, {right + 80, 160, 70, 30}, ToolControls::Command::Limpar,
                                    nullptr, bold());
    // The ResultGroup is given the input and all six radios as inputs and the result edit with
    // Trigonometry's mask, so each group keeps its own set.
    g.results = new ResultGroup(this);
    g.results->addInput(g.input);
    for (int i = 0; i < 6; ++i) {
        // The radios are 40 pixels apart, so the sixth (i = 5) sits at y 230, inside the 300-high
        // box.
        g.radios[i] = radio(g.box, QStringLiteral("RB%1").arg(layout.firstRadio + i), {12, 30 + 40 * i, 140, 24},
                            QString::fromUtf8(layout.radios[i]), bold());
        g.results->addInput(g.radios[i]);
    }
    // Checking the first radio means the group starts with a defined choice.
    g.radios[0]->setChecked(true);
    g.results->addResult(g.result, Trigonometry::resultMask());
    return g;
}

// Returns the index of the first checked radio, or 0 when none is checked, so the result is always
// a valid index from 0 to 5.
int TFormTrigonometria::selected(const std::array<QRadioButton*, 6>& radios)
{
    for (int i = 0; i < 6; ++i)
        if (radios[i]->isChecked())
            return i;
    return 0;
}

void TFormTrigonometria::CalcularTrigonAClick()
{
    // Ed1 goes through requireFilled before its text is converted to degrees.
    ToolControls::requireFilled({Ed1});
    const double degrees = Calc::StrToFloat(Ed1->text());
    const Calc::Outcome outcome = Trigonometry::function(Trigonometry::Function(selected(functionRadios)), degrees);
    // An infinite value empties the result before its message.
    if (outcome.refused())
        functionGroup_->clearResults();
    functionGroup_->show(outcome);
}

void TFormTrigonometria::CalcularTrignBClick()
{
    ToolControls::requireFilled({Ed3});
    const double y = Calc::StrToFloat(Ed3->text());
    // Unlike group a, no result is cleared here before show.
    inverseGroup_->show(Trigonometry::inverse(Trigonometry::Inverse(selected(inverseRadios)), y));
}

// "Limpar" only takes the caret back to the group's input.
void TFormTrigonometria::LimparTrignAClick()
{
    Ed1->setFocus(Qt::OtherFocusReason);
}

void TFormTrigonometria::LimparTrignBClick()
{
    Ed3->setFocus(Qt::OtherFocusReason);
}

void TFormTrigonometria::FormShow()
{
    Ed1->setFocus(Qt::OtherFocusReason);
}

// Closing reuses both "Limpar" handlers, so the focus goes to Ed1 and then to Ed3.
void TFormTrigonometria::FormClose()
{
    LimparTrignAClick();
    LimparTrignBClick();
}
