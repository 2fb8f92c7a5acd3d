// Result page 1 of the technical opinion, urban and rural: the figures of the sample group and
// the screening of the samples within a band around their mean. Every activation works the
// figures out again from the page's data set; the chosen factor, the marked rows and the
// verdict stay on the page until the input form clears it or another factor is chosen.
#pragma once
#include "common/PageFrame.h"
#include "common/ResultPageParts.h"
#include "comparison/ComparisonDataSet.h"
#include "comparison/OpinionDataSet.h"

#include <array>
#include <optional>

class OpinionPage2;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class OpinionPage1 : public PageFrame {
    Q_OBJECT
public:
    static constexpr int Rows = 15;
    static constexpr int Factors = 9;

    QToolButton* ToolButton2; // "Calculadora"
    QFrame* Panel1;           // 3) the sample group
    QFrame* Panel3;           // 4) the screening
    QFrame* Panel4;           // the buttons
    QLineEdit* Ed1;           // samples
    QLineEdit* Ed6;           // smallest homogenised value
    QLineEdit* Ed7;           // largest homogenised value
    QLineEdit* Ed5;           // sum, written by the input form
    QLineEdit* Ed8;           // range
    QLineEdit* Ed9;           // mean, written by the input form
    std::array<QRadioButton*, Factors> Pd{}; // Pd10 .. Pd50
    std::array<QLineEdit*, Rows> Ex{};       // row marks: lime accepted, red to be discarded
    std::array<QLineEdit*, Rows> E{};        // homogenised values
    std::array<QLineEdit*, Rows> V{};        // deviations from the mean (%)
    QLineEdit* Ed24;                          // the verdict
    std::array<QLineEdit*, Factors> ET{};     // hidden: "S" chooses that factor at the next activation
    QPushButton* BtnLimpar;                   // hidden: the clear routine
    QPushButton* BtnVoltar;
    QPushButton* BtnAvancar;                  // "Próxima"

    void FormActivate() override;
    void FormClose() override;
    void BtnAvancarClick();
    void BtnVoltarClick();
    // Empties the rows and the verdict and unchooses the factor: the input form's table changed.
    void BtnLimparClick();
    void Pd10Click();
    void Pd10Exit();

    // The chosen weighting factor, 0 (10 %) to 8 (50 %).
    std::optional<int> weightingFactor() const;
    ReportSide side() const { return side_; }

protected:
    OpinionPage1(const QString& formName, ReportSide side, const ComparisonDataSet& data, OpinionFigures& figures);
    // Page 2 of the same opinion.
    virtual OpinionPage2* nextPage() const = 0;

private:
    ReportSide side_;
    const ComparisonDataSet& data_;
    OpinionFigures& figures_;
    // The verdict shown says every sample is accepted.
    bool verdictValid_ = false;
};
