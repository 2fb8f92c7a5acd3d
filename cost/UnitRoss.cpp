/*
 * Ross-Heidecke depreciation calculator. Inside GroupBox1 sit two age rows (defaults 25 and 70),
 * one radio per state of repair with captions from Depreciation::RossHeideckeStateTable, and the
 * result row. Calculating reads both ages and the index of the checked radio, then shows what
 * Depreciation::RossHeideckeCalculation returns through group_. The radios are registered as
 * inputs of group_ next to the ages. Clearing also checks the first state again and puts the focus
 * in the real age.
 */
#include "cost/UnitRoss.h"

#include "calc/Depreciation.h"
#include "calc/Numbers.h"
#include "common/ResultGroup.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Guard.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace platform;

TFormRoss* FormRoss = nullptr;

namespace {

// Taken from Depreciation, so the vector, the loops and TabOrder stay the size of the state table;
// TabOrder must name each index from 0 to StateCount − 1 exactly once, or a slot in states is left
// null.
constexpr int StateCount = Depreciation::StandAloneRossHeideckeStateCount;
// The radios are reached by Tab in this order (indexes into the states, top to bottom).
constexpr int TabOrder[StateCount] = {0, 3, 2, 1, 4, 5, 6, 7};
constexpr int StatesTop = 102;
constexpr int StateStep = 22;

const QString Required = QStringLiteral("Atenção !!!\rCampo de Preenchimento Obrigatório!!!!");

} // namespace

TFormRoss::TFormRoss()
    : DepreciationCalculatorForm(QStringLiteral("FormRoss"), {434, 558}, 482, "Label43",
                                 QStringLiteral("(Depreciação - Método de Ross - Heidecke)"))
{
    GroupBox1 = groupBox(Panel1, QStringLiteral("GroupBox1"), {4, 62, Panel1->width() - 8, 334},
                         QStringLiteral("1) Dados da Benfeitoria:"), font());
    // The edit boxes start 68 px in from the group box's right edge.
    editLeft_ = GroupBox1->width() - 68;
    EDT1 = inputRow(GroupBox1, "Label39", QStringLiteral("Idade Real do avaliando (Ia)"), 40, QStringLiteral("(anos):"),
                    "EDT1", 22, 5);
    EDT1->setText(QStringLiteral("25"));
    setHint(EDT1, QStringLiteral("Digite a Idade Real do Imóvel Avaliando"));
    EDT2 = inputRow(GroupBox1, "Label40", QStringLiteral("Vida útil total do avaliando (Na)"), 35,
                    QStringLiteral("(anos):"), "EDT2", 50, 5);
    EDT2->setText(QStringLiteral("70"));
    setHint(EDT2, QStringLiteral("Digite a Vida útil provável do Imóvel Avaliando"));
    label(GroupBox1, QStringLiteral("Label41"), {10, 80},
          QStringLiteral("Para o estado da construção, selecione uma das opções:"), Font::arial(11).bold().underline(),
          Colors::blue);

    states.resize(StateCount);
    // A radio's position comes from its index, not from the loop order: index 3 is created second
    // but sits at 102 + 3·22 = 168. Storing it at states[i] keeps the vector top to bottom.
    for (int i : TabOrder)
        states[i] = radio(GroupBox1, QStringLiteral("RB%1").arg(i + 1),
                          {14, StatesTop + i * StateStep, GroupBox1->width() - 24, 20},
                          QString::fromUtf8(Depreciation::RossHeideckeStateTable[i].caption), font());
    // A click on a state, like a change of either age, empties the result.
    for (QRadioButton* r : states)
        group_->addInput(r);
    // A state is checked from the start, so a calculation normally has one.
    states.front()->setChecked(true);

    // Placed below the last radio: 102 + 8·22 + 16 = 294 when there are eight states.
    EDT4 = resultRow(GroupBox1, "Label48", QStringLiteral("Depreciação (Fa) em relação à benfeitoria nova"), 21,
                     QStringLiteral("(%):"), "EDT4", StatesTop + StateCount * StateStep + 16, ResultMask::ThreeDecimals);
    BTN01 = calculateBar("BTN01");

    onClick(BTN01, this, &TFormRoss::BTN01Click);
    onClick(ToolButton2, this, &TFormRoss::BTN02Click);
}

void TFormRoss::BTN01Click()
{
    // Spaces alone count as empty; the real age is checked before the useful life.
    if (EDT1->text().trimmed().isEmpty())
        fail(EDT1, Required);
    if (EDT2->text().trimmed().isEmpty())
        fail(EDT2, Required);
    const double ia = Calc::StrToFloat(EDT1->text());
    const double na = Calc::StrToFloat(EDT2->text());
    // The radios share GroupBox1, so at most one is checked; −1 reaches the calculation only if
    // none is.
    int state = -1;
    for (int i = 0; i < StateCount; ++i)
        if (states[i]->isChecked())
            state = i;
    group_->show(Depreciation::RossHeideckeCalculation(ia, na, state));
}

void TFormRoss::BTN02Click()
{
    group_->clearAll();
    // clearAll empties the fields but leaves the radios alone, so the first state is restored
    // here.
    states.front()->setChecked(true);
    EDT1->setFocus(Qt::OtherFocusReason);
}

void TFormRoss::FormClose()
{
    group_->clearResults();
}

void OpenFormRoss()
{
    platform::createShowFree(FormRoss);
}
