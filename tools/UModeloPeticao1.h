// The court petition templates: a fee proposal, the filing of the report or a request for
// further documents, written from the fields of the chosen kind into a justified letter that
// prints on one A4 page. Each kind has its own panel of fields; the three panels are built from
// one field table. The work (the fields of all three panels) is stored as ".MTP" files.
#pragma once
#include "common/Printing.h"
#include "common/StoredFields.h"
#include "tools/PetitionLetters.h"
#include "tools/SupportTool.h"

#include <QList>

#include <memory>
#include <vector>

class QComboBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
namespace platform {
class CaptionClock;
}

class TFormPeticao1 : public SupportTool {
    Q_OBJECT
public:
    TFormPeticao1();
    ~TFormPeticao1() override;

    using Kind = PetitionLetters::Kind;

    QFrame* Panel6A = nullptr;
    QComboBox* CBox4 = nullptr;
    QLineEdit* EdApoio3 = nullptr;  // the salutations the fill writes, hidden
    QLineEdit* EdApoio3B = nullptr;
    QLineEdit* EdApoio4A = nullptr;
    QFrame* Panel1 = nullptr; // fee proposal
    QFrame* Panel3 = nullptr; // report filing
    QFrame* Panel2 = nullptr; // further documents
    QLineEdit* Ed23 = nullptr;     // "Valor dos Honorários:"
    QPlainTextEdit* Memo1 = nullptr; // the fee in words
    QLineEdit* Ed24 = nullptr;     // the fee in figures as the letter writes it, hidden
    QComboBox* CBoxDoc = nullptr;
    QList<QLineEdit*> documents; // Ed11A ... Ed18A
    QFrame* Panel4 = nullptr;
    QPushButton* BtnPreencher = nullptr;
    QPushButton* BtnImprimir = nullptr;
    QPushButton* BtnLimpar = nullptr;
    QTextEdit* RichEdit1 = nullptr;

    // The field of a panel by its name ("Ed1B", "CBox2A", "MData").
    QWidget* field(const QString& name) const;
    // The kind CBox4 reads.
    Kind kind() const;
    // The field panel of kind.
    QFrame* panelOf(Kind kind) const;
    // The letter on screen, its paragraphs ending in "\r"; empty when there is none.
    const QString& letter() const { return letter_; }

    void CBox4Select();
    void CBoxDocChange();
    void BtnPreencherClick();
    void LimparTexto();
    void Ed1Change();
    void Ed23Change();
    void Novo1Click();
    void LimparTudo();
    void Criptografia();
    void Descriptografia();

    void Imprimir() override;

    platform::CaptionClock* clock() const { return clock_; }
    // The work differs from what was last saved, opened or started afresh.
    bool unsaved() const { return storedWork()->unsaved(); }

    static const StoredWork::FileKind& storedKind();
    StoredWork::Record record() const;
    // The one A4 page of the letter on screen.
    printing::Report report() const;

protected:
    void ToolActivate() override;
    void FormClose() override;

private:
    struct Slot; // a field of a panel and its row of the field table
    void buildKindPanel();
    void buildFieldPanel(Kind kind);
    void buildLetterPanel();
    void showKind(Kind kind);
    void setDocumentCount(int count);
    void setPrintable(bool on);
    void showLetter(const QString& text);
    void requireFields(Kind kind) const;
    PetitionLetters::Fields letterFields(Kind kind) const;
    void cipher(const QString& mode);
    void fill(const StoredWork::Record& record);
    QWidget* controlAt(const StoredWork::Place& place) const;
    const Slot* slotOf(const QString& name) const;
    const Slot* slotShowing(const QWidget* control) const;
    // The stored fields in the file's order (PetitionFields::storedPlaces).
    void declareStoredFields();

    std::vector<Slot> slots_;
    StoredFields::Declaration fields_;
    QString letter_;
    platform::CaptionClock* clock_ = nullptr;
};

extern TFormPeticao1* FormPeticao1;
