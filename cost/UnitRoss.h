// "FATOR DE CONSERVAÇÃO" by Ross-Heidecke: the depreciation Fa, in per cent of the building when
// new, from its real age, its useful life and one of the first eight states of repair. Opened by
// the improvements cost lists; nothing passes either way.
#pragma once
#include "cost/DepreciationCalculatorForm.h"

#include <vector>

class QGroupBox;
class QRadioButton;

class TFormRoss : public DepreciationCalculatorForm {
    Q_OBJECT
public:
    TFormRoss();

    QGroupBox* GroupBox1;
    QLineEdit* EDT1; // Ia
    QLineEdit* EDT2; // Na
    std::vector<QRadioButton*> states; // RB1 .. RB8, top to bottom
    QLineEdit* EDT4; // Fa
    QPushButton* BTN01;

    void BTN01Click();
    void BTN02Click();
    void FormClose() override;
};

extern TFormRoss* FormRoss;

// Creates the calculator, shows it modally and frees it.
void OpenFormRoss();
