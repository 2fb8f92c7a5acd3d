// "Cálculos Financeiros": nine small calculators on one scrolling sheet (simple and compound
// interest, four rate conversions, the present and accumulated values of equal instalments and
// the accumulated value of a gradient series), each a panel of its own with its inputs, its
// result, "Calcular" and "Limpar" (calc/FinancialMath.h). The three series panels also show a
// worked example. A support tool opened by the support menu; nothing passes either way.
#pragma once
#include "tools/SupportTool.h"

#include <vector>

class QFrame;
class QLineEdit;
class QPushButton;
class ResultGroup;

class TFormFinanceiro : public SupportTool {
    Q_OBJECT
public:
    TFormFinanceiro();

    // A calculator: its panel, inputs in order, result and buttons.
    struct Calculator {
        QFrame* panel;
        std::vector<QLineEdit*> inputs;
        QLineEdit* result;
        QPushButton* calcular;
        QPushButton* limpar;
        ResultGroup* group;
    };
    // In the order of the sheet's tab order: Panel2 to Panel7, Panel14, Panel18, Panel16.
    const std::vector<Calculator>& calculators() const { return calculators_; }

    QLineEdit* Ed1;

    // "Calcular" of a calculator: every input filled (in order), read, then the result.
    void Calcular(std::size_t calculator);
    // "Limpar" of a calculator: its inputs, then its result; the focus stays where it is.
    void Limpar(std::size_t calculator);

protected:
    void ToolActivate() override;
    void FormClose() override;

private:
    std::vector<Calculator> calculators_;
};

extern TFormFinanceiro* FormFinanceiro;

// Creates the tool, shows it modally and frees it.
void OpenFormFinanceiro();
