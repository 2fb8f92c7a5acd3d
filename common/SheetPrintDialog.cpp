#include "common/SheetPrintDialog.h"

#include "common/PrintDialogSupport.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Guard.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

using namespace platform;

namespace {

// A data sheet's dialog: the model's, with "Visualizar" for the sheet's preview.
SheetPrintMember dataSheetMember(const char* formName)
{
    return {QString::fromLatin1(formName), {618, 254}, QStringLiteral("Ficha"), true, true, false, Colors::silver,
            true, QStringLiteral("BtnOK"), QStringLiteral("Clique aqui para voltar"), true, false, 148, 178};
}

// The apartment subject sheet's dialog opens at its own place, with minimise and maximise boxes.
SheetPrintMember placedMember(const char* formName)
{
    SheetPrintMember m = dataSheetMember(formName);
    m.outerSize = {621, 250};
    m.centred = false;
    m.buttonsTop = 144;
    m.progressTop = 174;
    return m;
}

// The semi-detached house's dialogs write their heading word in white.
SheetPrintMember whiteHeadingMember(const char* formName)
{
    SheetPrintMember m = dataSheetMember(formName);
    m.headingColor = Colors::white;
    return m;
}

// The photo annex's dialog: "Visualizar", the copies' label on the form above their panel.
SheetPrintMember photoMember(const char* formName, const QString& checkCaption)
{
    return {QString::fromLatin1(formName), {684, 272}, checkCaption, true, true, true, Colors::silver, true,
            QStringLiteral("BtnOK"), QStringLiteral("Clique aqui para voltar"), true, false, 152, 183};
}

// A signed dialog: the photo annex's under the signature panel, as tall as a report's dialog.
// The rural list's dialog puts its check box first in the tab order.
SheetPrintMember signedMember(const char* formName, const QString& checkCaption, bool checkBoxFirst = false)
{
    SheetPrintMember m = photoMember(formName, checkCaption);
    m.outerSize = {684, 390};
    m.signature = true;
    if (checkBoxFirst)
        m.tabOrder = QStringList{QStringLiteral("CheckBox1"), QStringLiteral("Mk1"),      QStringLiteral("Ed1"),
                                 QStringLiteral("Ed2"),       QStringLiteral("SpinEdit1"), QStringLiteral("ListBox1"),
                                 QStringLiteral("BtnOK"),     QStringLiteral("BtnVsL"),    QStringLiteral("BtnSair")};
    return m;
}

} // namespace

const SheetPrintMember& sheetPrintMember(SheetPrintKind kind)
{
    static const SheetPrintMember members[] = {
        // The model: the warehouse sample sheet's dialog.
        dataSheetMember("FormImpBGalpao"),
        photoMember("FormImpFoto", QStringLiteral("Página 01")),
        dataSheetMember("FormImpBGalpaoV"),
        dataSheetMember("FormImpBLote"),
        dataSheetMember("FormImpBLoteV"),
        dataSheetMember("FormImpBApartamento"),
        placedMember("FormImpBApartamentoV"),
        dataSheetMember("FormImpBCasaIsolada"),
        dataSheetMember("FormImpBCasaIsoladaV"),
        dataSheetMember("FormImpBGleba"),
        dataSheetMember("FormImpBGlebaV"),
        dataSheetMember("FormImpBLoja"),
        dataSheetMember("FormImpBLojaV"),
        whiteHeadingMember("FormImpBCasaGeminada"),
        whiteHeadingMember("FormImpBCasaGeminadaV"),
        dataSheetMember("FormImpBSala"),
        dataSheetMember("FormImpBSalaV"),
        dataSheetMember("FormImpBPersonalizado"),
        dataSheetMember("FormImpBPersonalizadoV"),
        // The start-up dialogs of the cash book and the hours timesheet.
        {QStringLiteral("FormImpCaixa"), {618, 254}, QStringLiteral("Relatório"), true, false, false, Colors::silver,
         true, QStringLiteral("BtnImprimir"), QStringLiteral("Clique aqui para sair"), true, true, 148, 178},
        {QStringLiteral("FormImpRelHoras"), {617, 257}, QStringLiteral("Relatório"), true, false, false,
         Colors::silver, true, QStringLiteral("BtnImprimir"), QStringLiteral("Clique aqui para sair"), true, true, 150,
         181},
        // The signed dialogs of the improvements lists and the income forms.
        signedMember("FormImpCusto2", QStringLiteral("Página 01")),
        signedMember("FormImpCusto1R", QStringLiteral("Página 01"), true),
        signedMember("FormImpVLocativo", QStringLiteral("Página 01")),
        signedMember("FormImpVVenal", QStringLiteral("Página 01")),
        signedMember("FormImpCParticulares", QStringLiteral("Relatório")),
        signedMember("FormImpFComercio", QStringLiteral("Página 01")),
        signedMember("FormImpPontoComercial", QStringLiteral("Página 01")),
    };
    return members[static_cast<int>(kind)];
}

SheetPrintDialog::SheetPrintDialog(const SheetPrintMember& member, printing::Report report)
    : PrintDialogFrame(member.formName, std::move(report)), member_(member)
{
    setCaption(QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
    setBorderIcons(member.centred ? BorderIcons::SystemMenu : BorderIcons::Standard);
    setOuterSize(member.outerSize.width(), member.outerSize.height());
    if (member.centred)
        centreOnScreen();

    QWidget* c = client();
    const int width = member.outerSize.width() - 44; // the panels across the dialog
    buildHeading(width, member.headingColor);
    // Everything under the heading moves down below the signature panel, where there is one.
    int shift = 0;
    if (member.signature) {
        signature_ = buildSignaturePanel(c, QStringLiteral("Digite o nome"));
        Panel4 = signature_.Panel4;
        Mk1 = signature_.Mk1;
        Ed1 = signature_.Ed1;
        Ed2 = signature_.Ed2;
        shift = SignaturePanelShift;
    }
    const int top = 47 + shift;

    // The check-box panel and the printer list reach down to just above the progress bar.
    const int bottom = member.progressTop + shift - 6;
    Panel2 = panel(c, QStringLiteral("Panel2"), {17, top, 184, bottom - top}, Colors::skyBlue, Bevel::Single);
    CheckBox1 = checkBox(Panel2, QStringLiteral("CheckBox1"), {8, 8, 120, 17}, member.checkCaption);
    CheckBox1->setChecked(true);
    if (member.hints)
        setHint(CheckBox1, QStringLiteral("Marque para imprimir todo o relatório"));

    const QFont labels = member.labelsOnForm ? QFont(Font::arial(12)) : QFont(Font::standard());
    const QColor labelColor = member.labelsOnForm ? Colors::navy : QColor();
    if (member.labelsOnForm) {
        Label2 = label(c, QStringLiteral("Label2"), {208, top - 3}, QStringLiteral("Nº de Cópias:"), labels,
                       labelColor);
        Panel3 = panel(c, QStringLiteral("Panel3"), {208, top + 16, 193, 82}, Colors::skyBlue, Bevel::Single);
        SpinEdit1 = copiesSpinEdit(Panel3, {58, 27, 73, 24}, member.hints, member.oneCharacterCopies);
    } else {
        Panel3 = panel(c, QStringLiteral("Panel3"), {208, top, 193, 98}, Colors::skyBlue, Bevel::Single);
        Label2 = label(Panel3, QStringLiteral("Label2"), {60, 14}, QStringLiteral("Nº de Cópias:"), labels,
                       labelColor);
        SpinEdit1 = copiesSpinEdit(Panel3, {58, 40, 73, 24}, member.hints, member.oneCharacterCopies);
    }
    Label3 = label(c, QStringLiteral("Label3"), {408, top - 3}, QStringLiteral("Selecione uma impressora:"), labels,
                   labelColor);
    ListBox1 = listBox(c, QStringLiteral("ListBox1"), {408, top + 16, width + 17 - 408, bottom - top - 16});
    setColors(ListBox1, Colors::cream);

    const QFont buttons = Font::arial(13).bold();
    const int buttonsTop = member.buttonsTop + shift;
    BtnOK = button(c, member.printButtonName, {209, buttonsTop, 64, 25}, QStringLiteral("Imprimir"), buttons);
    setHint(BtnOK, QStringLiteral("Clique aqui para imprimir"));
    int backLeft = 276;
    if (member.previewButton) {
        BtnVsL = button(c, QStringLiteral("BtnVsL"), {276, buttonsTop, 73, 25}, QStringLiteral("Visualizar"), buttons);
        setHint(BtnVsL, QStringLiteral("Clique aqui para visualizar"));
        backLeft = 352;
        onClick(BtnVsL, this, &SheetPrintDialog::BtnVsLClick);
    }
    BtnSair = button(c, QStringLiteral("BtnSair"), {backLeft, buttonsTop, 49, 25}, QStringLiteral("Voltar"), buttons);
    setHint(BtnSair, member.backHint);
    ProgressBar1 = progressBar(c, QStringLiteral("ProgressBar1"), {17, member.progressTop + shift, width, 16});
    applyTabOrder(member.tabOrder);

    onClick(BtnOK, this, &SheetPrintDialog::BtnOKClick);
    onClick(BtnSair, this, &SheetPrintDialog::BtnSairClick);
}

void SheetPrintDialog::FormShow()
{
    printing::fillPrinterList(ListBox1);
    if (member_.kept)
        CheckBox1->setChecked(true);
    if (Mk1)
        Mk1->setFocus(Qt::OtherFocusReason);
}

printing::Signature SheetPrintDialog::signature() const
{
    return Mk1 ? signature_.signature() : printing::Signature();
}

printing::PrintChoice SheetPrintDialog::choice() const
{
    printing::PrintChoice c;
    // The one box is the last box: it stands for the whole document.
    if (report_.pageCount() > 0)
        c.pages = sheetsOfPageBox(1, 1, report_.pageCount());
    c.copies = SpinEdit1->value();
    c.signature = signature();
    printing::choosePrinter(c, ListBox1->currentItem() && ListBox1->currentItem()->isSelected()
                                   ? ListBox1->currentItem()
                                   : nullptr);
    return c;
}

void SheetPrintDialog::BtnOKClick()
{
    if (!CheckBox1->isChecked())
        fail(CheckBox1, QStringLiteral("Marque o que deseja imprimir."));
    const printing::PrintChoice c = choice();
    if (c.pages.isEmpty())
        throw Calc::UserError(QStringLiteral("Não há páginas para imprimir."));
    if (!c.pdf && c.printerName.isEmpty())
        fail(ListBox1, QStringLiteral("Selecione uma impressora."));
    printWithProgress(ProgressBar1, report_, c);
}

void SheetPrintDialog::BtnVsLClick()
{
    printing::previewReport(report_, choice());
}

void SheetPrintDialog::Reset()
{
    if (!member_.kept)
        CheckBox1->setChecked(true);
    SpinEdit1->setValue(1);
    if (Mk1)
        signature_.clear();
}

void SheetPrintDialog::BtnSairClick()
{
    Reset();
    close();
}

void SheetPrintDialog::FormClose()
{
    Reset();
}

