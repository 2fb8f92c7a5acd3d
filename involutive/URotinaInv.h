// "Funções de Apoio" of the involutive method: the equivalent area on the left, the update
// factor of past cash transactions at the top right and the area factor in hectares below it.
// Nothing is handed to the form that opened it.
#pragma once
#include "platform/Form.h"

class QAction;
class QToolBar;
class QToolButton;
class CalculatorPanel;
class EquivalentAreaCalculator;
class FactorCalculator;

class TFormRotinaInv : public platform::Form {
    Q_OBJECT
public:
    TFormRotinaInv();

    QAction* MduloSuporte1;
    QAction* Bibliografia1;
    QToolBar* ToolBar1;
    QToolButton* ToolButton2;

    EquivalentAreaCalculator* EquivalentArea;
    FactorCalculator* TimeUpdate;
    FactorCalculator* AreaFactor;

    void ToolButton2Click();
    void MduloSuporte1Click();
    void Bibliografia1Click();
};
