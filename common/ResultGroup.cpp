/*
 * Ties input widgets to result edits. Each input added has its change signal connected to
 * clearResults. show() writes a calculation's values into the results in the order they were
 * added, each with its own mask. inputs_ also serves as the default map from a refusal's
 * focusInput to the control that gets the focus.
 */
#include "common/ResultGroup.h"

#include "calc/Numbers.h"
#include "platform/Errors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

using namespace platform;

ResultGroup::ResultGroup(QObject* parent) : QObject(parent) {}

QLineEdit* ResultGroup::addInput(QLineEdit* edit)
{
    connect(edit, &QLineEdit::textChanged, this, &ResultGroup::clearResults);
    inputs_.push_back(edit);
    return edit;
}

QComboBox* ResultGroup::addInput(QComboBox* combo)
{
    connect(combo, &QComboBox::currentTextChanged, this, &ResultGroup::clearResults);
    inputs_.push_back(combo);
    return combo;
}

QRadioButton* ResultGroup::addInput(QRadioButton* radio)
{
    // An exclusive radio group sends toggled both to the button turned off and to the one turned
    // on; reacting to on alone clears the results once per change.
    connect(radio, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            clearResults();
    });
    inputs_.push_back(radio);
    return radio;
}

QLineEdit* ResultGroup::addResult(QLineEdit* edit, const QString& mask)
{
    results_.push_back(edit);
    masks_.push_back(mask);
    return edit;
}

QWidget* ResultGroup::focusTarget(int index) const
{
    if (focusTarget_)
        return focusTarget_(index);
    // Without a custom target, an index out of range, such as -1, gives no control.
    return index >= 0 && index < static_cast<int>(inputs_.size()) ? inputs_[index] : nullptr;
}

QString ResultGroup::noResultMessage()
{
    return QStringLiteral("Atenção !!!! \rEstes valores não têm resultado: "
                          "divisão por zero ou valor fora do domínio do cálculo.");
}

void ResultGroup::show(const Calc::Outcome& outcome)
{
    // The refusal is checked first, then every value, all before any result is written.
    if (outcome.refused())
        fail(focusTarget(outcome.focusInput), outcome.refusal);
    for (double value : outcome.values)
        if (!std::isfinite(value))
            fail(nullptr, noResultMessage());
    // Writes min(results, values) entries: with three results and two values, the third result
    // edit is left as it was.
    for (std::size_t i = 0; i < results_.size() && i < outcome.values.size(); ++i)
        results_[i]->setText(Calc::FormatFloat(masks_[i], outcome.values[i]));
}

void ResultGroup::clearResults()
{
    for (QLineEdit* e : results_)
        e->clear();
}

void ResultGroup::clearAll()
{
    for (QWidget* input : inputs_) {
        if (auto* e = qobject_cast<QLineEdit*>(input))
            e->clear();
        else if (auto* c = qobject_cast<QComboBox*>(input)) {
            c->setCurrentIndex(-1);
            // clearEditText also empties the text typed into an editable combo.
            if (c->isEditable())
                c->clearEditText();
        }
    }
    // Called outright because an edit that is already empty sends no textChanged, so the signals
    // alone would not always empty the results.
    clearResults();
}
