// "Funções de Apoio" of the cost forms: two calculators an appraiser needs beside the cost
// method, the factor of the advantage of the finished thing (Vcf) and the commercialisation
// factor (Fc). Nothing is handed to the form that opened it.
#pragma once
#include "common/PageFrame.h"

class QToolButton;
class FactorCalculator;

class TFormRotinaBenf : public SupportCalculatorFrame {
    Q_OBJECT
public:
    TFormRotinaBenf();

    QToolButton* TbCalculadora; // "Calculadora"
    FactorCalculator* Vantage;           // Ed1, Ed2, Ed3 -> Ed4
    FactorCalculator* Commercialisation; // Ed5, Ed6 -> Ed7

    void FormActivate() override;
};

extern TFormRotinaBenf* FormRotinaBenf;

// Creates the calculators, shows them modally and frees them.
void OpenFormRotinaBenf();
