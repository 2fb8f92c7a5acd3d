// The input form of the involutive method: tool bar, the navy header sliding in once, the
// identification block, the panels of numeric inputs, the general notes and "Calcular", which
// checks the inputs, works out the method into the unit's variables and shows the result page.
// The simplified and the complete forms are this class built from their descriptors.
#pragma once
#include "common/StoredWorkController.h"
#include "involutive/InvolutiveInputDescriptor.h"
#include "platform/Form.h"

#include <QHash>

class QAction;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;
class QToolBar;
class QToolButton;
namespace platform {
class CaptionClock;
class Label;
}

class InvolutiveInputForm : public platform::Form {
    Q_OBJECT
public:
    explicit InvolutiveInputForm(const Involutive::InputDescriptor& descriptor);
    ~InvolutiveInputForm() override;

    const Involutive::InputDescriptor& descriptor() const { return d_; }

    // --- tool bar
    QToolBar* ToolBar1;
    QToolButton* ToolButton4;    // "Novo"
    QToolButton* ToolButton6a;   // "Sair"
    QToolButton* ToolButton8;    // "Abrir"
    QToolButton* TbSalvar;       // "Gravar": enabled while the work is unsaved
    QToolButton* BtnCalendarioa; // "Calculadora"
    QToolButton* ToolButton11a;  // "Calendário"
    QToolButton* ToolButton11;   // "Como Utilizar"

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

    QTimer* Timer1;
    platform::CaptionClock* Clock;
    std::vector<QAction*> MenuItems;

    // A control of the form by name ("Ed10", "CBox3").
    QWidget* control(const QString& name) const { return controls_.value(name); }
    // A line edit of the identification block or the inputs by name.
    QLineEdit* edit(const QString& name) const;
    // The numeric inputs, in screen order.
    const std::vector<QLineEdit*>& inputs() const { return inputs_; }
    // The work differs from the one last saved, opened or shown fresh.
    bool isModified() const;

    // --- events
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;

    void BtnCalcularClick();
    void ProcedimentosSairClick();
    void Calculadora1Click();
    void BtnCalendarioaClick();
    void ToolButton11aClick();
    void CBox3Change();
    void CBox1Change();
    void CBox2Select();

    // Empties every input: the combos, the edits, the date, the hidden edits and the notes.
    void Limpar();

    // --- stored work
    // "Novo": a fresh form, after asking to save unsaved changes.
    void TbNovoClick();
    // "Abrir": reads and checks a stored work, then fills the form with it.
    void TbAbrirClick();
    // "Gravar": false when the user cancelled the file name.
    bool TbSalvarClick();
    StoredWork::FileKind storedWorkKind() const;
    StoredWork::Record storedRecord() const;
    const QString& fileName() const;

private:
    void buildToolBar();
    void buildMenu();
    void buildIdentification();
    void buildPanels();
    void installKeyFilters();
    void connectHandlers();
    Involutive::InvolutiveReportData header() const;
    // The stored controls, in the file's order.
    std::vector<QWidget*> storedControls() const;
    QWidget* storedControl(const StoredWork::Place& place) const;
    void restore(const StoredWork::Record& record);

    Involutive::InputDescriptor d_;
    QHash<QString, QWidget*> controls_;
    std::vector<QLineEdit*> inputs_;
    StoredWorkController* stored_ = nullptr;
};
