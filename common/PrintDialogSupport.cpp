/*
 * Holds the pieces the print dialogs share. The printer list marks its PDF entry with a data role,
 * and choosePrinter turns the selected entry into a PrintChoice. The signature panel's fields feed
 * printing::Signature through typedDate, and printWithProgress drives a progress bar from the
 * printing callback. PrintDialogFrame keeps the report its dialog prints and builds the heading,
 * the PDF-guide menu and the tab order.
 */
#include "common/PrintDialogSupport.h"

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Guard.h"
#include "platform/Host.h"
#include "platform/KeyFilters.h"

#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSpinBox>

#include "common/UGPdf.h"

using namespace platform;

namespace printing {

namespace {

// Marks the PDF entry by data rather than by its text, so an installed printer called "PDF" stays
// a printer.
constexpr int PdfEntryRole = Qt::UserRole + 1;

} // namespace

QString pdfEntryText()
{
    return QStringLiteral("PDF");
}

void fillPrinterList(QListWidget* list)
{
    list->clear();
    list->addItems(platform::host().printers());
    auto* pdf = new QListWidgetItem(pdfEntryText());
    pdf->setData(PdfEntryRole, true);
    list->addItem(pdf);
    // No row is current and none is selected, so nothing counts as chosen until the user picks an
    // entry.
    list->setCurrentRow(-1);
    list->clearSelection();
}

bool isPdfEntry(const QListWidgetItem* item)
{
    return item && item->data(PdfEntryRole).toBool();
}

void choosePrinter(PrintChoice& choice, const QListWidgetItem* entry)
{
    choice.pdf = isPdfEntry(entry);
    // A null entry gives no PDF and an empty printer name; the PDF entry also leaves the name
    // empty.
    choice.printerName = entry && !choice.pdf ? entry->text() : QString();
}

} // namespace printing

QSpinBox* copiesSpinEdit(QWidget* parent, QRect rect)
{
    QSpinBox* spin = spinEdit(parent, QStringLiteral("SpinEdit1"), rect, 1, 5, 1, Font::arial(12).bold());
    setColors(spin, Colors::cream);
    setHint(spin, QStringLiteral("Selecione o número de cópias"));
    // Values run from 1 to 5, so one typed digit is enough.
    if (auto* text = spin->findChild<QLineEdit*>())
        text->setMaxLength(1);
    return spin;
}

QString typedDate(const QLineEdit* edit)
{
    // The displayed text keeps the mask's blanks, so it still shows a date typed in part.
    const QString shown = edit->displayText();
    bool anyDigit = false;
    for (QChar c : shown)
        anyDigit = anyDigit || c.isDigit();
    if (!anyDigit)
        return QString();
    // A complete date comes back as the edit's text.
    if (edit->hasAcceptableInput())
        return edit->text();
    QString typed = shown;
    // Blanks become spaces and are trimmed from the ends: "12/05/____" gives "12/05/".
    typed.replace(u'_', u' ');
    return typed.trimmed();
}

void printWithProgress(QProgressBar* bar, const printing::Report& report, const printing::PrintChoice& choice)
{
    bar->setValue(0);
    // Its destructor resets the bar also when printReport throws, as the stack unwinds.
    struct BackToZero {
        QProgressBar* bar;
        ~BackToZero() { bar->setValue(0); }
    } backToZero{bar};
    printing::printReport(report, choice, [bar](int done, int total) {
        bar->setMaximum(total);
        bar->setValue(done);
        // Printing runs inside the handler: paint the bar now, without running other events.
        bar->repaint();
    });
}

PrintDialogFrame::PrintDialogFrame(const QString& formName, printing::Report report)
    : Form(formName), report_(std::move(report))
{
    setColor(platform::Colors::skyBlue);
    MGpdf = platform::menuItem(mainMenu(), QStringLiteral("MGpdf"), QStringLiteral("Como Gravar PDF"));
    platform::onTriggered(MGpdf, this, &PrintDialogFrame::MGpdfClick);
}

void PrintDialogFrame::buildHeading(int width, const QColor& labelColor, int labelLeft)
{
    using namespace platform;
    Panel1 = panel(client(), QStringLiteral("Panel1"), {17, 2, width, 39}, Colors::navy, Bevel::Single);
    Label1 = label(Panel1, QStringLiteral("Label1"), {0, 7}, QStringLiteral("Imprimir"), Font::arial(19).bold(),
                   labelColor);
    // Centred by the label's text width: a heading 640 wide with a 200-pixel label puts the label
    // at 220.
    Label1->place({labelLeft >= 0 ? labelLeft : (width - Label1->textSize().width()) / 2, 7});
}

void PrintDialogFrame::MGpdfClick()
{
    showPdfGuide();
}

void showPdfGuide()
{
    platform::createShowFree<TFormGpdf1>();
}

QList<int> sheetsOfPageBox(int page, int lastBox, int sheetCount)
{
    // Box page stands for sheet page - 1, and the last box adds every later sheet: page 3 with
    // lastBox 3 and 5 sheets gives 2, 3 and 4, while page 2 gives only 1.
    QList<int> sheets{page - 1};
    if (page == lastBox)
        for (int sheet = page; sheet < sheetCount; ++sheet)
            sheets << sheet;
    return sheets;
}

printing::Signature SignaturePanel::signature() const
{
    return {typedDate(Mk1), Ed1->text().trimmed(), Ed2->text().trimmed()};
}

void SignaturePanel::clear()
{
    Mk1->clear();
    Ed1->clear();
    Ed2->clear();
}

SignaturePanel buildSignaturePanel(QWidget* parent, const QString& nameHint)
{
    SignaturePanel s;
    s.Panel4 = panel(parent, QStringLiteral("Panel4"), {17, 48, 640, 113}, Colors::skyBlue, Bevel::Raised);
    s.Label4 = label(s.Panel4, QStringLiteral("Label4"), {165, 5}, QStringLiteral("Dados da Assinatura do Relatório"),
                     Font::arial(19).bold());
    s.Label5 = label(s.Panel4, QStringLiteral("Label5"), {197, 28},
                     QStringLiteral("( Visualização na última folha do relatório )"), Font::arial(13));
    s.Label6 = label(s.Panel4, QStringLiteral("Label6"), {16, 57}, QStringLiteral("Data:"), Font::arial(13).bold(),
                     Colors::navy);
    s.Label7 = label(s.Panel4, QStringLiteral("Label7"), {90, 57}, QStringLiteral("Nome:"), Font::arial(13).bold(),
                     Colors::navy);
    s.Label8 = label(s.Panel4, QStringLiteral("Label8"), {460, 57}, QStringLiteral("Identificação Profissional:"),
                     Font::arial(13).bold(), Colors::navy);
    s.Mk1 = maskEdit(s.Panel4, QStringLiteral("Mk1"), {16, 76, 65, 22}, QStringLiteral("!99/99/0000;1;_"));
    setColors(s.Mk1, Colors::cream);
    setHint(s.Mk1, QStringLiteral("Digite a data"));
    s.Ed1 = edit(s.Panel4, QStringLiteral("Ed1"), {90, 76, 360, 22});
    s.Ed1->setMaxLength(50);
    setColors(s.Ed1, Colors::cream);
    setHint(s.Ed1, nameHint);
    s.Ed2 = edit(s.Panel4, QStringLiteral("Ed2"), {460, 76, 165, 22});
    s.Ed2->setMaxLength(50);
    setColors(s.Ed2, Colors::cream);
    setHint(s.Ed2, QStringLiteral("Digite a identificação profissional ( CREA, CRECI, CNAI etc )"));
    for (QLineEdit* e : {s.Mk1, s.Ed1, s.Ed2})
        installEnterKeyAdvance(e);
    return s;
}

void PrintDialogFrame::applyTabOrder(const QStringList& order, const QList<QWidget*>& pageBoxes)
{
    QList<QWidget*> chain;
    // Names are taken in order; "PageBoxes" expands to the boxes, and a name with no matching
    // child is skipped, so its neighbours are linked directly.
    for (const QString& name : order) {
        if (name == QLatin1String("PageBoxes"))
            chain << pageBoxes;
        else if (QWidget* w = findChild<QWidget*>(name))
            chain << w;
    }
    // Each control is linked to the one before it in the chain.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}
