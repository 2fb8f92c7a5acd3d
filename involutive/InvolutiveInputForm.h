// The input form of the involutive method: tool bar, the navy header sliding in once, the
// identification block, the panels of numeric inputs, the general notes and "Calcular", which
// checks the inputs, works out the method into the unit's variables and shows the result page.
// The simplified and the complete forms are this class built from their descriptors.
#pragma once
#include "common/MethodForm.h"
#include "common/StoredFields.h"
#include "involutive/InvolutiveInputDescriptor.h"

#include <QHash>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTextEdit;
namespace platform {
class Label;
}

// The tool bar's buttons are ToolButton4 ("Novo"), ToolButton6a ("Sair"), ToolButton8 ("Abrir"),
// TbSalvar ("Gravar"), BtnCalendarioa ("Calculadora"), ToolButton11a ("Calendário") and
// ToolButton11 ("Como Utilizar").
class InvolutiveInputForm : public MethodForm {
    Q_OBJECT
public:
    explicit InvolutiveInputForm(const Involutive::InputDescriptor& descriptor);
    ~InvolutiveInputForm() override;

    const Involutive::InputDescriptor& descriptor() const { return d_; }

    // --- header and identification
    QFrame* Panel1;
    platform::Label* Label1;
    QFrame* Panel2;
    QLineEdit* MaskEdit1;
    QComboBox* CBox1; // state
    QComboBox* CBox2; // report type
    QComboBox* CBox3; // grade

    // --- inputs, notes, button
    QTextEdit* RE1;
    QLineEdit* Edit1; // hidden, kept with the work
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QFrame* CalculatePanel;
    QPushButton* BtnCalcular;

    // A control of the form by name ("Ed10", "CBox3").
    QWidget* control(const QString& name) const { return controls_.value(name); }
    // A line edit of the identification block or the inputs by name.
    QLineEdit* edit(const QString& name) const;
    // The numeric inputs, in screen order.
    const std::vector<QLineEdit*>& inputs() const { return inputs_; }

    // --- events
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;

    void BtnCalcularClick();
    void CBox3Change();
    void CBox1Change();
    void CBox2Select();

    // Empties every input: the combos, the edits, the date, the hidden edits and the notes.
    void Limpar();

    // --- stored work
    StoredWork::FileKind storedWorkKind() const;
    StoredWork::Record storedRecord() const;

private:
    void buildPanels();
    void installKeyFilters();
    void connectHandlers();
    Involutive::InvolutiveReportData header() const;
    // The stored fields, in the file's order.
    StoredFields::Declaration storedFields() const;
    QWidget* storedControl(const StoredWork::Place& place) const;
    void restore(const StoredWork::Record& record);

    Involutive::InputDescriptor d_;
    QHash<QString, QWidget*> controls_;
    std::vector<QLineEdit*> inputs_;
};
