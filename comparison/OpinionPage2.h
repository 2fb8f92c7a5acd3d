// Result page 2 of the technical opinion, urban and rural: the arbitration field that page 1's
// weighting factor sets around the mean, and the total value of the property under appraisal
// with the value in words. Every showing works the field out again; the inputs, the total and
// the notes stay from one showing to the next.
#pragma once
#include "common/PageFrame.h"
#include "common/ResultPageParts.h"
#include "comparison/ComparisonDataSet.h"

class OpinionPage1;
class QAction;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QToolButton;
namespace platform {
class Label;
}

class OpinionPage2 : public PageFrame {
    Q_OBJECT
public:
    QAction* MenuRotina;        // "Funções de Apoio" (MduloSuporte1 on the rural page)
    QToolButton* ToolButton2;   // "Calculadora"
    QFrame* Panel4;             // 5) the arbitration field
    QFrame* Panel3;             // 6) the conclusion and 7) the notes
    QFrame* Panel5;             // the buttons
    QLineEdit* Ed10;            // lower bound
    QLineEdit* Ed11;            // the mean
    QLineEdit* Ed12;            // upper bound
    platform::Label* Lb1;       // "- 10%" .. "- 50%"
    platform::Label* Lb2;       // "+ 10%" .. "+ 50%"
    QLineEdit* Ed5a;            // equivalent area of the property under appraisal
    QLineEdit* Ed6a1;           // arbitrated unit value
    QLineEdit* Ed7a;            // total value
    QPlainTextEdit* Memo1;      // the total in words
    QTextEdit* RE1;             // general notes, three lines
    QPushButton* BtnCalcular;
    QPushButton* BtnLimpar;
    QPushButton* BtnVoltar;
    QPushButton* BtnGrafico;    // "Mostrar Gráficos (1)"
    QPushButton* BtnGrafico2;   // "Mostrar Gráficos (2)"
    QPushButton* BtnProxima;

    // --- for the input form
    // Empties the arbitration field and the words (rural: the total too): new counts, closing.
    void ClearComputedResults();

    // --- handlers
    void FormShow() override;
    void BtnCalcularClick();
    void BtnProximaClick();
    void BtnGraficoClick();
    void BtnGrafico2Click();
    void BtnVoltarClick();
    void BtnLimparClick();
    void Ed5aChange();
    void Ed7aChange();
    void MenuRotinaClick();

    ReportSide side() const { return side_; }

protected:
    OpinionPage2(const QString& formName, ReportSide side, const ComparisonDataSet& data);

    // Page 1 of the same opinion, whose factor sets the field.
    virtual const OpinionPage1* firstPage() const = 0;
    // The forms this page opens, each the urban or the rural one.
    virtual void openPrintDialog() = 0;        // "Próxima", after a successful "Calcular"
    virtual void showPriceChart() = 0;         // "Mostrar Gráficos (1)"
    virtual void showDispersionChart() = 0;    // "Mostrar Gráficos (2)"
    virtual void openSupportCalculators() = 0; // "Funções de Apoio"

private:
    ReportSide side_;
    const ComparisonDataSet& data_;
    // The bounds of the last showing with a factor chosen.
    double lower_ = 0;
    double upper_ = 0;
};
