// "Funções de Apoio" of the urban comparisons: fourteen stand-alone calculators of
// homogenisation factors on one scrolling form. Nothing is handed to the form that opened it.
#pragma once
#include "common/PageFrame.h"

#include <vector>

class QToolButton;
class CalculatorPanel;
class EquivalentAreaCalculator;
class FactorCalculator;
class RossHeideckeCalculator;
class SalubrityCalculator;
class SlopeCalculator;

class TFormRotina : public SupportCalculatorFrame {
    Q_OBJECT
public:
    TFormRotina();

    QToolButton* ToolButton2; // "Calculadora"

    // The calculators, top to bottom.
    EquivalentAreaCalculator* EquivalentArea;
    FactorCalculator* ForcedSale;
    SalubrityCalculator* Salubrity;
    SlopeCalculator* Slope;
    FactorCalculator* Zoning;
    FactorCalculator* Area;
    FactorCalculator* Frontage;
    FactorCalculator* Depth;
    FactorCalculator* Topography;
    FactorCalculator* Location;
    FactorCalculator* Finish;
    FactorCalculator* TimeUpdate;
    FactorCalculator* StraightLine;
    RossHeideckeCalculator* RossHeidecke;

    std::vector<CalculatorPanel*> calculators() const;

    void FormActivate() override;
    void FormClose() override;
};
