// "FATOR DE CONSERVAÇÃO" by the straight line: the depreciation d, in per cent of the building
// when new, from its apparent age, its useful life and its residual value. Opened by the
// improvements cost lists; nothing passes either way.
#pragma once
#include "cost/DepreciationCalculatorForm.h"

class TFormLReta : public DepreciationCalculatorForm {
    Q_OBJECT
public:
    TFormLReta();

    QLineEdit* Ed7;  // ia
    QLineEdit* Ed9;  // n
    QLineEdit* Ed10; // r
    QLineEdit* Ed11; // d
    QPushButton* BtnCalcular2;

    void BtnCalcular2Click();
    void BtnLimpar2Click();
    void FormClose() override;
};

extern TFormLReta* FormLReta;

// Creates the calculator, shows it modally and frees it.
void OpenFormLReta();
