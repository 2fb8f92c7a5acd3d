// What a cost form does: its key filters, the reactions that move the focus, the depreciation switch, activation, the menus and tool bar, clearing and "Calcular".
#include "cost/CostMethodForm.h"

#include "common/PrintDialogSupport.h"
#include "cost/CostResultPage.h"
#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/KeyFilters.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>

using namespace platform;

namespace {

// Unchecks a radio of an exclusive group.
void uncheck(QRadioButton* radio)
{
    // The signal blocker keeps the uncheck from running the radio's selection handler (for RX,
    // RX1Click, which moves the focus). Auto-exclusivity is dropped for a moment because Qt will
    // not turn off a checked exclusive radio directly, then it is restored so the group stays
    // exclusive.
    const QSignalBlocker quiet(radio);
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
}

} // namespace

// Passes the change on to stored_, the same object that FormClose notifies of closing.
void CostMethodForm::storedWorkChanged()
{
    stored_->changed();
}

// ===== KEY FILTERS AND CONNECTIONS

void CostMethodForm::installKeyFilters()
{
    // Every field holding a number gets the numeric key filter, including each area row's area and
    // CUB and each cost row's value; the identification, finish and item columns are left
    // unfiltered.
    std::vector<QLineEdit*> numeric{LandInput, E1B, E1, E4, E3, E2, E4A, E4B, E4C, E7, E8, MaskEdit1, MaskEdit2};
    for (const AreaRow& row : Areas)
        numeric.insert(numeric.end(), {row.area, row.cub});
    for (const CostRow& row : Costs)
        numeric.push_back(row.value);
    for (QLineEdit* e : numeric)
        installNumericKeyFilter(e);

    // Enter moves the focus on from these fields, combos and count radios. Ed2 to Ed7 are looked
    // up by name inside Panel2 and skipped when absent, so the rest still get the filter.
    std::vector<QWidget*> advancing{Ed1, CBox2, E5, CBox4, EDT1, EDT2};
    for (const char* name : {"Ed2", "Ed3", "Ed4", "Ed5", "Ed6", "Ed7"})
        if (QWidget* w = Panel2->findChild<QWidget*>(QString::fromLatin1(name)))
            advancing.push_back(w);
    for (const AreaRow& row : Areas)
        advancing.insert(advancing.end(), {row.identification, row.finish});
    for (const CostRow& row : Costs)
        advancing.push_back(row.item);
    advancing.insert(advancing.end(), AreaCountRadios.begin(), AreaCountRadios.end());
    advancing.insert(advancing.end(), CostCountRadios.begin(), CostCountRadios.end());
    advancing.insert(advancing.end(), HiddenLines.begin(), HiddenLines.end());
    for (QWidget* w : advancing)
        installEnterKeyAdvance(w);

    installListOnlyCombo(CBox1);
    installListOnlyCombo(CBox3);
    installTwoLineNote(RE1, 3);
}

void CostMethodForm::connectHandlers()
{
    // The combo reactions only move the focus. The two depreciation radios switch which group is
    // enabled, and all nine repair-state radios share RX1Click.
    onChange(CBox1, this, &CostMethodForm::CBox1Change);
    onChange(CBox3, this, &CostMethodForm::CBox3Change);
    onSelect(CBox2, this, &CostMethodForm::CBox2Select);
    onSelected(RB1D, this, &CostMethodForm::RB1DClick);
    onSelected(RB2D, this, &CostMethodForm::RB2DClick);
    for (QRadioButton* r : RX)
        onSelected(r, this, &CostMethodForm::RX1Click);
    onExit(E4C, this, &CostMethodForm::E4CExit);

    onClick(BtnCalcular, this, &CostMethodForm::BtnCalcularClick);
}

// ===== SHOWING, ACTIVATION, CLOSING

void CostMethodForm::FormShow()
{
    // The land inputs a form hides hold "0" from the start (each activation writes it again).
    if (d_.landHidden) {
        LandInput->setText(QStringLiteral("0"));
        E1B->setText(QStringLiteral("0"));
    }
    // When the descriptor asks for it, the area and cost row counts are set to the descriptor's
    // counts each time the form is shown.
    if (d_.countsChosenOnShow) {
        areaCount_->choose(d_.areaCount);
        costCount_->choose(d_.costCount);
    }
    Ed1->setFocus(Qt::OtherFocusReason);
}

void CostMethodForm::FormActivate()
{
    // For land-hidden forms, activation writes "0" again and hides both land inputs, so the
    // calculation reads zero land and land financing from them.
    Ed1->setFocus(Qt::OtherFocusReason);
    slideHeadingIn();
    if (d_.landHidden) {
        LandInput->setText(QStringLiteral("0"));
        E1B->setText(QStringLiteral("0"));
        LandInput->hide();
        E1B->hide();
    }
}

void CostMethodForm::FormClose()
{
    stored_->closing();
}

// ===== REACTIONS

void CostMethodForm::CBox1Change()
{
    // The focus goes to the control the descriptor names in stateFocus; if control() finds none,
    // the focus stays where it is.
    if (QWidget* w = control(d_.stateFocus))
        w->setFocus(Qt::OtherFocusReason);
}

void CostMethodForm::CBox3Change()
{
    CBox2->setFocus(Qt::OtherFocusReason);
}

void CostMethodForm::CBox2Select()
{
    if (QWidget* w = Panel2->findChild<QWidget*>(QStringLiteral("Ed2")))
        w->setFocus(Qt::OtherFocusReason);
}

void CostMethodForm::RB1DClick()
{
    // Straight line: the Ross-Heidecke group is disabled and emptied, with the repair radios
    // unchecked and the real age and life cleared, so inputs() picks up no leftover values from
    // the other method.
    GB1->setEnabled(true);
    for (QRadioButton* r : RX)
        uncheck(r);
    EDT1->clear();
    EDT2->clear();
    Gb2->setEnabled(false);
    E4A->setFocus(Qt::OtherFocusReason);
}

void CostMethodForm::RB2DClick()
{
    // Ross-Heidecke mirrors RB1DClick: apparent age, useful life and residual are cleared and GB1
    // is disabled.
    GB1->setEnabled(false);
    E4A->clear();
    E4B->clear();
    E4C->clear();
    Gb2->setEnabled(true);
    EDT1->setFocus(Qt::OtherFocusReason);
}

void CostMethodForm::RX1Click()
{
    // Picking a repair state ends the depreciation block, so the focus jumps to E5 in the
    // predominant area, as leaving E4C does.
    E5->setFocus(Qt::OtherFocusReason);
}

void CostMethodForm::E4CExit()
{
    E5->setFocus(Qt::OtherFocusReason);
}

// ===== MENUS AND TOOL BAR

// ===== CLEARING

void CostMethodForm::Limpar()
{
    std::vector<QWidget*> emptied{Ed1, CBox3, CBox2, CBox1, MaskEdit1, E1, E2, E3, E4, E4A, E4B, E4C,
                                  E5, E7, E8, MaskEdit2, CBox4, EDT1, EDT2};
    for (const char* name : {"Ed2", "Ed3", "Ed4", "Ed5", "Ed6", "Ed7"})
        if (QWidget* w = Panel2->findChild<QWidget*>(QString::fromLatin1(name)))
            emptied.push_back(w);
    // Land inputs are emptied only when the form shows them, so land-hidden forms keep the "0"
    // written on show and activation.
    if (!d_.landHidden)
        emptied.insert(emptied.end(), {LandInput, E1B});
    emptied.insert(emptied.end(), HiddenLines.begin(), HiddenLines.end());
    for (QWidget* w : emptied)
        emptyInput(w);
    // The result page's factor is cleared only when the descriptor asks for it and its page getter
    // returns a page.
    if (d_.clearingEmptiesFactor && d_.page)
        if (CostResultPage* page = d_.page())
            page->factorBox()->clear();
    for (QRadioButton* r : RX)
        uncheck(r);
    {
        // RB1D is checked with its signals blocked, so RB1DClick does not run and move the focus
        // to E4A; the enabled states it would set are applied by hand below.
        const QSignalBlocker quiet(RB1D);
        RB1D->setChecked(true);
    }
    Gb2->setEnabled(false);
    GB1->setEnabled(true);
    RE1->clear();
    areaCount_->run(0);
    costCount_->run(0);
    Ed1->setFocus(Qt::OtherFocusReason);
}

// ===== CALCULATION

CubCost::CostInputs CostMethodForm::inputs() const
{
    using CubCost::Field;
    // The object name travels with the text, so a CostCheck can name the failing control, which
    // BtnCalcularClick finds again with control().
    const auto field = [](const QWidget* w) {
        if (auto* e = qobject_cast<const QLineEdit*>(w))
            return Field{w->objectName(), e->text()};
        // Widgets that are not line edits are read as combo boxes, by their current text.
        return Field{w->objectName(), static_cast<const QComboBox*>(w)->currentText()};
    };
    CubCost::CostInputs in;
    in.grade = field(CBox3);
    in.reportType = field(CBox2);
    in.federalState = field(CBox1);
    in.land = field(LandInput);
    in.landFinancing = field(E1B);
    in.period = field(E1);
    in.administration = field(E4);
    in.financing = field(E3);
    in.profit = field(E2);
    in.cubSource = field(E5);
    in.cubDate = {MaskEdit2->objectName(), typedDate(MaskEdit2)};
    in.finish = field(CBox4);
    in.area = field(E7);
    in.cub = field(E8);
    // Only RB2D decides the method; any other state counts as straight line.
    in.method = RB2D->isChecked() ? CubCost::DepreciationMethod::RossHeidecke : CubCost::DepreciationMethod::StraightLine;
    in.apparentAge = field(E4A);
    in.usefulLife = field(E4B);
    in.residual = field(E4C);
    in.realAge = field(EDT1);
    in.realLife = field(EDT2);
    // repairState becomes the index of the checked RX radio, e.g. the third radio checked gives 2;
    // with none checked it keeps its value from CostInputs.
    for (int i = 0; i < 9; ++i)
        if (RX[i]->isChecked())
            in.repairState = i;
    // A negative count from the selector reaches the calculation as 0. All nine area rows and all
    // eighteen cost rows are copied whatever the counts; the counts are passed beside them.
    in.areaCount = std::max(0, areaCount_->count());
    for (int i = 0; i < 9; ++i)
        in.areas[i] = {field(Areas[i].identification), field(Areas[i].finish), field(Areas[i].area),
                       field(Areas[i].cub)};
    in.costCount = std::max(0, costCount_->count());
    for (int j = 0; j < 18; ++j)
        in.costs[j] = {field(Costs[j].item), field(Costs[j].value)};
    return in;
}

void CostMethodForm::BtnCalcularClick()
{
    const CubCost::CostOutcome outcome = CubCost::CubCostCalculation(inputs(), d_.variant);
    if (const auto* check = std::get_if<CubCost::CostCheck>(&outcome)) {
        // A check with no control name is thrown as Calc::ConversionError; one with a name goes to
        // fail() on that control.
        if (check->control.isEmpty())
            throw Calc::ConversionError(check->message);
        fail(control(check->control), check->message);
    }
    // The ResultadoBenf is copied into the descriptor's result slot when it has one, and only then
    // is the page shown for this form.
    if (d_.result)
        *d_.result = std::get<CubCost::ResultadoBenf>(outcome);
    if (d_.page)
        if (CostResultPage* page = d_.page())
            page->showFor(this);
}
