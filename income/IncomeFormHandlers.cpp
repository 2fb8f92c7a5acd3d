// The handlers of an income form: key rules and connections, the calculation, the changes that
// empty a result or set "Gravar", the cases of the special businesses, showing, activation and
// closing, and the tool bar.
#include "income/IncomeForm.h"

#include "calc/Numbers.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/KeyFilters.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>

using namespace platform;

namespace {

// ChooseMessage is used for the two combos (report type and state), and RequiredMessage for an
// empty numeric input.
const QString ChooseMessage = QStringLiteral("Campo de preenchimento obrigatório\rSelecione uma das opções");
const QString RequiredMessage = QStringLiteral("Campo de preenchimento obrigatório");

// Index -1 leaves no item selected. An editable combo still shows text in its edit line, so that
// text is emptied as well.
void clearCombo(QComboBox* combo)
{
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->setEditText(QString());
}

} // namespace

// ===== KEY RULES AND CONNECTIONS

void IncomeForm::connectHandlers()
{
    // The Enter key rule is installed on all eight identification line edits, including the date,
    // and on the report type combo.
    const std::vector<QLineEdit*> identification{Ed1, MaskEdit1, Ed2, Ed3, Ed4, Ed5, Ed6, Ed7};
    for (QLineEdit* e : identification)
        installEnterKeyAdvance(e);
    installEnterKeyAdvance(CBox2);
    if (d_.stateListOnly)
        installListOnlyCombo(CBox1);

    for (int k = 0; k < static_cast<int>(Calculations.size()); ++k) {
        IncomeCalculationControls& c = Calculations[k];
        for (QLineEdit* e : c.inputs) {
            installNumericKeyFilter(e);
            // Each lambda captures k by value, so an edit reports its own calculation. InputChange
            // then empties that calculation's result and words, so a result is not left beside
            // changed inputs.
            onSignal(e, &QLineEdit::textChanged, this, [this, k] { InputChange(k); });
        }
        if (d_.resultMovesOnEnter)
            installNumericKeyFilter(c.result);
        // Only calculations whose descriptor names a print button have c.print set, so the
        // connection is skipped when it is null.
        onSignal(c.calculate, &QPushButton::clicked, this, [this, k] { BtnCalcularClick(k); });
        if (c.print)
            onClick(c.print, this, &IncomeForm::TbImprimirClick);
    }
    if (CBox4) {
        installListOnlyCombo(CBox4);
        // A choice from the list runs the case change even when it is the case already shown.
        onChange(CBox4, this, &IncomeForm::CBox4Change);
        onSelect(CBox4, this, &IncomeForm::CBox4Change);
    }
}

// ===== THE CALCULATION

void IncomeForm::BtnCalcularClick(int calculation)
{
    // The checks follow the order on screen: report type (CBox2), then state (CBox1), then the
    // case's inputs from top to bottom.
    const IncomeCalculation& calc = d_.calculations[calculation];
    const IncomeCalculationControls& c = Calculations[calculation];
    if (CBox2->currentText().isEmpty())
        fail(CBox2, ChooseMessage);
    if (CBox1->currentText().isEmpty())
        fail(CBox1, ChooseMessage);
    for (QLineEdit* e : c.inputs)
        if (e->text().isEmpty())
            fail(e, RequiredMessage);
    std::vector<double> values;
    for (size_t i = 0; i < c.inputs.size(); ++i) {
        const QString text = c.inputs[i]->text();
        // values[i] matches calc.inputs[i]. Inputs declared as whole numbers go through StrToInt
        // and all others through StrToFloat.
        values.push_back(calc.inputs[i].wholeNumber ? Calc::StrToInt(text) : Calc::StrToFloat(text));
    }
    const Calc::Outcome outcome = Income::Evaluate(calc.formula, values);
    // A refusal carries the index of the input to focus together with its message.
    if (outcome.refused())
        fail(c.inputs[outcome.focusInput], outcome.refusal);
    // Only the first value of the outcome is shown; at(0) throws if the outcome has no values.
    writeResult(c, outcome.values.at(0), calc.messageName);
}

void IncomeForm::writeResult(const IncomeCalculationControls& c, double value, const char* messageName)
{
    // The general text is written first, so a refused value is still shown unformatted when the
    // error comes. On acceptance, the words are written and then the formatted text replaces the
    // general text.
    const Income::ResultDisplay shown = Income::IncomeResultDisplay(value, QString::fromUtf8(messageName));
    c.result->setText(shown.generalText);
    if (!shown.accepted())
        fail(nullptr, shown.error);
    c.words->setPlainText(shown.words);
    c.result->setText(shown.formattedText);
}

// ===== CHANGES

void IncomeForm::InputChange(int calculation)
{
    // Only the result and its words are emptied; the inputs and notes stay.
    Calculations[calculation].result->clear();
    Calculations[calculation].words->clear();
}

void IncomeForm::CBox4Change()
{
    const int chosen = CBox4->currentIndex();
    // An index of -1 (nothing chosen) or past the last panel leaves the form unchanged.
    if (chosen >= 0 && chosen < static_cast<int>(Calculations.size())) {
        // The identification the user typed stays: only the case panels are emptied.
        for (int k = 0; k < static_cast<int>(Calculations.size()); ++k)
            clearCalculation(k);
        showCase(chosen);
        // front() requires the chosen case to have at least one input.
        Calculations[chosen].inputs.front()->setFocus(Qt::OtherFocusReason);
    }
}

void IncomeForm::showCase(int index)
{
    case_ = index;
    for (int k = 0; k < static_cast<int>(Calculations.size()); ++k)
        Calculations[k].panel->setVisible(k == index);
    // All case panels take the first panel's position, so the chosen one is moved there before the
    // scroll range is recomputed for it.
    Calculations[index].panel->move(Calculations.front().panel->pos());
    updateScrollRange();
}

void IncomeForm::clearCalculation(int calculation)
{
    IncomeCalculationControls& c = Calculations[calculation];
    for (QLineEdit* e : c.inputs)
        e->clear();
    c.result->clear();
    c.words->clear();
    // Unlike InputChange, this also empties the notes.
    c.notes->clear();
}

// ===== SHOWING, ACTIVATION, CLOSING

void IncomeForm::FormShow()
{
    if (CBox4) {
        // The blocker stops CBox4Change from running, so showing the form neither empties the
        // panels nor moves the focus.
        const QSignalBlocker quiet(CBox4);
        CBox4->setCurrentIndex(0);
    }
}

void IncomeForm::FormActivate()
{
    slideHeadingIn();
    Ed1->setFocus(Qt::OtherFocusReason);
}

void IncomeForm::FormClose()
{
    // Stored-work handling is told of the closing first, while the fields still hold the user's
    // values, and only then are they emptied.
    stored_->closing();
    Limpar();
}

void IncomeForm::Limpar()
{
    for (QLineEdit* e : {Ed1, Ed2, Ed3, Ed4, Ed5, Ed6, Ed7})
        e->clear();
    // When the descriptor keeps them, the date, state and report type survive "Novo" and closing.
    if (!d_.clearingKeepsDateTypeState) {
        MaskEdit1->clear();
        clearCombo(CBox1);
        clearCombo(CBox2);
    }
    for (int k = 0; k < static_cast<int>(Calculations.size()); ++k)
        clearCalculation(k);
    if (CBox4) {
        const QSignalBlocker quiet(CBox4);
        // CBox4Change is blocked here, so showCase(0) must be called directly to bring back the
        // first panel.
        CBox4->setCurrentIndex(0);
        showCase(0);
    }
    Ed1->setFocus(Qt::OtherFocusReason);
}

// ===== TOOL BAR AND MENU

void IncomeForm::TbImprimirClick()
{
    // Each form's descriptor supplies its own print dialog, which receives the page built from the
    // current record.
    d_.printDialog(report());
}
