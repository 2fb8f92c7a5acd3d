// Result page 2 of the full report, urban and rural: the frequency table of the homogenised
// values, Chauvenet's screening of the two extreme samples and the coefficient of variation.
// An extreme sample beyond the critical ratio stops the report here.
#pragma once
#include "calc/Statistics.h"
#include "common/PageFrame.h"
#include "common/ResultPageParts.h"
#include "comparison/ComparisonDataSet.h"

#include <array>

class QFrame;
class QLineEdit;
class QPushButton;
class QToolButton;
class ResultPage3;
namespace platform {
class Label;
}

class ResultPage2 : public PageFrame {
    Q_OBJECT
public:
    QToolButton* ToolButton2; // "Calculadora"
    QFrame* Panel1;           // 5.1) frequency table
    QFrame* Panel2;           // 5.2) Chauvenet
    QFrame* Panel3;           // 5.3) dispersion
    QFrame* Panel4;           // the buttons
    // The frequency table, row by row: class, from, to, frequency.
    QLineEdit *Ed1, *Ed2, *Ed3, *Ed4;
    QLineEdit *Ed5, *Ed6, *Ed7, *Ed8;
    QLineEdit *Ed9, *Ed10, *Ed11, *Ed12;
    QLineEdit *Ed13, *Ed14, *Ed15, *Ed16;
    QLineEdit *Ed17, *Ed18, *Ed19, *Ed20;
    QLineEdit *Ed17A, *Ed18A, *Ed19A, *Ed20A;
    QLineEdit* Ed21; // critical D/S
    QLineEdit* Ed22; // D/S of the smallest value
    QLineEdit* Ed23; // D/S of the largest value
    QLineEdit* Ed24; // the screening's verdict
    QLineEdit* Ed25; // coefficient of variation
    QLineEdit* Ed26; // the dispersion's verdict
    QPushButton* BtnVoltar;
    QPushButton* BtnAvancar; // "Próxima"

    // The four edits of table row 1 to 6.
    std::array<QLineEdit*, 4> tableRow(int row) const;
    // All 30 edits, in the order above.
    std::vector<QLineEdit*> allEdits() const;

    void FormActivate() override;
    void BtnAvancarClick();
    void BtnVoltarClick();

    ReportSide side() const { return side_; }

protected:
    ResultPage2(const QString& formName, ReportSide side, const ComparisonDataSet& data,
                const Statistics::SampleGroupFigures& figures, Statistics::ClassFrequencies& frequencies);
    // Page 3 of the same report.
    virtual ResultPage3* nextPage() const = 0;

private:
    void showVerdict(QLineEdit* edit, const QString& text, const QColor& color);

    ReportSide side_;
    const ComparisonDataSet& data_;
    const Statistics::SampleGroupFigures& figures_;
    Statistics::ClassFrequencies& frequencies_;
};
