/*
 * Builds and runs the report print dialogs, one class set up by the row of reportPrintMember's
 * table for each kind of dialog. A row gives the form name, caption, page-box layout, copies panel
 * name, name hint and tab order. The constructor lays out the signature panel, the "Tudo" box with
 * one box per page, the copies spinner, the printer list and the buttons, and wires the boxes so
 * that "Tudo" and the page boxes exclude each other. BtnOKClick turns the ticked boxes into report
 * sheets and prints with progress, and BtnVsLClick previews the last page box ticked. Reset
 * restores the defaults both on "Voltar" and on close.
 */
#include "common/ReportPrintDialog.h"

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

const QString PtamCaption = QStringLiteral("Quintor 6.0 - PTAM");

// Eight pages in two columns: the full report.
const QList<ReportPageBox> EightPages{
    {QStringLiteral("CheckBox2"), 1, {8, 32}},   {QStringLiteral("CheckBox3"), 2, {8, 56}},
    {QStringLiteral("CheckBox3B"), 3, {8, 80}},  {QStringLiteral("CheckBox4"), 4, {8, 104}},
    {QStringLiteral("CheckBox5"), 5, {104, 32}}, {QStringLiteral("CheckBox6"), 6, {104, 56}},
    {QStringLiteral("CheckBox7"), 7, {104, 80}}, {QStringLiteral("CheckBox8"), 8, {104, 104}},
};
// Six pages, "Tudo" lower: the technical opinion.
const QList<ReportPageBox> SixPages{
    {QStringLiteral("CheckBox2"), 1, {8, 40}},   {QStringLiteral("CheckBox3"), 2, {8, 64}},
    {QStringLiteral("CheckBox4"), 3, {8, 88}},   {QStringLiteral("CheckBox6"), 4, {104, 40}},
    {QStringLiteral("CheckBox7"), 5, {104, 64}}, {QStringLiteral("CheckBox8"), 6, {104, 88}},
};
// Four pages in two columns. Each entry gives a box's object name, the report page number it
// stands for, and its place inside Panel2.
const QList<ReportPageBox> FourPages{
    {QStringLiteral("CheckBox2"), 1, {8, 32}},
    {QStringLiteral("CheckBox3"), 2, {8, 56}},
    {QStringLiteral("CheckBox4"), 3, {96, 32}},
    {QStringLiteral("CheckBox5"), 4, {96, 56}},
};
// Three pages in one column.
const QList<ReportPageBox> ThreePages{
    {QStringLiteral("CheckBox2"), 1, {8, 32}},
    {QStringLiteral("CheckBox3"), 2, {8, 56}},
    {QStringLiteral("CheckBox4"), 3, {8, 80}},
};

// The technical opinion's tab orders: the urban one from the buttons, the rural one from the date.
const QStringList OpinionTabOrder{QStringLiteral("BtnOK"),     QStringLiteral("BtnSair"),  QStringLiteral("PageBoxes"),
                                  QStringLiteral("SpinEdit1"), QStringLiteral("ListBox1"), QStringLiteral("Mk1"),
                                  QStringLiteral("Ed1"),       QStringLiteral("Ed2"),      QStringLiteral("BtnVsL")};
const QStringList RuralOpinionTabOrder{QStringLiteral("Mk1"),      QStringLiteral("Ed1"),   QStringLiteral("Ed2"),
                                       QStringLiteral("SpinEdit1"), QStringLiteral("PageBoxes"),
                                       QStringLiteral("ListBox1"), QStringLiteral("BtnOK"), QStringLiteral("BtnVsL"),
                                       QStringLiteral("BtnSair")};

// The cost dialogs' tab orders from the date on.
const QStringList CostTabOrder{QStringLiteral("Mk1"),     QStringLiteral("Ed1"),       QStringLiteral("Ed2"),
                               QStringLiteral("PageBoxes"), QStringLiteral("SpinEdit1"), QStringLiteral("BtnOK"),
                               QStringLiteral("BtnVsL"),  QStringLiteral("BtnSair"),   QStringLiteral("ListBox1")};
// The building cost order puts the page boxes last, after the buttons.
const QStringList BuildingCostTabOrder{QStringLiteral("Mk1"),     QStringLiteral("Ed1"),      QStringLiteral("Ed2"),
                                       QStringLiteral("SpinEdit1"), QStringLiteral("ListBox1"), QStringLiteral("BtnSair"),
                                       QStringLiteral("BtnVsL"),  QStringLiteral("BtnOK"),    QStringLiteral("PageBoxes")};

} // namespace

const ReportPrintMember& reportPrintMember(ReportPrintKind kind)
{
    using K = ReportPrintKind;
    // The rows use designated initialisers, so any field a row does not name keeps
    // ReportPrintMember's default.
    static const ReportPrintMember members[] = {
        // The full report's, urban and rural.
        {.kind = K::Comparativo, .formName = QStringLiteral("FormImpComparativo"), .pageBoxes = EightPages,
         .copiesPanelName = QStringLiteral("Panel3")},
        {.kind = K::ComparativoR, .formName = QStringLiteral("FormImpComparativoR"),
         .borderIcons = BorderIcons::Standard, .pageBoxes = EightPages, .copiesPanelName = QStringLiteral("Panel3")},
        // The technical opinion's, urban and rural.
        {.kind = K::Comparativopt, .formName = QStringLiteral("FormImpComparativopt"), .caption = PtamCaption,
         .allTop = 16, .pageBoxes = SixPages, .copiesPanelName = QStringLiteral("Panel3"), .tabOrder = OpinionTabOrder},
        {.kind = K::ComparativoRpt, .formName = QStringLiteral("FormImpComparativoRpt"), .caption = PtamCaption,
         .borderIcons = BorderIcons::Standard, .allTop = 16, .pageBoxes = SixPages,
         .copiesPanelName = QStringLiteral("Panel3"), .tabOrder = RuralOpinionTabOrder},
        // The cost and involutive families'.
        {.kind = K::ICusto, .formName = QStringLiteral("FormImpICusto"), .pageBoxes = FourPages,
         .tabOrder = CostTabOrder},
        {.kind = K::Benf, .formName = QStringLiteral("FormImpBenf"), .pageBoxes = ThreePages,
         .nameHint = QStringLiteral("Digite o Nome"), .tabOrder = BuildingCostTabOrder},
        {.kind = K::Ivs, .formName = QStringLiteral("FormImpIvs"), .borderIcons = BorderIcons::Standard,
         .pageBoxes = ThreePages},
        {.kind = K::Ivc, .formName = QStringLiteral("FormImpIvc"), .pageBoxes = ThreePages, .backResetsOnly = true},
        {.kind = K::BenfR, .formName = QStringLiteral("FormImpBenfR"), .pageBoxes = ThreePages,
         .tabOrder = CostTabOrder},
    };
    // The table is indexed by the kind's value, so rows must stay in the enum's order; the
    // assertion only checks that there is one row per kind.
    static_assert(std::size(members) == static_cast<std::size_t>(K::Count), "one row per kind of dialog");
    return members[static_cast<int>(kind)];
}

ReportPrintDialog::ReportPrintDialog(const ReportPrintMember& member, printing::Report report)
    : PrintDialogFrame(member.formName, std::move(report)), backResetsOnly_(member.backResetsOnly)
{
    setCaption(member.caption);
    setBorderIcons(member.borderIcons);
    setOuterSize(684, 390);
    centreOnScreen();

    QWidget* c = client();
    buildHeading(640, Colors::silver, 279);

    // signature_ keeps the panel's widgets and reads the signature from them; the form's members
    // below point at the same widgets.
    signature_ = buildSignaturePanel(c, member.nameHint);
    Panel4 = signature_.Panel4;
    Label4 = signature_.Label4;
    Label5 = signature_.Label5;
    Label6 = signature_.Label6;
    Label7 = signature_.Label7;
    Label8 = signature_.Label8;
    Mk1 = signature_.Mk1;
    Ed1 = signature_.Ed1;
    Ed2 = signature_.Ed2;

    Label2 = label(c, QStringLiteral("Label2"), {208, 164}, QStringLiteral("Nº de Cópias:"), Font::arial(12),
                   Colors::navy);
    Label3 = label(c, QStringLiteral("Label3"), {408, 164}, QStringLiteral("Selecione uma impressora:"),
                   Font::arial(12), Colors::navy);

    Panel2 = panel(c, QStringLiteral("Panel2"), {17, 167, 184, 130}, Colors::skyBlue, Bevel::Single);
    // "Tudo" starts ticked, so a dialog the user leaves untouched prints the whole report.
    CheckBox1 = checkBox(Panel2, QStringLiteral("CheckBox1"), {8, member.allTop, 90, 17}, QStringLiteral("Tudo"));
    CheckBox1->setChecked(true);
    setHint(CheckBox1, QStringLiteral("Marque para imprimir todo o relatório"));
    for (const ReportPageBox& b : member.pageBoxes) {
        QCheckBox* box = checkBox(Panel2, b.name, {b.pos.x(), b.pos.y(), 80, 17},
                                  QStringLiteral("Página %1").arg(b.page, 2, 10, QLatin1Char('0')));
        // pageBoxes_ and pageOfBox_ grow together, so the same index finds a box and the page it
        // stands for.
        pageBoxes_ << box;
        pageOfBox_ << b.page;
        // Any name not matched by an earlier test is stored in CheckBox8.
        QCheckBox** slot = b.name == QLatin1String("CheckBox2")    ? &CheckBox2
                           : b.name == QLatin1String("CheckBox3")  ? &CheckBox3
                           : b.name == QLatin1String("CheckBox3B") ? &CheckBox3B
                           : b.name == QLatin1String("CheckBox4")  ? &CheckBox4
                           : b.name == QLatin1String("CheckBox5")  ? &CheckBox5
                           : b.name == QLatin1String("CheckBox6")  ? &CheckBox6
                           : b.name == QLatin1String("CheckBox7")  ? &CheckBox7
                                                                   : &CheckBox8;
        *slot = box;
    }

    CopiesPanel = panel(c, member.copiesPanelName, {208, 183, 193, 82}, Colors::skyBlue, Bevel::Single);
    SpinEdit1 = copiesSpinEdit(CopiesPanel, {58, 27, 73, 24});

    ListBox1 = listBox(c, QStringLiteral("ListBox1"), {408, 183, 249, 114});
    setColors(ListBox1, Colors::cream);

    const QFont buttons = Font::arial(13).bold();
    BtnOK = button(c, QStringLiteral("BtnOK"), {209, 272, 64, 25}, QStringLiteral("Imprimir"), buttons);
    setHint(BtnOK, QStringLiteral("Clique aqui para imprimir"));
    BtnVsL = button(c, QStringLiteral("BtnVsL"), {276, 272, 73, 25}, QStringLiteral("Visualizar"), buttons);
    // Preview starts disabled and is enabled only once a page box is ticked.
    BtnVsL->setEnabled(false);
    setHint(BtnVsL, QStringLiteral("Clique aqui para visualizar"));
    BtnSair = button(c, QStringLiteral("BtnSair"), {352, 272, 49, 25}, QStringLiteral("Voltar"), buttons);
    setHint(BtnSair, QStringLiteral("Clique aqui para voltar"));
    ProgressBar1 = progressBar(c, QStringLiteral("ProgressBar1"), {17, 303, 640, 16});

    QList<QWidget*> boxes{CheckBox1};
    for (QCheckBox* box : std::as_const(pageBoxes_))
        boxes << box;
    applyTabOrder(member.tabOrder, boxes);

    // A box's handler runs whenever its state changes, also when another handler changes it,
    // as the boxes of the original did; each acts only when its own box is ticked.
    onSignal(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    for (QCheckBox* box : std::as_const(pageBoxes_))
        onSignal(box, &QCheckBox::toggled, this, [this, box] { PageBoxClick(box); });
    onClick(BtnOK, this, &ReportPrintDialog::BtnOKClick);
    onClick(BtnVsL, this, &ReportPrintDialog::BtnVsLClick);
    onClick(BtnSair, this, &ReportPrintDialog::BtnSairClick);
}

printing::Signature ReportPrintDialog::signature() const
{
    return signature_.signature();
}

void ReportPrintDialog::FormShow()
{
    // The printer list is filled anew at every showing, so printers installed in the meantime
    // appear.
    printing::fillPrinterList(ListBox1);
    Mk1->setFocus(Qt::OtherFocusReason);
}

void ReportPrintDialog::CheckBox1Click()
{
    // Unticking "Tudo" does nothing by itself. Ticking it unticks every page box, and each of
    // those unticks fires PageBoxClick, which returns at once for an unticked box.
    if (!CheckBox1->isChecked())
        return;
    for (QCheckBox* box : std::as_const(pageBoxes_))
        box->setChecked(false);
    BtnVsL->setEnabled(false);
}

void ReportPrintDialog::PageBoxClick(QCheckBox* box)
{
    if (!box || !box->isChecked())
        return;
    // Ticking one page box unticks "Tudo" and every other page box, so at most one page box is
    // ticked at a time.
    CheckBox1->setChecked(false);
    for (QCheckBox* other : std::as_const(pageBoxes_))
        if (other != box)
            other->setChecked(false);
    BtnVsL->setEnabled(true);
    // Keeps the page number the box stands for, or -1 if the box is not in the list.
    lastChosenPage_ = pageOfBox_.value(pageBoxes_.indexOf(box), -1);
}

printing::PrintChoice ReportPrintDialog::choice(const QList<int>& pages) const
{
    printing::PrintChoice c;
    c.pages = pages;
    c.copies = SpinEdit1->value();
    c.signature = signature();
    // A printer counts only when the list's current row is also selected; otherwise choosePrinter
    // is given nullptr.
    printing::choosePrinter(c, ListBox1->currentItem() && ListBox1->currentItem()->isSelected()
                                   ? ListBox1->currentItem()
                                   : nullptr);
    return c;
}

QList<int> ReportPrintDialog::sheetsOf(int page) const
{
    // With no page boxes, the page itself stands in for the last box's page; in every table here
    // the last entry has the highest page number.
    return sheetsOfPageBox(page, pageOfBox_.isEmpty() ? page : pageOfBox_.back(), report_.pageCount());
}

void ReportPrintDialog::BtnOKClick()
{
    QList<int> pages;
    // "Tudo" means every 0-based index of the report: a report of 8 pages gives 0 to 7.
    if (CheckBox1->isChecked()) {
        for (int i = 0; i < report_.pageCount(); ++i)
            pages << i;
        if (pages.isEmpty())
            throw Calc::UserError(QStringLiteral("Não há páginas para imprimir."));
    } else {
        for (qsizetype i = 0; i < pageBoxes_.size(); ++i)
            if (pageBoxes_[i]->isChecked())
                pages << sheetsOf(pageOfBox_[i]);
        if (pages.isEmpty())
            fail(CheckBox1, QStringLiteral("Marque as páginas que deseja imprimir."));
    }
    const printing::PrintChoice c = choice(pages);
    // A PDF choice needs no printer; otherwise the printer list is flagged before anything is
    // printed.
    if (!c.pdf && c.printerName.isEmpty())
        fail(ListBox1, QStringLiteral("Selecione uma impressora."));
    printWithProgress(ProgressBar1, report_, c);
}

void ReportPrintDialog::BtnVsLClick()
{
    // No page box has been ticked since the last reset, so there is nothing to preview.
    if (lastChosenPage_ < 1)
        return;
    // The preview gets the same sheets, copies, signature and printer that printing the ticked box
    // would use.
    printing::previewReport(report_, choice(sheetsOf(lastChosenPage_)));
}

void ReportPrintDialog::Reset()
{
    // Brings the dialog back to its opening state: signature cleared, "Tudo" ticked, no page box
    // ticked, preview disabled, one copy and an empty progress bar.
    signature_.clear();
    CheckBox1->setChecked(true);
    for (QCheckBox* box : std::as_const(pageBoxes_))
        box->setChecked(false);
    BtnVsL->setEnabled(false);
    lastChosenPage_ = -1;
    SpinEdit1->setValue(1);
    ProgressBar1->setValue(0);
}

void ReportPrintDialog::BtnSairClick()
{
    Reset();
    // In the table only the Ivc row sets backResetsOnly, so in that dialog "Voltar" clears it and
    // leaves it open.
    if (!backResetsOnly_)
        close();
}

void ReportPrintDialog::FormClose()
{
    // Resetting on close as well means the next showing starts from the defaults, however the
    // window was closed.
    Reset();
}

