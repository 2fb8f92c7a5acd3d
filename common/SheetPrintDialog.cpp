/*
 * Builds every small print dialog in the family from one data row, a SheetPrintMember. The helper
 * functions each start from the data sheet's row and change a few fields, and sheetPrintMember()
 * picks a kind's row from a static table. The constructor lays the controls out from that row and
 * moves everything below the signature panel down when the row asks for one. FormShow fills the
 * printer list. The "Imprimir" and "Visualizar" clicks build a PrintChoice through choice() and
 * then print or preview. Reset puts back the check box, the copies and the signature. The dialog
 * keeps the row by reference, so the row must outlive it; the rows of sheetPrintMember() are
 * static.
 */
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

#include <iterator>

using namespace platform;

namespace {

// A data sheet's dialog: the model's, with "Visualizar" for the sheet's preview.
SheetPrintMember dataSheetMember(SheetPrintKind kind, const char* formName)
{
    // Any field not named here keeps its SheetPrintMember default: centred, silver heading, no
    // labels on the form, no signature, and the buttons named "BtnOK".
    return {.kind = kind, .formName = QString::fromLatin1(formName), .outerSize = {618, 254},
            .checkCaption = QStringLiteral("Ficha"), .previewButton = true, .buttonsTop = 148, .progressTop = 178};
}

// The apartment subject sheet's dialog opens at its own place, with minimise and maximise boxes.
SheetPrintMember placedMember(SheetPrintKind kind, const char* formName)
{
    // Only the size, the placing and the two vertical positions differ from the data sheet's row;
    // buttons and bar move up 4 pixels.
    SheetPrintMember m = dataSheetMember(kind, formName);
    m.outerSize = {621, 250};
    m.centred = false;
    m.buttonsTop = 144;
    m.progressTop = 174;
    return m;
}

// The semi-detached house's dialogs write their heading word in white.
SheetPrintMember whiteHeadingMember(SheetPrintKind kind, const char* formName)
{
    // Everything but the heading colour is the data sheet's row.
    SheetPrintMember m = dataSheetMember(kind, formName);
    m.headingColor = Colors::white;
    return m;
}

// The photo annex's dialog: "Visualizar", the copies' label on the form above their panel.
SheetPrintMember photoMember(SheetPrintKind kind, const char* formName, const QString& checkCaption)
{
    // buttonsTop and progressTop keep their defaults (152, 183), a little lower than the data
    // sheet's 148 and 178.
    return {.kind = kind, .formName = QString::fromLatin1(formName), .outerSize = {684, 272},
            .checkCaption = checkCaption, .previewButton = true, .labelsOnForm = true};
}

// The rural improvements list's dialog puts its check box first in the tab order.
const QStringList CheckBoxFirstTabOrder{
    QStringLiteral("CheckBox1"), QStringLiteral("Mk1"),      QStringLiteral("Ed1"),   QStringLiteral("Ed2"),
    QStringLiteral("SpinEdit1"), QStringLiteral("ListBox1"), QStringLiteral("BtnOK"), QStringLiteral("BtnVsL"),
    QStringLiteral("BtnSair")};

// A signed dialog: the photo annex's under the signature panel, as tall as a report's dialog.
SheetPrintMember signedMember(SheetPrintKind kind, const char* formName, const QString& checkCaption,
                              const QStringList& tabOrder = {})
{
    // The row is 118 pixels taller than the photo row (390 against 272). The constructor moves the
    // rest down by SignaturePanelShift. The tab order is applied only when it is given.
    SheetPrintMember m = photoMember(kind, formName, checkCaption);
    m.outerSize = {684, 390};
    m.signature = true;
    m.tabOrder = tabOrder;
    return m;
}

} // namespace

const SheetPrintMember& sheetPrintMember(SheetPrintKind kind)
{
    using K = SheetPrintKind;
    // sheetPrintMember() indexes this table by the enum's value, so rows must stay in the order of
    // SheetPrintKind. The static_assert below checks only the count, not the order, and no row's
    // .kind is compared with its position.
    static const SheetPrintMember members[] = {
        // The model: the warehouse sample sheet's dialog.
        dataSheetMember(K::BGalpao, "FormImpBGalpao"),
        photoMember(K::Foto, "FormImpFoto", QStringLiteral("Página 01")),
        dataSheetMember(K::BGalpaoV, "FormImpBGalpaoV"),
        dataSheetMember(K::BLote, "FormImpBLote"),
        dataSheetMember(K::BLoteV, "FormImpBLoteV"),
        dataSheetMember(K::BApartamento, "FormImpBApartamento"),
        placedMember(K::BApartamentoV, "FormImpBApartamentoV"),
        dataSheetMember(K::BCasaIsolada, "FormImpBCasaIsolada"),
        dataSheetMember(K::BCasaIsoladaV, "FormImpBCasaIsoladaV"),
        dataSheetMember(K::BGleba, "FormImpBGleba"),
        dataSheetMember(K::BGlebaV, "FormImpBGlebaV"),
        dataSheetMember(K::BLoja, "FormImpBLoja"),
        dataSheetMember(K::BLojaV, "FormImpBLojaV"),
        whiteHeadingMember(K::BCasaGeminada, "FormImpBCasaGeminada"),
        whiteHeadingMember(K::BCasaGeminadaV, "FormImpBCasaGeminadaV"),
        dataSheetMember(K::BSala, "FormImpBSala"),
        dataSheetMember(K::BSalaV, "FormImpBSalaV"),
        dataSheetMember(K::BPersonalizado, "FormImpBPersonalizado"),
        dataSheetMember(K::BPersonalizadoV, "FormImpBPersonalizadoV"),
        // The start-up dialogs of the cash book and the hours timesheet.
        {.kind = K::Caixa, .formName = QStringLiteral("FormImpCaixa"), .outerSize = {618, 254},
         .checkCaption = QStringLiteral("Relatório"), .printButtonName = QStringLiteral("BtnImprimir"),
         .backHint = QStringLiteral("Clique aqui para sair"), .kept = true, .buttonsTop = 148, .progressTop = 178},
        {.kind = K::Horas, .formName = QStringLiteral("FormImpRelHoras"), .outerSize = {617, 257},
         .checkCaption = QStringLiteral("Relatório"), .printButtonName = QStringLiteral("BtnImprimir"),
         .backHint = QStringLiteral("Clique aqui para sair"), .kept = true, .buttonsTop = 150, .progressTop = 181},
        // The signed dialogs of the improvements lists and the income forms.
        signedMember(K::Custo2, "FormImpCusto2", QStringLiteral("Página 01")),
        signedMember(K::Custo1R, "FormImpCusto1R", QStringLiteral("Página 01"), CheckBoxFirstTabOrder),
        signedMember(K::VLocativo, "FormImpVLocativo", QStringLiteral("Página 01")),
        signedMember(K::VVenal, "FormImpVVenal", QStringLiteral("Página 01")),
        signedMember(K::CParticulares, "FormImpCParticulares", QStringLiteral("Relatório")),
        signedMember(K::FComercio, "FormImpFComercio", QStringLiteral("Página 01")),
        signedMember(K::PontoComercial, "FormImpPontoComercial", QStringLiteral("Página 01")),
    };
    // One more or one fewer row than SheetPrintKind::Count stops the build.
    static_assert(std::size(members) == static_cast<std::size_t>(K::Count), "one row per kind of dialog");
    return members[static_cast<int>(kind)];
}

SheetPrintDialog::SheetPrintDialog(const SheetPrintMember& member, printing::Report report)
    : PrintDialogFrame(member.formName, std::move(report)), member_(member)
{
    setCaption(QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
    // A centred dialog shows only the system menu; one at its designed place also gets the
    // minimise and maximise boxes.
    setBorderIcons(member.centred ? BorderIcons::SystemMenu : BorderIcons::Standard);
    setOuterSize(member.outerSize.width(), member.outerSize.height());
    if (member.centred)
        centreOnScreen();

    QWidget* c = client();
    // For the data sheets this is 618 - 44 = 574. The progress bar spans it from x = 17, and the
    // printer list ends at the same right edge, 17 + 574 = 591.
    const int width = member.outerSize.width() - 44; // the panels across the dialog
    buildHeading(width, member.headingColor);
    // Everything under the heading moves down below the signature panel, where there is one.
    int shift = 0;
    // The panel's fields are copied into the public pointers. Mk1 being non-null is what
    // signature(), FormShow and Reset later test to tell a signed member.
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
    setHint(CheckBox1, QStringLiteral("Marque para imprimir todo o relatório"));

    // Without labels on the form, the colour is a default-constructed QColor, handed to label() as
    // it is.
    const QFont labels = member.labelsOnForm ? QFont(Font::arial(12)) : QFont(Font::standard());
    const QColor labelColor = member.labelsOnForm ? Colors::navy : QColor();
    // Both branches end the copies panel at top + 98: here it starts 16 pixels lower under its own
    // label and is 82 high, against 98 in the other branch.
    if (member.labelsOnForm) {
        Label2 = label(c, QStringLiteral("Label2"), {208, top - 3}, QStringLiteral("Nº de Cópias:"), labels,
                       labelColor);
        Panel3 = panel(c, QStringLiteral("Panel3"), {208, top + 16, 193, 82}, Colors::skyBlue, Bevel::Single);
        SpinEdit1 = copiesSpinEdit(Panel3, {58, 27, 73, 24});
    } else {
        Panel3 = panel(c, QStringLiteral("Panel3"), {208, top, 193, 98}, Colors::skyBlue, Bevel::Single);
        Label2 = label(Panel3, QStringLiteral("Label2"), {60, 14}, QStringLiteral("Nº de Cópias:"), labels,
                       labelColor);
        SpinEdit1 = copiesSpinEdit(Panel3, {58, 40, 73, 24});
    }
    Label3 = label(c, QStringLiteral("Label3"), {408, top - 3}, QStringLiteral("Selecione uma impressora:"), labels,
                   labelColor);
    // The list starts 16 pixels under its label and ends at bottom, the same line as Panel2. Its
    // width is width + 17 - 408, e.g. 574 + 17 - 408 = 183 for a data sheet.
    ListBox1 = listBox(c, QStringLiteral("ListBox1"), {408, top + 16, width + 17 - 408, bottom - top - 16});
    setColors(ListBox1, Colors::cream);

    const QFont buttons = Font::arial(13).bold();
    const int buttonsTop = member.buttonsTop + shift;
    BtnOK = button(c, member.printButtonName, {209, buttonsTop, 64, 25}, QStringLiteral("Imprimir"), buttons);
    setHint(BtnOK, QStringLiteral("Clique aqui para imprimir"));
    // Without "Visualizar", "Voltar" takes its place at 276. With it, "Visualizar" spans 276 to
    // 349 and "Voltar" moves to 352.
    int backLeft = 276;
    if (member.previewButton) {
        BtnVsL = button(c, QStringLiteral("BtnVsL"), {276, buttonsTop, 73, 25}, QStringLiteral("Visualizar"), buttons);
        setHint(BtnVsL, QStringLiteral("Clique aqui para visualizar"));
        backLeft = 352;
        // Connected only where the button exists; BtnVsL stays null in the other members.
        onClick(BtnVsL, this, &SheetPrintDialog::BtnVsLClick);
    }
    BtnSair = button(c, QStringLiteral("BtnSair"), {backLeft, buttonsTop, 49, 25}, QStringLiteral("Voltar"), buttons);
    setHint(BtnSair, member.backHint);
    // The bar gets the same shift as the buttons, so it stays under them in the signed members.
    ProgressBar1 = progressBar(c, QStringLiteral("ProgressBar1"), {17, member.progressTop + shift, width, 16});
    applyTabOrder(member.tabOrder);

    onClick(BtnOK, this, &SheetPrintDialog::BtnOKClick);
    onClick(BtnSair, this, &SheetPrintDialog::BtnSairClick);
}

void SheetPrintDialog::FormShow()
{
    // The list is filled again at every showing.
    printing::fillPrinterList(ListBox1);
    // A kept instance is shown more than once and Reset leaves its box as the user left it, so the
    // box is ticked again here.
    if (member_.kept)
        CheckBox1->setChecked(true);
    // Only signed members have Mk1.
    if (Mk1)
        Mk1->setFocus(Qt::OtherFocusReason);
}

printing::Signature SheetPrintDialog::signature() const
{
    // Members without the panel return a default Signature rather than reading the empty
    // SignaturePanel.
    return Mk1 ? signature_.signature() : printing::Signature();
}

printing::PrintChoice SheetPrintDialog::choice() const
{
    // With no pages, c.pages stays empty, and BtnOKClick refuses to print on that.
    printing::PrintChoice c;
    // The one box is the last box: it stands for the whole document.
    if (report_.pageCount() > 0)
        c.pages = sheetsOfPageBox(1, 1, report_.pageCount());
    // The copies come straight from the spin box.
    c.copies = SpinEdit1->value();
    c.signature = signature();
    // The current item counts only when it is also selected; otherwise choosePrinter is handed
    // null.
    printing::choosePrinter(c, ListBox1->currentItem() && ListBox1->currentItem()->isSelected()
                                   ? ListBox1->currentItem()
                                   : nullptr);
    return c;
}

void SheetPrintDialog::BtnOKClick()
{
    // The checks run in this order: the check box, then pages, then the printer. An empty page
    // list is a Calc::UserError, unlike the other two.
    if (!CheckBox1->isChecked())
        fail(CheckBox1, QStringLiteral("Marque o que deseja imprimir."));
    const printing::PrintChoice c = choice();
    if (c.pages.isEmpty())
        throw Calc::UserError(QStringLiteral("Não há páginas para imprimir."));
    // A PDF choice needs no printer name.
    if (!c.pdf && c.printerName.isEmpty())
        fail(ListBox1, QStringLiteral("Selecione uma impressora."));
    printWithProgress(ProgressBar1, report_, c);
}

void SheetPrintDialog::BtnVsLClick()
{
    // Previewing uses the same choice but none of the checks BtnOKClick makes.
    printing::previewReport(report_, choice());
}

void SheetPrintDialog::Reset()
{
    // A kept member keeps the box as it is, and FormShow ticks it again on the next showing.
    if (!member_.kept)
        CheckBox1->setChecked(true);
    SpinEdit1->setValue(1);
    if (Mk1)
        signature_.clear();
}

void SheetPrintDialog::BtnSairClick()
{
    // Reset only sets values, so it does no harm if FormClose runs it again.
    Reset();
    close();
}

void SheetPrintDialog::FormClose()
{
    Reset();
}

