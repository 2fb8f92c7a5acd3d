// "Funções de Apoio" of the rural comparisons: the land-use capability and situation factor,
// the area factor in hectares and four calculators shared with the urban form, with the two
// reference texts of the land-use factor below them.
#pragma once
#include "common/CalculatorPanels.h"
#include "common/PageFrame.h"

#include <vector>

class QPlainTextEdit;
class QToolButton;

// "FATOR DE CAPACIDADE DE USO E SITUAÇÃO (CIRCULAÇÃO)": class and situation of the subject and
// of the sample; Fcs = FAcs / FPcs.
class LandUseCalculator : public CalculatorPanel {
    Q_OBJECT
public:
    LandUseCalculator(QWidget* parent, const QString& name, int width);

    std::vector<QRadioButton*> subjectClass;     // RA1 .. RA8
    std::vector<QRadioButton*> subjectSituation; // RA9 .. RA14
    std::vector<QRadioButton*> sampleClass;      // RP1 .. RP8
    std::vector<QRadioButton*> sampleSituation;  // RP9 .. RP14
    QLineEdit* Ed1; // FAcs
    QLineEdit* ED2; // FPcs
    QLineEdit* ED3; // Fcs

    // A choice for the subject empties its coefficient and the factor; one for the sample, its own.
    void RA1Click();
    void RP1Click();
    // A coefficient that changes empties the factor.
    void Ed1Change();

protected:
    void compute() override;
    void resetChoices() override;
};

class TFormRotinaR : public SupportCalculatorFrame {
    Q_OBJECT
public:
    TFormRotinaR();

    QToolButton* ToolButton2; // "Calculadora"

    EquivalentAreaCalculator* Panel21;
    FactorCalculator* Panel6;  // time update
    FactorCalculator* Panel7;  // area factor in hectares
    FactorCalculator* Panel23; // forced sale
    SalubrityCalculator* Panel27;
    LandUseCalculator* Panel4;
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;

    void FormActivate() override;
    void FormClose() override;
};
