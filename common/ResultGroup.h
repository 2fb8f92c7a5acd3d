// A group of inputs and the results computed from them, as the calculators of the program and
// the support tools have them: a change of any input (typing, choosing an item, selecting a
// radio button; by the user or the program) empties the group's results, so that results on
// screen always belong to the inputs beside them. "Calcular" hands the group the outcome of its
// calculation, which writes every result with its mask or stops with the outcome's refusal.
//
//     group = new ResultGroup(this);
//     group->addInput(EdApu);
//     group->addResult(EdFid, ResultMask::FiveDecimals);
//     ...
//     group->show(IdealFraction::compute(apu, apt, ate)); // in BtnFidealClick
#pragma once
#include "calc/Calculation.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

class ResultGroup : public QObject {
    Q_OBJECT
public:
    explicit ResultGroup(QObject* parent);

    // Inputs, in the calculation's order: a change empties the results.
    QLineEdit* addInput(QLineEdit* edit);
    QComboBox* addInput(QComboBox* combo);
    // A radio button changes the inputs when it becomes selected.
    QRadioButton* addInput(QRadioButton* radio);
    // A result edit and the mask its value is written with.
    QLineEdit* addResult(QLineEdit* edit, const QString& mask);

    const std::vector<QWidget*>& inputs() const { return inputs_; }
    const std::vector<QLineEdit*>& results() const { return results_; }

    // The control a refusal's focusInput names; by default the inputs in the order added.
    void setFocusTarget(std::function<QWidget*(int)> target) { focusTarget_ = std::move(target); }

    // Writes the outcome's values into the results, each with its mask. A refused outcome moves
    // the focus to its input and raises its message (platform::FieldCheckError); so does a value
    // that is infinite or not a number, which no result ever shows. Either way nothing is written.
    void show(const Calc::Outcome& outcome);
    // Empties the results.
    void clearResults();
    // Empties the input edits and the combos' choice, then the results. Radio buttons keep their
    // choice: which one a group starts from is its form's to say.
    void clearAll();

    // The message of a calculation that has no finite result.
    static QString noResultMessage();

private:
    QWidget* focusTarget(int index) const;

    std::vector<QWidget*> inputs_;
    std::vector<QLineEdit*> results_;
    std::vector<QString> masks_;
    std::function<QWidget*(int)> focusTarget_;
};
