// The cash book: one sheet of a works' or a company's cash book, a header and 36 rows of day,
// description, debit and credit, with the running balance and the balance carried to the next
// sheet. Sheets are stored as ".CAX" files and print on one A4 page.
#pragma once
#include "calc/CashBook.h"
#include "common/StoredFields.h"
#include "tools/SupportTool.h"

#include <array>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
struct ToolSheet;

class TFormCaixa : public SupportTool {
    Q_OBJECT
public:
    TFormCaixa();
    ~TFormCaixa() override;

    QLineEdit* Ed1; // "Nº Ficha:"
    QLineEdit* Ed4; // "Nome da Obra:"
    QComboBox* CBox1; // "Mês:"
    QLineEdit* Ed2; // "Ano:"
    QLineEdit* Ed3; // "Endereço:"
    QLineEdit* Ed5; // "Nome da Empresa:"
    QPushButton* BtnNovo;
    QPushButton* BtnAvancar;
    QLineEdit* Edit1; // "Saldo a Transportar:"

    // The rows' cells ("AEdD1" ... "AEdD216"), while the rows exist.
    enum Column { It, Dia, Descricao, Debito, Credito, Saldo, Columns };
    QLineEdit* cell(int row, int column) const { return rows_[row][column]; }
    bool hasRows() const { return rows_[0][0] != nullptr; }

    void CriaTabela();
    void DestruirTabela();
    void BtnAtualizarClick();
    void BtnAvancarClick();
    void ToolButton4Click();
    void Ed1Change();
    void EdvChange();
    void Ed5Exit();

    // The sheet as it prints.
    ToolSheet sheet() const;
    // What a stored sheet holds.
    StoredWork::Record record() const;
    static const StoredWork::FileKind& storedKind();

protected:
    void ToolActivate() override;
    void FormClose() override;

private:
    void buildRows();
    void fill(const StoredWork::Record& record);
    QWidget* controlAt(const StoredWork::Place& place) const;

    std::array<std::array<QLineEdit*, Columns>, CashBook::CashBookRows> rows_{};
    // The header's stored fields; the rows follow as the record's table.
    StoredFields::Declaration header_;
};

extern TFormCaixa* FormCaixa;
