// "Fração Ideal": the ideal land fraction of one unit of a condominium building, as a decimal
// and in per cent, from three equivalent construction areas (calc/IdealFraction.h). A support
// tool opened by the support menu; nothing passes either way.
#pragma once
#include "tools/SupportTool.h"

class QFrame;
class QLineEdit;
class QPushButton;
class ResultGroup;

class TFormFideal : public SupportTool {
    Q_OBJECT
public:
    TFormFideal();

    QFrame* Panel1;
    QLineEdit* EdApu;
    QLineEdit* EdApt;
    QLineEdit* EdAte;
    QLineEdit* EdFid;
    QLineEdit* EdFip;
    QPushButton* BtnFideal;
    QPushButton* BtnLimparFideal;
    QPushButton* BtnSairFideal;

    void BtnFidealClick();
    void BtnLimparFidealClick();

protected:
    void ToolActivate() override;
    void FormClose() override;

private:
    ResultGroup* group_;
};

extern TFormFideal* FormFideal;

// Creates the tool, shows it modally and frees it.
void OpenFormFideal();
