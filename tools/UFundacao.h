// The foundation tool: a caisson with a circular bell, a caisson with a
// false-ellipse base and an isolated footing, one page each (arithmetic in
// calc/Foundations.h).
#pragma once
#include "tools/SupportTool.h"

#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;
class ResultGroup;
namespace platform {
class PageControl;
}

class TFormFundacao : public SupportTool {
    Q_OBJECT
public:
    TFormFundacao();

    platform::PageControl* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3;
    // Circular caisson.
    QLineEdit *Ed2, *Ed3, *Ed4, *Ed5, *Ed6, *Ed7, *Ed8, *Ed9;
    QComboBox* CBox1;
    QPushButton *BtnCalcularTCirc, *LimparTCirc;
    // False-ellipse caisson.
    QLineEdit *Edd2, *Edd3, *Edd4, *Edd5, *Edd6, *Edd7, *Edd8, *Edd9, *Edd10, *Edit3;
    QComboBox* CBox2;
    QPushButton *BtnCalcularTSElipse, *LimparTSElipse;
    // Isolated footing.
    QLineEdit *EdS2, *EDS1, *EdS4, *EdS5, *EdS6, *EdS7, *EdS12, *EdS8, *EdS9, *EdS10, *EdS11;
    QComboBox* CBox3;
    QPushButton *BtnCalcularSIsolada, *LimparSIsolada;

    void BtnCalcularTCircClick();
    void BtnCalcularTSElipseClick();
    void BtnCalcularSIsoladaClick();
    void LimparTCircClick();
    void LimparTSElipseClick();
    void LimparSIsoladaClick();
    void FormClose() override;

private:
    ResultGroup *circular_, *ellipse_, *footing_;
};

extern TFormFundacao* FormFundacao;

void OpenFormFundacao();
