// The small print dialog of the data sheets, the photo annex and a few other outputs: one check
// box naming what is printed (the whole document, however many sheets it takes), copies,
// printer. The dialogs of the reports printed on one or two sheets (the improvements lists and
// the income forms) add the signature panel of the report dialogs above them. Its members
// differ only in the data of SheetPrintMember; a new member is a kind, a row of
// sheetPrintMember() and a thin class in its unit (common/UImPFoto.h holds TFormImpFoto).
//
// The opener hands the pages in (see common/Printing.h) and shows the dialog:
//
//     std::unique_ptr<TFormImpFoto> dialog(new TFormImpFoto(report));
//     dialog->showModal();
#pragma once
#include "common/PrintDialogSupport.h"
#include "common/Printing.h"
#include "platform/FontsAndColors.h"
#include "platform/Form.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

class QAction;
class QCheckBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
namespace platform {
class Label;
}

// The members of the family, in the order of their rows in sheetPrintMember(); Count is their
// number.
enum class SheetPrintKind {
    BGalpao, Foto,
    // The data sheets' dialogs (the model is BGalpao's).
    BGalpaoV, BLote, BLoteV, BApartamento, BApartamentoV, BCasaIsolada, BCasaIsoladaV,
    BGleba, BGlebaV, BLoja, BLojaV, BCasaGeminada, BCasaGeminadaV, BSala, BSalaV, BPersonalizado, BPersonalizadoV,
    // The start-up dialogs of the cash book and the hours timesheet.
    Caixa, Horas,
    // The signed dialogs: the improvements lists (urban, rural) and the five income forms.
    Custo2, Custo1R, VLocativo, VVenal, CParticulares, FComercio, PontoComercial,
    Count
};

// What tells one member of the family from another. A row leaves out what most members share:
// the field's value here.
struct SheetPrintMember {
    SheetPrintKind kind;
    QString formName;                 // "FormImpFoto"
    QSize outerSize;
    QString checkCaption;             // "Ficha", "Página 01", "Relatório"
    bool previewButton = false;       // "Visualizar" between "Imprimir" and "Voltar"
    bool labelsOnForm = false;        // the copies label on the form above its panel, navy 12 px labels
    QColor headingColor = platform::Colors::silver; // the heading word
    bool centred = true;              // otherwise at its designed place, with minimise and maximise boxes
    QString printButtonName = QStringLiteral("BtnOK"); // or "BtnImprimir"
    QString backHint = QStringLiteral("Clique aqui para voltar"); // hint of "Voltar"
    // A start-up instance kept between showings: "Voltar" and the close box only set the copies
    // to 1 and close, and showing ticks the check box.
    bool kept = false;
    int buttonsTop = 152;
    int progressTop = 183;
    // The signature panel "Dados da Assinatura do Relatório" across the top, the rest of the
    // dialog under it; showing gives the focus to its date.
    bool signature = false;
    // The tab order by control name; empty: the order of creation.
    QStringList tabOrder{};
};

const SheetPrintMember& sheetPrintMember(SheetPrintKind kind);

class SheetPrintDialog : public PrintDialogFrame {
    Q_OBJECT
public:
    SheetPrintDialog(const SheetPrintMember& member, printing::Report report);

    // The signature panel, in the signed members only (its pointers null in the others).
    QFrame* Panel4 = nullptr;
    QLineEdit* Mk1 = nullptr;
    QLineEdit* Ed1 = nullptr;
    QLineEdit* Ed2 = nullptr;
    QFrame* Panel2;
    QCheckBox* CheckBox1;
    QFrame* Panel3;
    platform::Label* Label2;
    QSpinBox* SpinEdit1;
    platform::Label* Label3;
    QListWidget* ListBox1;
    QPushButton* BtnOK;               // named "BtnImprimir" in the members that say so
    QPushButton* BtnVsL = nullptr;    // only in the members with "Visualizar"
    QPushButton* BtnSair;
    QProgressBar* ProgressBar1;

    // The signature data as typed; empty in the members without the panel.
    printing::Signature signature() const;

    void FormShow() override;
    void FormClose() override;
    void BtnOKClick();
    void BtnVsLClick();
    void BtnSairClick();

private:
    printing::PrintChoice choice() const;
    void Reset();

    const SheetPrintMember& member_;
    SignaturePanel signature_{};
};
