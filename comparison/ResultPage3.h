// Result page 3 of the full report, urban and rural: the Student-t confidence interval of the
// mean, its amplitudes and the precision grade, the arbitration field, and the total value of
// the property under appraisal with the value in words. Every showing works out the interval
// again from the page's data set.
#pragma once
#include "calc/Statistics.h"
#include "common/PageFrame.h"
#include "common/ResultPageParts.h"
#include "comparison/ComparisonDataSet.h"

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

class ResultPage3 : public PageFrame {
    Q_OBJECT
public:
    // Main menu: "Funções de Apoio" and "Módulo Suporte" (rural: MduloSuporte1 and MduloSuporte2).
    QAction* MenuRotina;
    QAction* MenuSuporte;
    QToolButton* ToolButton2;  // "Calculadora"
    QFrame* Panel1;            // 5.4) confidence level
    QFrame* Panel2;            // 5.5) confidence interval
    QFrame* Panel3;            // 5.6) arbitration field
    QFrame* Panel4;            // 5.7) conclusion and 6) notes
    QFrame* Panel5;            // the buttons
    QLineEdit* CBox5b;         // confidence level (%), "80" at start
    QLineEdit* Ed1;            // "t" of that level
    QPushButton* BtnAvancar;   // hidden: works out the interval
    QLineEdit* Ed2;            // lower limit
    QLineEdit* Ed3;            // central estimate
    QLineEdit* Ed4;            // upper limit
    QLineEdit* Ed8;            // amplitude (%)
    QLineEdit* Ed9;            // amplitude at 80 % (%)
    QLineEdit* Cbox4;          // precision grade
    QLineEdit* Ed10;           // arbitration field: lower limit
    QLineEdit* Ed11;           //   central estimate
    QLineEdit* Ed12;           //   upper limit
    QLineEdit* Ed5a;           // equivalent area of the property under appraisal
    QLineEdit* Ed6xa;          // arbitrated unit value (named Ed6a1 on the rural page)
    QLineEdit* Ed7a;           // total value
    QPlainTextEdit* Memo1;     // the total in words
    QTextEdit* RE1;            // general notes, three lines
    QLineEdit* Edit1;          // hidden note lines of the stored report
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QPushButton* BtnCalcular;
    QPushButton* BtnLimpar;
    QPushButton* BtnVoltar;
    QPushButton* BtnGrafico;   // "Mostrar Gráficos (1)"
    QPushButton* BtnGrafico2;  // "Mostrar Gráficos (2)"
    QPushButton* BtnProxima;

    // --- for the input form
    // Empties what a new sample or factor count, or closing the input form, makes obsolete:
    // "t", the interval, both amplitudes, the precision grade, the arbitration field, the total
    // and the words.
    void ClearComputedResults();
    // Empties what clearing the input form empties: "t", the interval, the amplitude, the
    // precision grade, the area, the total (and with it the words) and the three note lines.
    void ClearReportFields();

    // --- handlers
    void FormShow() override;
    void BtnAvancarClick();
    void BtnCalcularClick();
    void BtnProximaClick();
    void BtnGraficoClick();
    void BtnGrafico2Click();
    void BtnVoltarClick();
    void Limpar();
    void Ed5aChange();
    void Ed6xaChange();
    void Ed7aChange();
    void CBox5bChange();
    void MenuRotinaClick();
    void MduloSuporte1Click();

    ReportSide side() const { return side_; }

protected:
    ResultPage3(const QString& formName, ReportSide side, const ComparisonDataSet& data,
                const Statistics::SampleGroupFigures& figures);

    // The forms this page opens, each the urban or the rural one.
    virtual void openPrintDialog() = 0;        // "Próxima", after a successful "Calcular"
    virtual void showPriceChart() = 0;         // "Mostrar Gráficos (1)"
    virtual void showDispersionChart() = 0;    // "Mostrar Gráficos (2)"
    virtual void openSupportCalculators() = 0; // "Funções de Apoio"
    virtual void showSupportMenu() = 0;        // "Módulo Suporte"

private:
    void clearLevelResults();

    ReportSide side_;
    const ComparisonDataSet& data_;
    const Statistics::SampleGroupFigures& figures_;
};
