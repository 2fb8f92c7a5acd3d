// The concrete mix tool: a mix by volume into the mix by weight or the reverse,
// and the consumption per cubic metre and per bag of cement (arithmetic in
// calc/ConcreteMix.h).
#pragma once
#include "tools/SupportTool.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ResultGroup;

class TFormTraco : public SupportTool {
    Q_OBJECT
public:
    TFormTraco();

    QRadioButton *RBVP, *RBPV;
    QLineEdit *Edd1, *Edd2, *Edd3, *Edd4;
    QGroupBox *GroupBox3, *GroupBox4;
    QLineEdit *EdVolCim1, *EdVolAr1, *EdVolBrita1;
    QComboBox* CBox1;
    QLineEdit *EdPesoCim1, *EdPesoAr1, *EdPesoBrita1, *EdAC1;
    QLineEdit *EdPCim1, *EdPAreia1, *EdPBrita1, *EdPAC1, *Ed16, *Ed17, *Ed18, *Ed19;
    QLineEdit *Ed1, *Ed2, *Ed3, *Ed4, *Ed5, *Ed6, *Ed7, *Ed8;
    QPushButton *BtnCalcularTraco1, *LimparTraco1;

    void RBVPClick();
    void RBPVClick();
    void BtnCalcularTraco1Click();
    void LimparTraco1Click();
    void FormShow() override;

protected:
    void ToolActivate() override;

private:
    void clearBagCement();
    ResultGroup* results_;
};

extern TFormTraco* FormTraco;

void OpenFormTraco();
