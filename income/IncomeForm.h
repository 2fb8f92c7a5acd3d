// IncomeForm: the one frame of the five income forms (rental value, tax value, special
// businesses, goodwill, key money). Tool bar, header sliding in at the first activation,
// identification block, then either one calculation in its own panels (data, result and words,
// notes, button bar) or, for the special businesses, a case combo and one case panel per case.
// Everything a form does differently is data of its IncomeFormDescriptor.
#pragma once
#include "common/MethodForm.h"
#include "common/StoredFields.h"
#include "income/IncomeDescriptor.h"

#include <optional>
#include <vector>

class QComboBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
namespace platform {
class Label;
}
namespace printing {
struct Report;
}

// The controls of one calculation.
struct IncomeCalculationControls {
    QWidget* panel = nullptr;  // the case panel; the data panel in the forms of one calculation
    std::vector<QLineEdit*> inputs;
    QLineEdit* result = nullptr;
    QPlainTextEdit* words = nullptr;
    QTextEdit* notes = nullptr;
    QPushButton* calculate = nullptr;
    QPushButton* print = nullptr;
};

// The tool bar's buttons: TbNovo, TbSair ("TBSair" in the rental value form), TbAbrir, TbSalvar,
// TbImprimir, TbCalculadora, TbCalendario and TbUtilizar ("Como Utilizar").
class IncomeForm : public MethodForm {
    Q_OBJECT
public:
    explicit IncomeForm(const IncomeFormDescriptor& descriptor);
    ~IncomeForm() override;

    const IncomeFormDescriptor& descriptor() const { return d_; }

    QFrame* Header;
    platform::Label* Title;
    QFrame* Identification;
    QLineEdit* Ed1;
    QLineEdit* MaskEdit1;
    QComboBox* CBox2;
    QLineEdit* Ed2;
    QLineEdit* Ed3;
    QLineEdit* Ed4;
    QLineEdit* Ed5;
    QLineEdit* Ed6;
    QLineEdit* Ed7;
    QComboBox* CBox1;
    QComboBox* CBox4 = nullptr; // the special businesses' case
    std::vector<IncomeCalculationControls> Calculations;
    QAction* AnexoFotogrfico1;
    QAction* MduloSuporte1;

    // --- handlers
    void BtnCalcularClick(int calculation);
    void InputChange(int calculation);
    void CBox4Change();
    void TbImprimirClick() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;

    // Empties what closing and "Novo" empty, writes the first case back and focuses Ed1.
    void Limpar();

    // The special businesses: the case shown (0 to 2).
    int currentCase() const { return case_; }
    // The A4 page "Imprimir" prints: identification, inputs, result, words, notes, signature.
    printing::Report report() const;

    // Stored work: the kind of file, the record of the form and the form from a record.
    StoredWork::FileKind storedWorkKind() const;
    StoredWork::Record storedRecord() const;
    // Fills the form from a record its kind accepted.
    void restore(const StoredWork::Record& record);

private:
    void buildIdentificationBlock();
    void buildCaseSelector(QRect rect);
    void buildCasePanel(int calculation, QPoint topLeft);
    void connectHandlers();
    // Shows case panel index, hiding the others, without emptying anything.
    void showCase(int index);
    void clearCalculation(int calculation);
    void writeResult(const IncomeCalculationControls& c, double value, const char* messageName);
    // The stored fields, in the file's order, each by its part in the form.
    StoredFields::Declaration declareStoredFields();
    void declareCalculationField(StoredFields::Declaration& fields, QWidget* control) const;
    std::optional<StoredWork::Record> shownRecord(const StoredWork::Record& record) const;

    const IncomeFormDescriptor& d_;
    int case_ = 0;
    StoredFields::Declaration storedFields_; // declared once, when the form is built
};
