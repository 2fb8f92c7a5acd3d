// Result page 1 of the full report, urban and rural: the descriptive statistics of the
// homogenised values. Every showing, and every return from page 2, works out the sample group's
// figures again from the page's own data set and leaves them for the pages after it.
#pragma once
#include "calc/Statistics.h"
#include "common/PageFrame.h"
#include "common/ResultPageParts.h"
#include "comparison/ComparisonDataSet.h"

class QFrame;
class QLineEdit;
class QPushButton;
class QToolButton;
class ResultPage2;
namespace platform {
class Label;
}

class ResultPage1 : public PageFrame {
    Q_OBJECT
public:
    QToolButton* ToolButton2;  // "Calculadora"
    QFrame* Panel1;            // 5) the sample group
    QFrame* Panel2;            // mean and median
    QFrame* Panel3;            // deviations and variance
    QFrame* Panel4;            // the buttons
    platform::Label* Label1;   // "5) TRATAMENTO MATEMÁTICO ESTATÍSTICO:"
    QLineEdit* Ed1;  // samples
    QLineEdit* Ed2;  // degrees of freedom
    QLineEdit* Ed3;  // classes
    QLineEdit* Ed4;  // class width
    QLineEdit* Ed5;  // sum, written by the input form
    QLineEdit* Ed6;  // smallest homogenised value
    QLineEdit* Ed7;  // largest homogenised value
    QLineEdit* Ed8;  // range
    QLineEdit* Ed9;  // mean, written by the input form
    QLineEdit* Ed10; // median
    QLineEdit* Ed11; // mean deviation
    QLineEdit* Ed12; // standard deviation, written by the input form
    QLineEdit* Ed13; // variance
    QPushButton* BtnVoltar;
    QPushButton* BtnAvancar;   // "Próxima"

    void FormShow() override;
    void FormActivate() override;
    void BtnAvancarClick();
    void BtnVoltarClick();

    ReportSide side() const { return side_; }

protected:
    ResultPage1(const QString& formName, ReportSide side, const ComparisonDataSet& data,
                Statistics::SampleGroupFigures& figures);
    // Page 2 of the same report.
    virtual ResultPage2* nextPage() const = 0;

private:
    ReportSide side_;
    const ComparisonDataSet& data_;
    Statistics::SampleGroupFigures& figures_;
};
