// PropertyDataSheet: a property data sheet ("ficha"), the one window every sample and subject
// sheet of every property type is, built from its SheetDescriptor. The sheet only holds what
// the user types and ticks: a heading, groups of labelled fields, check boxes and notes, under
// a tool bar ("Novo", "Sair", "Abrir", "Gravar", "Imprimir", "Calculadora", "Calendário",
// "Como Utilizar") and the menu "Anexo Fotográfico", "Módulo Suporte". It is stored as work
// of its own file type and printed as a filled form on A4.
//
// Each sheet is a thin class in its unit (TFormBGalpao in UGalpao ...); every opener creates
// one, shows it modally and frees it.
#pragma once
#include "common/StoredFields.h"
#include "common/StoredWorkController.h"
#include "datasheets/SheetDescriptor.h"
#include "datasheets/SheetPrinting.h"
#include "datasheets/SheetStoredWork.h"
#include "platform/Form.h"

#include <QList>
#include <QString>

#include <map>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QTextEdit;
class QToolBar;
class QToolButton;
namespace platform {
class Label;
}

class PropertyDataSheet : public platform::Form {
    Q_OBJECT
public:
    PropertyDataSheet(sheets::SheetType type, sheets::SheetRole role);

    sheets::SheetType type() const { return type_; }
    sheets::SheetRole role() const { return role_; }
    const sheets::SheetDescriptor& descriptor() const { return descriptor_; }

    QToolBar* ToolBar1;
    QToolButton* TbNovo;
    QToolButton* TbSair;
    QToolButton* TbAbrir;
    QToolButton* TbSalvar;   // "Gravar": enabled while the sheet differs from the one last kept
    QToolButton* TbImprimir; // named "V" on the office-room subject sheet
    QToolButton* TbCalculadora;
    QToolButton* TbCalendario;
    QToolButton* ToolButton4; // "Como Utilizar"
    QAction* AnexoFotogrfico1;
    QAction* MduloSuporte1;
    QFrame* Panel1; // the heading panel ("Panel2" on some sheets)
    platform::Label* Heading;
    QList<QGroupBox*> Groups;

    // An input of the sheet by name ("Ed1", "CB15", "ME1", "RE2", "CBox3", "ET3"); nullptr when none.
    QWidget* control(const QString& name) const;

    // The sheet differs from the one last saved, opened or started.
    bool isModified() const;
    // The file the sheet was last opened from or saved to.
    const QString& fileName() const;
    // What the sheet holds, in the order its stored work keeps it.
    sheets::SheetValues values() const;
    // Puts values into the sheet's controls (they must have the sheet's shape).
    void setValues(const sheets::SheetValues& values);
    // What the sheet shows, group by group and row by row, for printing.
    virtual sheets::PrintedSheet printed() const;

    // --- published procedures
    // Empties every edit, combo, date, note and mirror field and unticks every box.
    virtual void Limpar();
    // Every stored text field replaced by its enciphered form, and back.
    void Criptografia();
    void Descriptografia();
    // The controls Limpar clears, in its order: edits, combos, dates, notes, mirror fields, boxes.
    QList<QWidget*> clearedControls() const;

    // --- handlers
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;
    void TbNovoClick();
    void TbSairClick();
    void TbAbrirClick();
    // "Gravar": true when the sheet was saved (false when the file name was cancelled).
    bool TbSalvarClick();
    void TbImprimirClick();
    void TbCalculadoraClick();
    void TbCalendarioClick();
    void ToolButton4Click();
    void AnexoFotogrfico1Click();
    void MduloSuporte1Click();

    // Its stored work: the kind of file, the record of what the sheet shows, and a record its
    // kind accepted put back into the sheet; all from the sheet's declared fields.
    virtual StoredWork::FileKind storedKind() const;
    StoredWork::Record record() const;
    void fill(const StoredWork::Record& record);

    // --- what a sheet with parts of its own beside its groups gives differently
    // The text fields Criptografia and Descriptografia pass, in order.
    virtual QStringList cipherFields() const;
    // Where the focus goes on showing, activation, "Novo" and "Abrir".
    virtual QWidget* firstField() const;

protected:
    StoredWorkController& storedWork() const { return *stored_; }
    // A control of the sheet's own, found by control(name).
    void addControl(QWidget* input);
    // The heading's text, centred across its panel.
    void setHeading(const QString& text);
    // The stored fields in the file's order: the descriptor's (texts, dates, boxes) unless the
    // sheet has parts of its own.
    virtual StoredFields::Declaration declaredFields() const;
    // The descriptor's field named name added to fields as the sheet stores it.
    void declareSheetField(StoredFields::Declaration& fields, const QString& name) const;

private:
    void buildFrame();
    void buildGroup(const sheets::Group& group, int number, int& top);
    void connectInputs();
    void applyOpeningTexts();
    // The descriptor's fields alone, in the order of SheetValues.
    StoredFields::Declaration sheetFields() const;

    sheets::SheetType type_;
    sheets::SheetRole role_;
    const sheets::SheetDescriptor& descriptor_;
    std::map<QString, QWidget*> controls_;
    QList<QLineEdit*> edits_;
    QList<QComboBox*> combos_;
    QList<QLineEdit*> dates_;
    QList<QTextEdit*> notes_;
    QList<QLineEdit*> mirrors_;
    QList<QCheckBox*> boxes_;
    StoredWorkController* stored_ = nullptr;
};
