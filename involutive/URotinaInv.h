// "Funções de Apoio" of the involutive method: the equivalent area on the left, the update
// factor of past cash transactions at the top right and the area factor in hectares below it.
// Nothing is handed to the form that opened it.
#pragma once
#include "common/PageFrame.h"

class QToolButton;
class CalculatorPanel;
class EquivalentAreaCalculator;
class FactorCalculator;

class TFormRotinaInv : public SupportCalculatorFrame {
    Q_OBJECT
public:
    TFormRotinaInv();

    QToolButton* ToolButton2; // "Calculadora"

    EquivalentAreaCalculator* EquivalentArea;
    FactorCalculator* TimeUpdate;
    FactorCalculator* AreaFactor;
};
