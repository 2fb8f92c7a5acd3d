// "B.D.I.": the rate of indirect costs and profit ("Bonificação e Despesas Indiretas") added to a
// direct building cost, from eight or nine percentages, with the profit charged on the direct
// cost or on the selling price (calc/Bdi.h). The formula of the chosen option stands under the
// result. A support tool opened by the support menu; nothing passes either way.
#pragma once
#include "tools/SupportTool.h"

class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ResultGroup;

class TFormBDI : public SupportTool {
    Q_OBJECT
public:
    TFormBDI();

    QFrame* PanelBDI;
    QLineEdit* EdAdmO;
    QLineEdit* EdAdmC;
    QLineEdit* EdRisco;
    QLineEdit* EdSeguro;
    QLineEdit* EdGarantia;
    QLineEdit* EdFinanceiro;
    QLineEdit* EdTributo;
    QLineEdit* EdLucro;
    QLineEdit* EdVenda;
    QWidget* Label12; // row 9's caption, shown with EdVenda
    QLineEdit* EdBdi;
    QWidget* Label10; // the formula with the profit on the direct cost
    QWidget* Label11; // the formula with the profit on the selling price
    QGroupBox* GroupBox1;
    QRadioButton* Rb1;
    QRadioButton* Rb2;
    QPushButton* BtnCalcularBDI;
    QPushButton* BtnLimparBDI;
    QPushButton* BtnSairBDI;

    void BtnCalcularBDIClick();
    void BtnLimparBDIClick();
    void Rb1Click();
    void Rb2Click();

protected:
    // Every time the tool comes back to the front: the first option again, focus on it.
    void ToolActivate() override;
    void FormClose() override;

private:
    ResultGroup* group_;
};

extern TFormBDI* FormBDI;

// Creates the tool, shows it modally and frees it.
void OpenFormBDI();
