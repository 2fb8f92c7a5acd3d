/*
 * Builds the ideal land fraction tool: one raised panel holding three area inputs with defaults,
 * the formula as text, a navy bar with "Calcular", "Limpar" and "Sair", and two result fields. A
 * ResultGroup joins the three inputs to both results, each shown with five decimals. "Calcular"
 * requires all three inputs filled, reads them in the order Apu, Apt, Ate and gives
 * IdealFraction::compute's outcome to the group. "Limpar" and closing clear only the results, so
 * the typed areas remain.
 */
#include "tools/UFideal.h"

#include "common/ResultGroup.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "tools/IdealFraction.h"
#include "tools/ToolControls.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using namespace platform;
namespace TC = ToolControls;

TFormFideal* FormFideal = nullptr;

namespace {

// Captions start at x 16 and every edit stands in one column at x 640, 121 by 21.
constexpr int LabelLeft = 16;
constexpr int EditLeft = 640;
constexpr int EditWidth = 121;
constexpr int EditHeight = 21;
constexpr int MaxTyped = 6;

QRect editAt(int top)
{
    return {EditLeft, top, EditWidth, EditHeight};
}

} // namespace

TFormFideal::TFormFideal() : SupportTool(toolFrame("FormFideal"))
{
    const int top = bodyTop();
    Panel1 = panel(client(), QStringLiteral("Panel1"), {8, top + 8, client()->width() - 16, 452}, Colors::face,
                   Bevel::Raised);
    Label* heading = label(Panel1, QStringLiteral("Label1"), {0, 14}, QStringLiteral("Fração Ideal de Terreno"),
                           Font::arial(21).bold().underline(), Colors::navy);
    // The heading is placed at x 0 first so its text width can be measured, then moved to (panel
    // width − text width) / 2.
    heading->place({(Panel1->width() - heading->textSize().width()) / 2, heading->placed().y()});

    const Font caption = Font::arial(12).bold();
    struct Row {
        const char* label;
        const char* text;
        int top;
    };
    // Each edit sits at the row's top and its caption 3 lower; the results at 194 and 228 match
    // the captions at 197 and 231 the same way.
    const Row inputs[] = {
        {"1) Área equivalente de Construção Privativa da Unidade "
         "(Apu).............................................(m2):",
         "118,00", 70},
        {"2) Área equivalente de Construção Privativa Total "
         "(Apt).......................................................(m2):",
         "1416,00", 104},
        {"3) Área equivalente de Construção Total Edificada "
         "(Ate)......................................................(m2):",
         "2700,00", 138},
    };
    const char* const inputNames[] = {"EdApu", "EdApt", "EdAte"};
    QLineEdit* edits[3];
    for (int i = 0; i < 3; ++i) {
        label(Panel1, QStringLiteral("Label%1").arg(i + 2), {LabelLeft, inputs[i].top + 3},
              QString::fromUtf8(inputs[i].label), caption);
        // At most six characters are typed; the seven-character defaults stand until edited.
        edits[i] = TC::input(Panel1, inputNames[i], editAt(inputs[i].top), MaxTyped,
                             QString::fromUtf8(inputs[i].text));
    }
    EdApu = edits[0];
    EdApt = edits[1];
    EdAte = edits[2];

    label(Panel1, QStringLiteral("Label5"), {LabelLeft, 197},
          QStringLiteral("Fração Ideal de Terreno "
                         "(Fi)................................................................................(decimal):"),
          caption);
    label(Panel1, QStringLiteral("Label6"), {LabelLeft, 231},
          QStringLiteral("Fração Ideal de Terreno "
                         "(Fi)..........................................................................................(%):"),
          caption);
    // By the formula shown, the defaults give (2700 − 1416) × 118 / 1416 = 107, then (118 + 107) /
    // 2700 = 0.08333 as a decimal and 8.33333 in per cent.
    label(Panel1, QStringLiteral("Label7"), {LabelLeft, 286},
          QStringLiteral("Fid = { Apu + [ (Ate - Apt) x Apu / Apt ] ] } / Ate"), Font::arial(16).bold(),
          Colors::maroon);
    label(Panel1, QStringLiteral("Label8"), {LabelLeft, 318}, QStringLiteral("Fip = Fid x 100"),
          Font::arial(16).bold(), Colors::maroon);

    // The button bar comes after the inputs in tab order, the results last.
    QFrame* bar = panel(Panel1, QStringLiteral("Panel2"), {8, 372, Panel1->width() - 16, 64}, Colors::navy,
                        Bevel::Raised);
    // Three 100-wide buttons with 24 between them take 348, so the first stands at (bar width −
    // 348) / 2 and each next one 124 further.
    const int buttonsLeft = (bar->width() - 3 * 100 - 2 * 24) / 2;
    BtnFideal = TC::command(bar, "BtnFideal", {buttonsLeft, 20, 100, 25}, TC::Command::Calcular);
    BtnLimparFideal = TC::command(bar, "BtnLimparFideal", {buttonsLeft + 124, 20, 100, 25}, TC::Command::Limpar);
    BtnSairFideal = TC::command(bar, "BtnSairFideal", {buttonsLeft + 248, 20, 100, 25}, TC::Command::Sair);
    EdFid = TC::result(Panel1, "EdFid", editAt(194));
    EdFip = TC::result(Panel1, "EdFip", editAt(228));

    // The inputs are added in reading order and the results decimal first, per cent second.
    group_ = new ResultGroup(this);
    for (QLineEdit* e : edits)
        group_->addInput(e);
    group_->addResult(EdFid, QString::fromLatin1(ResultMask::FiveDecimals));
    group_->addResult(EdFip, QString::fromLatin1(ResultMask::FiveDecimals));

    onClick(BtnFideal, this, &TFormFideal::BtnFidealClick);
    onClick(BtnLimparFideal, this, &TFormFideal::BtnLimparFidealClick);
    onClick(BtnSairFideal, this, &TFormFideal::Sair);
}

void TFormFideal::BtnFidealClick()
{
    // Every input must be filled before any is read; v keeps the order Apu, Apt, Ate that compute
    // expects.
    TC::requireFilled({EdApu, EdApt, EdAte});
    const std::vector<double> v = TC::read({EdApu, EdApt, EdAte});
    group_->show(IdealFraction::compute(v[0], v[1], v[2]));
}

void TFormFideal::BtnLimparFidealClick()
{
    group_->clearResults();
}

void TFormFideal::ToolActivate()
{
    focusToolBar();
}

// Closing clears the results only, like "Limpar".
void TFormFideal::FormClose()
{
    BtnLimparFidealClick();
}

void OpenFormFideal()
{
    createShowFree(FormFideal);
}
