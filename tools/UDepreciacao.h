// "Depreciação": the conservation factor of a building against a new one by three methods, one
// page each: the straight line, Ross-Heidecke and Kuentzle (calc/ConservationFactor.h). A
// support tool opened by the support menu; nothing passes either way, and leaving a page empties
// it.
#pragma once
#include "tools/SupportTool.h"

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ResultGroup;
namespace platform {
class PageControl;
}

class TFormDepreciacao : public SupportTool {
    Q_OBJECT
public:
    TFormDepreciacao();

    platform::PageControl* PageControl1;
    QWidget* TabSheet1; // "Método da Linha Reta"
    QWidget* TabSheet3; // "Método de Ross - Heidecke"
    QWidget* TabSheet2; // "Método de Kuentzle"

    // The straight line.
    QLineEdit* Ed7;  // ia
    QLineEdit* Ed9;  // n
    QLineEdit* Ed10; // r
    QLineEdit* Ed11; // d
    QPushButton* BtnCalcular2;
    QPushButton* BtnLimpar2;
    QPushButton* BtnSair2;

    // Kuentzle.
    QLineEdit* E1;
    QLineEdit* E2;
    QLineEdit* E3;
    QLineEdit* E4;
    QPushButton* CalcularK;
    QPushButton* LimparK;
    QPushButton* SairK;

    // Ross-Heidecke.
    QLineEdit* EDT1; // Ia
    QLineEdit* EDT2; // Na
    QLineEdit* EDT3; // K
    QLineEdit* EDT4; // Fa
    std::array<QRadioButton*, 8> RB{}; // RB1 to RB8, the states
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;

    void BtnCalcular2Click();
    void CalcularKClick();
    void Button1Click();
    void BtnLimpar2Click();
    void LimparKClick();
    void Button2Click();

    void TabSheet1Show();
    void TabSheet3Show();
    void TabSheet1Exit();
    void TabSheet3Exit();
    void TabSheet2Exit();
    void PageControl1Exit();

protected:
    void FormClose() override;

private:
    void buildAgePage(QWidget* page, const char* panelName, const QString& subtitle,
                      const std::array<const char*, 7>& names, QLineEdit** edits, QPushButton** buttons,
                      ResultGroup*& group);
    void buildRossPage();

    ResultGroup* straightLine_ = nullptr;
    ResultGroup* kuentzle_ = nullptr;
    ResultGroup* ross_ = nullptr;
};

extern TFormDepreciacao* FormDepreciacao;

// Creates the tool, shows it modally and frees it.
void OpenFormDepreciacao();
