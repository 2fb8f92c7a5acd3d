// The report print dialogs: the page boxes of every member, the reset of "Voltar" and of
// closing, and what "Imprimir" and "Visualizar" hand to the host.
#include "comparison/UImpressaoComparativo.h"
#include "comparison/UImpressaoComparativoR.h"
#include "comparison/UImpressaoComparativoRpt.h"
#include "comparison/UImpressaoComparativopt.h"
#include "cost/UImpressaoBenf.h"
#include "cost/UImpressaoBenfR.h"
#include "cost/UImpressaoICusto.h"
#include "involutive/UImpressao.h"
#include "involutive/UImpressaoIvc.h"
#include "tests/support/FormTest.h"
#include "tests/support/PrintTestSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace testing_support;

namespace {

// One row of the member table: the form's object name, a factory for a fresh dialog, the expected
// caption, the expected page boxes in page order, and the name of the frame that must hold the
// copies count.
struct MemberCase {
    const char* formName;
    std::function<ReportPrintDialog*()> create;
    const char* caption;
    QStringList boxes; // the page boxes, in the order of their pages
    const char* copiesPanel;
};

// Builds a factory that creates a new T on each call. The caller owns the result, and the tests
// wrap it in a unique_ptr. Each member needs a fresh dialog because the tests tick boxes and type
// into edits.
template <class T>
std::function<ReportPrintDialog*()> factory()
{
    return [] { return new T; };
}

// The page boxes of the two comparison members. CheckBox3B sits between CheckBox3 and CheckBox4,
// so it is the third page, "Página 03".
const QStringList Eight{"CheckBox2", "CheckBox3", "CheckBox3B", "CheckBox4",
                        "CheckBox5", "CheckBox6", "CheckBox7",  "CheckBox8"};
// The PTAM members have no CheckBox5, so CheckBox6 is their fourth page and CheckBox7 their fifth.
const QStringList Six{"CheckBox2", "CheckBox3", "CheckBox4", "CheckBox6", "CheckBox7", "CheckBox8"};
const QStringList Four{"CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"};
const QStringList Three{"CheckBox2", "CheckBox3", "CheckBox4"};
const char* const Model = "Quintor 6.0 - Avaliação de Imóveis";
const char* const Ptam = "Quintor 6.0 - PTAM";

// Each member is checked against its own caption, box list and copies panel. The comparison
// dialogs keep the count in Panel3 and the others keep it in Panel5.
const MemberCase Members[] = {
    {"FormImpComparativo", factory<TFormImpComparativo>(), Model, Eight, "Panel3"},
    {"FormImpComparativoR", factory<TFormImpComparativoR>(), Model, Eight, "Panel3"},
    {"FormImpComparativopt", factory<TFormImpComparativopt>(), Ptam, Six, "Panel3"},
    {"FormImpComparativoRpt", factory<TFormImpComparativoRpt>(), Ptam, Six, "Panel3"},
    {"FormImpICusto", factory<TFormImpICusto>(), Model, Four, "Panel5"},
    {"FormImpBenf", factory<TFormImpBenf>(), Model, Three, "Panel5"},
    {"FormImpIvs", factory<TFormImpIvs>(), Model, Three, "Panel5"},
    {"FormImpIvc", factory<TFormImpIvc>(), Model, Three, "Panel5"},
    {"FormImpBenfR", factory<TFormImpBenfR>(), Model, Three, "Panel5"},
};

// The boxes ticked now, "Tudo" as "CheckBox1".
QStringList ticked(ReportPrintDialog& d)
{
    // Collects object names in findChildren order. Every check compares against a single name or
    // an empty list, so that order never matters.
    QStringList on;
    for (QCheckBox* box : d.findChildren<QCheckBox*>())
        if (box->isChecked())
            on << box->objectName();
    return on;
}

using ReportPrintDialogTest = FormTest;

TEST_F(ReportPrintDialogTest, PageBoxesOfEveryMemberTickOneAtATime)
{
    for (const MemberCase& m : Members) {
        SCOPED_TRACE(m.formName);
        std::unique_ptr<ReportPrintDialog> d(m.create());
        EXPECT_EQ(d->objectName(), QString::fromLatin1(m.formName));
        EXPECT_EQ(d->caption(), QString::fromUtf8(m.caption));
        EXPECT_NE(d->findChild<QFrame*>(QString::fromLatin1(m.copiesPanel)), nullptr);

        QStringList names;
        for (QCheckBox* box : d->pageBoxes())
            names << box->objectName();
        ASSERT_EQ(names, m.boxes);
        for (qsizetype i = 0; i < names.size(); ++i)
            EXPECT_EQ(d->pageBoxes()[i]->text(), QStringLiteral("Página %1").arg(i + 1, 2, 10, QLatin1Char('0')));
        // The one extra box is "Tudo". A box belonging to another member would make the count
        // larger.
        EXPECT_EQ(d->findChildren<QCheckBox*>().size(), names.size() + 1) << "no box of another member";

        // At start: the whole report, no preview.
        EXPECT_EQ(ticked(*d), QStringList{QStringLiteral("CheckBox1")});
        // BtnVsL is "Visualizar". It needs a single page, so it stays off while "Tudo" is the
        // choice.
        EXPECT_FALSE(d->BtnVsL->isEnabled());

        // Each page in turn, forwards and backwards: only the box clicked last stays ticked.
        QStringList order = names;
        // Appends the names backwards, leaving out the last one. For three boxes the clicks run 2,
        // 3, 4, 3, 2, so the box clicked last is names.front().
        for (auto it = names.crbegin() + 1; it != names.crend(); ++it)
            order << *it;
        for (const QString& name : order) {
            click(d.get(), name);
            EXPECT_EQ(ticked(*d), QStringList{name});
            EXPECT_TRUE(d->BtnVsL->isEnabled());
        }
        // Unticking the only ticked page leaves nothing ticked; the preview stays offered.
        click(d.get(), names.front());
        // names.front() was the last box ticked in the walk, so clicking it again unticks the only
        // ticked box.
        EXPECT_TRUE(ticked(*d).isEmpty());
        EXPECT_TRUE(d->BtnVsL->isEnabled());

        // "Tudo" over a page unticks it and withdraws the preview; unticking "Tudo" does nothing.
        click(d.get(), names.back());
        click(d.get(), QStringLiteral("CheckBox1"));
        EXPECT_EQ(ticked(*d), QStringList{QStringLiteral("CheckBox1")});
        EXPECT_FALSE(d->BtnVsL->isEnabled());
        click(d.get(), QStringLiteral("CheckBox1"));
        EXPECT_TRUE(ticked(*d).isEmpty());
        EXPECT_FALSE(d->BtnVsL->isEnabled());
    }
}

// The tab orders from the date ("Visualizar" is disabled at start).
TEST_F(ReportPrintDialogTest, TabOrders)
{
    // ICusto puts its page boxes straight after Ed2 and ends with ListBox1; BtnVsL is absent from
    // every list because a disabled button takes no focus.
    const QStringList icusto{"Mk1", "Ed1", "Ed2", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4",
                             "CheckBox5", "SpinEdit1", "BtnOK", "BtnSair", "ListBox1"};
    const QStringList benf{"Mk1", "Ed1", "Ed2", "SpinEdit1", "ListBox1", "BtnSair", "BtnOK",
                           "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"};
    const struct {
        std::function<ReportPrintDialog*()> create;
        QStringList order;
    } cases[] = {
        {factory<TFormImpICusto>(), icusto},
        {factory<TFormImpBenf>(), benf},
        {factory<TFormImpBenfR>(), QStringList{"Mk1", "Ed1", "Ed2", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4",
                                               "SpinEdit1", "BtnOK", "BtnSair", "ListBox1"}},
        {factory<TFormImpComparativopt>(),
         QStringList{"Mk1", "Ed1", "Ed2", "BtnOK", "BtnSair", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4",
                     "CheckBox6", "CheckBox7", "CheckBox8", "SpinEdit1", "ListBox1"}},
        {factory<TFormImpComparativoRpt>(),
         QStringList{"Mk1", "Ed1", "Ed2", "SpinEdit1", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox6",
                     "CheckBox7", "CheckBox8", "ListBox1", "BtnOK", "BtnSair"}},
    };
    // Each dialog is shown, activated and closed in turn, so focus and Tab act on a real window.
    for (const auto& c : cases) {
        std::unique_ptr<ReportPrintDialog> d(c.create());
        SCOPED_TRACE(d->objectName().toStdString());
        d->show();
        d->activateWindow();
        d->Mk1->setFocus();
        QStringList order;
        // Presses Tab once per expected name and reads the name before each press. The walk
        // therefore covers the whole cycle and must end where it began.
        for (int i = 0; i < c.order.size(); ++i) {
            order << focusName(d.get());
            press(d.get(), Qt::Key_Tab);
        }
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(focusName(d.get()), QStringLiteral("Mk1")); // round again
        d->close();
    }
}

TEST_F(ReportPrintDialogTest, VoltarAndTheCloseBoxResetTheDialog)
{
    // The same steps run twice: once leaving by "Voltar" (BtnSair) and once by closing the window.
    // Both must leave the same reset state.
    for (bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "Voltar");
        TFormImpComparativo d;
        // onModal is registered before showModal because showModal does not return until the
        // dialog closes. The handler runs while the dialog is on screen.
        host.onModal<TFormImpComparativo>([&](TFormImpComparativo& f) {
            EXPECT_EQ(focusName(&f), QStringLiteral("Mk1"));
            // The eight digits fill the date mask, which signature() then reports as "14/12/2026".
            type(&f, QStringLiteral("Mk1"), QStringLiteral("14122026"));
            press(&f, Qt::Key_Return);
            EXPECT_EQ(focusName(&f), QStringLiteral("Ed1"));
            type(&f, QStringLiteral("Ed1"), QStringLiteral("João Araújo"));
            type(&f, QStringLiteral("Ed2"), QStringLiteral("CREA 12345/D"));
            EXPECT_EQ(f.signature().date, QStringLiteral("14/12/2026"));
            click(&f, QStringLiteral("CheckBox6"));
            f.SpinEdit1->setValue(4);
            if (byCloseBox)
                f.close();
            else
                click(&f, QStringLiteral("BtnSair"));
            EXPECT_FALSE(f.isVisible());
        });
        // The same object is shown again after the handler hid it. The checks below prove that
        // everything typed, ticked or counted was wiped.
        d.showModal();
        EXPECT_TRUE(d.signature().isEmpty());
        // An emptied date edit displays only its mask placeholders.
        EXPECT_EQ(d.Mk1->displayText(), QStringLiteral("__/__/____"));
        EXPECT_TRUE(d.Ed1->text().isEmpty());
        EXPECT_TRUE(d.Ed2->text().isEmpty());
        EXPECT_EQ(ticked(d), QStringList{QStringLiteral("CheckBox1")});
        EXPECT_FALSE(d.BtnVsL->isEnabled());
        EXPECT_EQ(d.SpinEdit1->value(), 1);
    }
}

TEST_F(ReportPrintDialogTest, ThePrinterListEndsWithOurPdfEntry)
{
    // An installed printer may itself be called "PDF"; only the last entry is ours.
    host.setPrinters({QStringLiteral("Laser Escritório"), QStringLiteral("PDF")});
    TFormImpIvc d;
    host.onModal<TFormImpIvc>([&](TFormImpIvc& f) {
        // Two installed printers plus the dialog's own PDF entry make three rows.
        ASSERT_EQ(f.ListBox1->count(), 3);
        EXPECT_FALSE(printing::isPdfEntry(f.ListBox1->item(1)));
        EXPECT_TRUE(printing::isPdfEntry(f.ListBox1->item(2)));
        EXPECT_EQ(f.ListBox1->item(2)->text(), QStringLiteral("PDF"));
        // No row is preselected, so printing first needs a printer choice.
        EXPECT_EQ(f.ListBox1->currentItem(), nullptr);
    });
    d.showModal();
}

// Each test gets its own temporary directory for PDF output, and a paint log shared with the probe
// report, which records every sheet it paints.
class ReportPrintingTest : public FormTest {
protected:
    QTemporaryDir dir;
    std::shared_ptr<PaintLog> log = std::make_shared<PaintLog>();
};

TEST_F(ReportPrintingTest, ThePdfEntryWritesTheChosenPagesWithTheSignatureOnTheLastSheet)
{
    // The probe report has eight pages and writes what it paints into log.
    TFormImpComparativo d(probeReport(8, log));
    // The first save name has no extension. The check on "laudo.pdf" below shows that the dialog
    // appends one.
    host.nextSaveFileName(dir.filePath(QStringLiteral("laudo")));
    host.nextSaveFileName(dir.filePath(QStringLiteral("pagina3.pdf")));
    host.onModal<TFormImpComparativo>([&](TFormImpComparativo& f) {
        type(&f, QStringLiteral("Mk1"), QStringLiteral("14122026"));
        type(&f, QStringLiteral("Ed1"), QStringLiteral("João Araújo"));
        type(&f, QStringLiteral("Ed2"), QStringLiteral("CREA 12345/D"));
        // The last row is the dialog's own PDF entry, so each BtnOK takes the next queued save
        // file name from the host.
        f.ListBox1->setCurrentRow(f.ListBox1->count() - 1);
        click(&f, QStringLiteral("BtnOK"));   // "Tudo"
        // CheckBox3B is the third box of Eight, so the second PDF holds page 3 alone.
        click(&f, QStringLiteral("CheckBox3B"));
        click(&f, QStringLiteral("BtnOK"));   // "Página 03"
        EXPECT_EQ(f.ProgressBar1->value(), 0);
        EXPECT_TRUE(f.isVisible()) << "printing keeps the dialog open";
    });
    d.showModal();

    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    EXPECT_EQ(pdfPageCount(dir.filePath(QStringLiteral("laudo.pdf"))), 8);
    EXPECT_EQ(pdfPageCount(dir.filePath(QStringLiteral("pagina3.pdf"))), 1);
    // Eight sheets come from the whole report and one from page 3 alone: the first run fills log
    // entries 0 to 7, and the single page is entry 8.
    ASSERT_EQ(log->pages.size(), 9);
    EXPECT_EQ(log->pages[7].number, 8);
    EXPECT_TRUE(log->pages[7].isLast());
    EXPECT_EQ(log->pages[7].signature.name, QStringLiteral("João Araújo"));
    EXPECT_EQ(log->pages[7].signature.professionalId, QStringLiteral("CREA 12345/D"));
    EXPECT_EQ(log->pages[7].signature.date, QStringLiteral("14/12/2026"));
    EXPECT_EQ(log->pages[8].number, 3);
    // Page 3 printed alone is not the report's last sheet, so it carries no signature block.
    EXPECT_FALSE(log->pages[8].isLast());
}

TEST_F(ReportPrintingTest, APrinterGetsThePagesAndCopiesAndAFailureIsReported)
{
    TFormImpICusto d(probeReport(4, log));
    host.onModal<TFormImpICusto>([&](TFormImpICusto& f) {
        // Row 0 is the first installed printer the host offers, "Impressora de Teste".
        f.ListBox1->setCurrentRow(0);
        // CheckBox3 is the second box of ICusto, so the job's page list holds index 1. Job pages
        // count from 0, while the labels count from 1.
        click(&f, QStringLiteral("CheckBox3"));
        f.SpinEdit1->setValue(3);
        click(&f, QStringLiteral("BtnOK"));
        // Only the second print fails. It is still recorded as a job, and its failure is the
        // single message checked below.
        host.failNextPrint();
        click(&f, QStringLiteral("BtnOK"));
        EXPECT_EQ(f.ProgressBar1->value(), 0);
    });
    d.showModal();

    ASSERT_EQ(host.printJobs.size(), 2);
    EXPECT_EQ(host.printJobs[0].printerName, QStringLiteral("Impressora de Teste"));
    EXPECT_EQ(host.printJobs[0].pages, QList<int>{1});
    EXPECT_EQ(host.printJobs[0].copies, 3);
    EXPECT_TRUE(host.printJobs[0].pdfFile.isEmpty());
    EXPECT_EQ(host.errors, QStringList{QStringLiteral("Não foi possível imprimir na impressora \"Impressora de Teste\".")});
}

TEST_F(ReportPrintingTest, NothingIsPrintedWithoutAPrinterOrAPage)
{
    TFormImpBenf d(probeReport(3, log));
    host.onModal<TFormImpBenf>([&](TFormImpBenf& f) {
        // No printer has been chosen yet, so this is the first refusal and focus goes to the
        // printer list.
        click(&f, QStringLiteral("BtnOK"));
        EXPECT_EQ(focusName(&f), QStringLiteral("ListBox1"));
        f.ListBox1->setCurrentRow(0);
        click(&f, QStringLiteral("CheckBox1")); // "Tudo" unticked: nothing chosen
        click(&f, QStringLiteral("BtnOK"));
        EXPECT_EQ(focusName(&f), QStringLiteral("CheckBox1"));
    });
    d.showModal();
    // One message per refusal, in click order, and neither refused click produced a job.
    EXPECT_EQ(host.errors, (QStringList{QStringLiteral("Selecione uma impressora."),
                                        QStringLiteral("Marque as páginas que deseja imprimir.")}));
    EXPECT_TRUE(host.printJobs.isEmpty());
}

TEST_F(ReportPrintingTest, VisualizarShowsThePageChosenLast)
{
    TFormImpComparativopt d(probeReport(6, log));
    host.onModal<TFormImpComparativopt>([&](TFormImpComparativopt& f) {
        click(&f, QStringLiteral("CheckBox7")); // "Página 05"
        click(&f, QStringLiteral("CheckBox7")); // unticked again: the preview still shows it
        // The preview still shows CheckBox7, the box clicked last, even though it is now unticked.
        click(&f, QStringLiteral("BtnVsL"));
    });
    d.showModal();
    ASSERT_EQ(host.previews.size(), 1);
    // Preview pages are indices from 0: index 4 is "Página 05", and the paint log records its
    // one-based number 5.
    EXPECT_EQ(host.previews[0].pages, QList<int>{4});
    ASSERT_EQ(host.previews[0].sheets.size(), 1);
    EXPECT_EQ(log->pages.back().number, 5);
}

} // namespace
