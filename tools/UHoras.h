// The hours timesheet: one person's working hours over consecutive days of a month, two shifts a
// day, with the time worked per day and the running total. Sheets are stored as ".hor" files and
// print on one A4 page.
#pragma once
#include "common/StoredFields.h"
#include "tools/SupportTool.h"

#include <QList>

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
struct ToolSheet;
namespace platform {
class Label;
}

class TFormHoras : public SupportTool {
    Q_OBJECT
public:
    TFormHoras();
    ~TFormHoras() override;

    static constexpr int MaxRows = 31;
    static constexpr int InputCells = 9;  // day, then four times as hours and minutes
    static constexpr int ResultCells = 4; // day's hours and minutes, running total's

    QLineEdit* Edd1; // "Nº:"
    QLineEdit* Edd2; // "Nome:"
    QLineEdit* Edd3; // "Do dia:"
    QLineEdit* Edd4; // "Até dia:"
    QComboBox* CBox1; // "Mês:"
    QLineEdit* Edd5; // "Ano:"
    QFrame* Panel2;
    QPushButton* BtnCalcular;
    QPushButton* BtnAvancar;
    platform::Label* Lb1;
    QList<QLineEdit*> headings; // Ed1 ... Ed19

    // The table: N rows (0 while none exists).
    int rowCount() const { return static_cast<int>(inputs_.size()); }
    QLineEdit* input(int row, int cell) const { return inputs_[row][cell]; }
    QLineEdit* result(int row, int cell) const { return results_[row][cell]; }

    void BtnAvancarClick();
    void CriaTabela(int rows);
    void DestruirTabela();
    void BtnCalcularClick();
    void BtnNovoClick();
    void BtnProximaClick();
    void Edd1Change();

    void Imprimir() override { BtnProximaClick(); }

    ToolSheet sheet() const;
    StoredWork::Record record() const;
    static const StoredWork::FileKind& storedKind();

protected:
    void ToolActivate() override;
    void FormClose() override;

private:
    void showWithoutTable();
    void showWithTable();
    void fill(const StoredWork::Record& record);
    QWidget* controlAt(const StoredWork::Place& place) const;

    QList<QList<QLineEdit*>> inputs_;
    QList<QList<QLineEdit*>> results_;
    // The header's stored fields; the rows follow as the record's table.
    StoredFields::Declaration header_;
};

extern TFormHoras* FormHoras;
