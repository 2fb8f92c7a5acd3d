// An improvements cost list: the identification block with the grade of fundamentation, the
// count of rows in use (0 to 25), the 25 rows of identification, unit, quantity, unit value and
// depreciation, and "Calcular", which checks them and writes each row's value, the total and
// the total in words into the form itself. Stored work, printing and the menus' forms around it.
// The urban list (TFormCusto2) and the rural list (TFormCusto1R) are this class built from
// their descriptors.
#pragma once
#include "common/MethodForm.h"
#include "common/StoredFields.h"
#include "cost/ImprovementsCostCalculation.h"
#include "cost/ImprovementsCostDescriptor.h"

#include <array>
#include <vector>

class ItemCountSelector;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
namespace platform {
class Label;
}

// The controls of one row n (1 to 25), named by the row rule: E(43+2n), CBox(13+n) (row 1 and
// row 8 by their own names), CBox(53+n), EQ, EU, E and ET (44+2n).
struct ImprovementRow {
    QLineEdit* number;         // read-only, shows n
    QComboBox* identification;
    QComboBox* unit;
    QLineEdit* quantity;
    QLineEdit* unitValue;
    QLineEdit* depreciation;
    QLineEdit* value;          // read-only: the row's value
};

// The tool bar's buttons: TbNovo, TbSair, TbAbrir, TbSalvar, TbImprimir, TbCalculadora,
// TbCalendario and ToolButton4 ("Como Utilizar").
class ImprovementsCostList : public MethodForm {
    Q_OBJECT
public:
    explicit ImprovementsCostList(const ImprovementsCostDescriptor& descriptor);
    ~ImprovementsCostList() override;

    const ImprovementsCostDescriptor& descriptor() const { return d_; }

    // --- heading and identification block
    QFrame* Panel1;
    platform::Label* Label8;
    QFrame* Panel2;
    QLineEdit* Ed1;       // the work's identification
    QLineEdit* MaskEdit1; // date
    QComboBox* CBox3;     // grade of fundamentation
    QComboBox* CBox2;     // report type
    QLineEdit* Ed2;       // requester
    QLineEdit* Ed3;       // location
    QLineEdit* Ed7;       // city
    QComboBox* CBox1;     // state

    // --- calculations panel
    QFrame* Panel6;
    QGroupBox* GroupBox1;                 // the count selector
    std::array<QRadioButton*, 26> Rbt;    // the radio of each count, 0 to 25
    std::vector<platform::Label*> Headings; // the nine column headings
    std::array<ImprovementRow, ImprovementsCost::RowCount> Rows;
    QLineEdit* Ed12;      // the total
    QPlainTextEdit* Memo1; // the total in words
    QTextEdit* RE1;       // the general notes, at most three lines

    // --- bottom bar
    QFrame* Panel3;
    QPushButton* BtnCalcular;
    QPushButton* Button1 = nullptr; // "Imprimir", where the list has it

    ItemCountSelector& counts() { return *counts_; }

    // --- events
    void FormActivate() override;
    void FormClose() override;

    // --- handlers
    void BtnCalcularClick();
    void RowChange(int row); // the change handler of row n's five inputs
    void CBox3Change();
    void CBox2Select();
    void ItemCusto(int n);   // row states for count n (0: every row out of use)
    void TbImprimirClick() override;

    // --- clearing and stored work
    void Limpar();
    void Criptografia();
    void Descriptografia();

    // The texts of the stored-work field sequence, 184 positions in order: the identification
    // block, the 25 rows (number, identification, unit, quantity, unit value, depreciation,
    // value), the words and the notes.
    std::vector<QWidget*> fieldSequence() const;
    // The stored fields: the field sequence, then the date, the count of rows in use and the
    // total; the printed list prints them.
    StoredFields::Declaration storedFields() const;
    StoredWork::FileKind storedWorkKind() const;
    StoredWork::Record storedRecord() const;

private:
    void buildLayout();
    void buildIdentificationBlock();
    void buildCalculations();
    void buildRow(int n);
    void connectHandlers();
    void resetToFresh();
    void restore(const StoredWork::Record& record);
    QWidget* storedControl(const StoredWork::Place& place) const;
    ImprovementsCost::Inputs inputs() const;
    QWidget* focusControl(const ImprovementsCost::Focus& focus) const;
    void showResults(const ImprovementsCost::Outcome& outcome);

    ImprovementsCostDescriptor d_;
    ItemCountSelector* counts_;
};
