// The support calculators of the methods' forms, each a bordered panel that reads its own
// inputs, writes its own results and has its own "Calcular", "Limpar" and "Sair". The
// comparison's urban and rural "Funções de Apoio", the opinion's page and the cost and
// involutive support routines build their calculators from these pieces; the arithmetic is in
// calc/SupportCalculations.h.
#pragma once
#include "calc/SupportCalculations.h"
#include "common/ResultGroup.h"

#include <QColor>
#include <QFrame>
#include <QString>

#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace platform {
class Label;
}

// The object names of a calculator's three buttons.
struct CalculatorButtons {
    const char* calculate;
    const char* clear;
    const char* exit;
    // "Sair" before "Limpar" in the tab order; the bar shows "Calcular", "Limpar", "Sair" all the
    // same, as every calculator's bar does.
    bool exitBeforeClear = false;
};

// A caption that ends in a run of dots and a unit, "Área da amostra (Sp)" ... "(ha):"; the dots
// fill the room up to the edit. Without a unit the lead stands alone; without a lead the edit
// has no caption.
struct DottedCaption {
    const char* lead;
    const char* unit;
};

// Unchecks every radio button of the list, auto-exclusive or not.
void uncheckRadios(const std::vector<QRadioButton*>& radios);

class CalculatorPanel : public QFrame {
    Q_OBJECT
public:
    // "Calcular": reads every input, runs the checks and writes the results. A failed check
    // moves the focus to its input (when it names one), raises its message and leaves the
    // results as they were.
    void Calcular();
    // "Limpar": empties the inputs and the results, resets the choices, and puts the focus on
    // the calculator's first input (or where the calculator says, or nowhere).
    void Limpar();
    // Empties the results: every change of an input does so.
    void ClearResults();

    // The height the content needs, the button bar included.
    int naturalHeight() const;
    const std::vector<QLineEdit*>& inputs() const { return inputs_; }
    const std::vector<QLineEdit*>& results() const { return group_->results(); }

protected:
    CalculatorPanel(QWidget* parent, const QString& name, int width);

    // --- building, top to bottom: each places its control at the cursor and moves it down
    platform::Label* addHeading(const QString& text, const QColor& colour = QColor());
    platform::Label* addLine(const QString& text, const QColor& colour = QColor(), int x = 12);
    // An input or a result row: the dotted caption, then the edit at the right-hand column.
    QLineEdit* addInput(const char* name, DottedCaption caption, int maxLength = 10);
    QLineEdit* addResult(const char* name, DottedCaption caption, const char* mask);
    void skip(int pixels) { y_ += pixels; }
    // The last control: the bar with the three buttons, kept at the panel's bottom.
    void addButtonBar(const CalculatorButtons& names, const QColor& colour);

    // --- building at a given place, in any parent (a group box, a second column)
    // at is the caption's place; the edit sits captionRoom pixels to its right.
    QLineEdit* inputAt(QWidget* parent, const char* name, DottedCaption caption, QPoint at, int captionRoom,
                       int maxLength = 10, int editWidth = EditWidth);
    QLineEdit* resultAt(QWidget* parent, const char* name, DottedCaption caption, const char* mask, QPoint at,
                        int captionRoom, int editWidth = EditWidth);
    platform::Label* lineAt(QWidget* parent, const QString& text, QPoint at, const QColor& colour = QColor());
    QRadioButton* radioAt(QWidget* parent, const char* name, const QString& caption, QRect rect);

    // --- calculating
    // Reads, checks and computes; hands the outcome to showOutcome().
    virtual void compute() = 0;
    // Resets the radio buttons on "Limpar"; none by default.
    virtual void resetChoices() {}
    // The control the focus goes to when a check names input index.
    virtual QWidget* focusTarget(int index) const;
    // Reads an input as a number; a text that is not one raises the conversion error.
    static double read(const QLineEdit* input);
    // Writes the outcome's results, or raises its refusal.
    void showOutcome(const SupportCalc::Outcome& outcome);
    // Where "Limpar" puts the focus: the first input unless set; nullptr for nowhere.
    void setClearFocus(QWidget* target);

    int y_ = 8;                  // the building cursor
    int lastRowExtra_ = 0;       // height a two-line caption added to the last row built
    QColor resultCaptionColour_ = QColor(0, 0, 255);
    int editLeft_ = 0;           // the right-hand column of edits
    static constexpr int EditWidth = 80;
    static constexpr int MaxEditLeft = 440;
    static constexpr int EditHeight = 21;
    static constexpr int RowStep = 27;
    static constexpr int BarHeight = 37;

    void resizeEvent(QResizeEvent* event) override;
    // A fresh object name for a label or heading of the panel.
    QString nextName(const char* kind);

private:
    static int extraLines(const QLabel* caption);
    platform::Label* captionLabel(QWidget* parent, DottedCaption caption, QPoint at, int room, const QColor& colour);

    // The inputs, radio buttons and results: a change of any input empties the results.
    ResultGroup* group_;
    std::vector<QLineEdit*> inputs_;
    QFrame* bar_ = nullptr;
    std::vector<QPushButton*> buttons_; // left to right on the bar
    QWidget* clearFocus_ = nullptr;
    bool clearFocusSet_ = false;
    int labels_ = 0;
};

// A calculator of edits in and results out, laid out from a table.
struct FactorCalculatorLayout {
    struct Row {
        const char* name;
        DottedCaption caption;
        const char* mask; // results only
    };
    const char* heading;
    const char* subheading;       // nullptr for none
    QColor subheadingColour;
    std::vector<Row> inputs;
    std::vector<Row> results;
    std::vector<const char*> formula; // lines under the results
    // Results in a second column beside the inputs, rather than below them.
    bool resultsBeside = false;
    SupportCalc::Outcome (*calculate)(const std::vector<double>& inputs) = nullptr;
};

class FactorCalculator : public CalculatorPanel {
    Q_OBJECT
public:
    FactorCalculator(QWidget* parent, const QString& name, int width, const FactorCalculatorLayout& layout,
                     const CalculatorButtons& buttons, const QColor& barColour);

protected:
    void compute() override;

private:
    SupportCalc::Outcome (*calculate_)(const std::vector<double>&);
};

// The calculators both forms share, with their own texts.
namespace SharedCalculators {
// "FATOR DE ATUALIZAÇÃO DE NEGÓCIOS REALIZADOS": Ed15, Ed16 -> Ed17.
const FactorCalculatorLayout& timeUpdate();
// "FATOR DE VENDA FORÇADA": EdFv1, EdFv2 -> EdFv3.
const FactorCalculatorLayout& forcedSale();
// "FATOR DE ÁREA" on the edits named, areas in the unit given ("(m2):", "(ha):").
FactorCalculatorLayout areaFactor(const char* sa, const char* sp, const char* fa, const char* unit);
} // namespace SharedCalculators

// "CÁLCULO - ÁREA EQUIVALENTE": the standard area (weight 1,00) and ten other areas with their
// weights; empty inputs count as zero and are filled with "0".
class EquivalentAreaCalculator : public CalculatorPanel {
    Q_OBJECT
public:
    EquivalentAreaCalculator(QWidget* parent, const QString& name, int width, const CalculatorButtons& buttons,
                             const QColor& barColour);

    QLineEdit* EaVx;
    QLineEdit* Edit1;
    std::array<QLineEdit*, 10> areas;   // E1x .. E10x
    std::array<QLineEdit*, 10> weights; // Ep1x .. Ep10x
    QLineEdit* EAex;

protected:
    void compute() override;
    QWidget* focusTarget(int index) const override;
};

// "FATOR DE SALUBRIDADE": the terrain of the subject and of the sample.
class SalubrityCalculator : public CalculatorPanel {
    Q_OBJECT
public:
    SalubrityCalculator(QWidget* parent, const QString& name, int width, const CalculatorButtons& buttons,
                        const QColor& barColour);

    std::vector<QRadioButton*> subject; // Rbv1 .. Rbv6
    std::vector<QRadioButton*> sample;  // Rba1 .. Rba6
    QLineEdit* Edfs;

protected:
    void compute() override;
    void resetChoices() override;
};

// "FATOR DE INCLINAÇÃO": uphill or downhill, and the slope, of the subject and of the sample.
class SlopeCalculator : public CalculatorPanel {
    Q_OBJECT
public:
    SlopeCalculator(QWidget* parent, const QString& name, int width, const CalculatorButtons& buttons,
                    const QColor& barColour);

    QRadioButton* RbInc1; // subject uphill
    QRadioButton* RbInc2; // subject downhill
    QRadioButton* RbInc3; // sample uphill
    QRadioButton* RbInc4; // sample downhill
    QLineEdit* EdFincV;
    QLineEdit* EdFincA;
    QLineEdit* EdFincF;

protected:
    void compute() override;
    void resetChoices() override;
};

// "FATOR DE CONSERVAÇÃO" by Ross-Heidecke: age, life and state of the subject and of the sample.
class RossHeideckeCalculator : public CalculatorPanel {
    Q_OBJECT
public:
    RossHeideckeCalculator(QWidget* parent, const QString& name, int width, const CalculatorButtons& buttons,
                           const QColor& barColour);

    QGroupBox* subjectGroup;
    QGroupBox* sampleGroup;
    QLineEdit* EDT1;
    QLineEdit* EDT2;
    QLineEdit* EDT1A;
    QLineEdit* EDT2A;
    std::vector<QRadioButton*> subjectStates; // RB1 .. RB8
    std::vector<QRadioButton*> sampleStates;  // RB1A .. RB8A

protected:
    void compute() override;
    void resetChoices() override;
};
