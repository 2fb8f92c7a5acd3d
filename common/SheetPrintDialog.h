// The small print dialog of the data sheets, the photo annex and a few other outputs: one check
// box naming what is printed, copies, printer. Its members differ only in the data of
// SheetPrintMember; a new member is a row of sheetPrintMember() and a thin class in its unit
// (common/UImPFoto.h holds TFormImpFoto).
//
// The opener hands the pages in (see common/Printing.h) and shows the dialog:
//
//     std::unique_ptr<TFormImpFoto> dialog(new TFormImpFoto(report));
//     dialog->showModal();
#pragma once
#include "common/PrintDialogSupport.h"
#include "common/Printing.h"
#include "platform/Form.h"

#include <QColor>
#include <QSize>
#include <QString>

class QAction;
class QCheckBox;
class QFrame;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
namespace platform {
class Label;
}

struct SheetPrintMember {
    QString formName;                 // "FormImpFoto"
    QSize outerSize;
    QString checkCaption;             // "Ficha", "Página 01", "Relatório"
    bool hints = true;                // hints on the check box and the copies field
    bool previewButton = false;       // "Visualizar" between "Imprimir" and "Voltar"
    bool labelsOnForm = false;        // the copies label on the form above its panel, navy 12 px labels
    QColor headingColor;              // the heading word
    bool centred = true;              // otherwise at its designed place, with minimise and maximise boxes
    QString printButtonName;          // "BtnOK" or "BtnImprimir"
    QString backHint;                 // hint of "Voltar"
    bool oneCharacterCopies = true;   // the copies field takes one typed character
    // A start-up instance kept between showings: "Voltar" and the close box only set the copies
    // to 1 and close, and showing ticks the check box.
    bool kept = false;
    int buttonsTop = 152;
    int progressTop = 183;
};

enum class SheetPrintKind {
    BGalpao, Foto,
    // The data sheets' dialogs (the model is BGalpao's).
    BGalpaoV, BLote, BLoteV, BApartamento, BApartamentoV, BCasaIsolada, BCasaIsoladaV,
    BGleba, BGlebaV, BLoja, BLojaV, BCasaGeminada, BCasaGeminadaV, BSala, BSalaV, BPersonalizado, BPersonalizadoV,
    // The start-up dialogs of the cash book and the hours timesheet.
    Caixa, Horas,
};
const SheetPrintMember& sheetPrintMember(SheetPrintKind kind);

class SheetPrintDialog : public PrintDialogFrame {
    Q_OBJECT
public:
    SheetPrintDialog(const SheetPrintMember& member, printing::Report report);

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

    void FormShow() override;
    void FormClose() override;
    void BtnOKClick();
    void BtnVsLClick();
    void BtnSairClick();

private:
    printing::PrintChoice choice() const;

    const SheetPrintMember& member_;
};
