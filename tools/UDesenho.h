// TFormDesenho: the "Desenho Técnico" support tool. "Formatos" shows the A0 to A5 sheets with
// their margins; "Escalas" converts a drawing scale into another ("CONVERSÃO DE ESCALAS") and a
// real measure in metres into centimetres on paper ("CONVERSÃO PARA CENTÍMETROS"); the two
// folding pages show where the large sheets are folded. The arithmetic and the data are
// calc/DrawingScales.h.
#pragma once
#include "tools/SupportTool.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class ResultGroup;
namespace platform {
class PageControl;
}

class TFormDesenho : public SupportTool {
    Q_OBJECT
public:
    TFormDesenho();

    platform::PageControl* PageControl1 = nullptr;
    QWidget* TS1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QTableWidget* StgDes1 = nullptr;
    QComboBox* CBox1 = nullptr;
    QComboBox* CBox2 = nullptr;
    QComboBox* CBox3 = nullptr;
    QLineEdit* EdEscala = nullptr;
    QLineEdit* EdEscala1 = nullptr;
    QLineEdit* EdEscala2 = nullptr;
    QPushButton* BtnCalcular1 = nullptr;
    QPushButton* BtnCalcular2 = nullptr;
    QPushButton* LimparEscala1 = nullptr;
    QPushButton* LimparEscala2 = nullptr;

    void TS1Show();
    void BtnCalcular1Click();
    void BtnCalcular2Click();
    void LimparEscala1Click();
    void LimparEscala2Click();
    void TabSheet2Exit();

protected:
    void FormClose() override;

private:
    void buildFormats();
    void buildScales();
    QLabel* picture(QWidget* page, const char* name, QRect rect, const char* resource);

    ResultGroup* factorGroup_ = nullptr;
    ResultGroup* centimetresGroup_ = nullptr;
};

extern TFormDesenho* FormDesenho;
