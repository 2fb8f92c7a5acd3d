// The cash book: its rows, the running balance, the refused characters, "Novo", printing through
// its start-up dialog and its stored sheets.
#include "app/UnitPrincipalSP.h"
#include "common/StoredWork.h"
#include "tests/support/FormTest.h"
#include "tests/support/PrintTestSupport.h"
#include "tests/support/StoredWorkFiles.h"
#include "tools/ToolSheetReport.h"
#include "tools/UCaixa.h"
#include "tools/UImpCaixa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

using namespace testing_support;

namespace {

// Every test here gets a fresh print dialog and a temporary directory; the cash book's print
// button shows the dialog that the global FormImpCaixa points to, and the print test checks that
// the dialog shown is this very object.
class CashBookToolTest : public FormTest {
protected:
    // The dialog must exist before any test clicks "BtnAvancar", because that click shows whatever
    // FormImpCaixa points to.
    void SetUp() override { FormImpCaixa = new TFormImpCaixa; }
    // The dialog is deleted and the global reset to nullptr before the base teardown runs, so no
    // later test finds a pointer to a deleted dialog.
    void TearDown() override
    {
        delete FormImpCaixa;
        FormImpCaixa = nullptr;
        FormTest::TearDown();
    }
    // The rows are built on showing: hasRows() is false before open and true after, so a test must
    // call this before it touches any cell.
    static void open(TFormCaixa& f)
    {
        f.show();
        drainEvents();
    }
    // A header and a few entries, as the user types them.
    static void fillIn(TFormCaixa& f)
    {
        // Ed1, Ed4, CBox1 and Ed2 are the fields that "Novo" keeps; Ed3 and Ed5 are the ones it
        // clears.
        f.Ed1->setText(QStringLiteral("12"));
        f.Ed4->setText(QStringLiteral("Edifício Aurora"));
        choose(&f, QStringLiteral("CBox1"), QStringLiteral("Março"));
        f.Ed2->setText(QStringLiteral("2026"));
        f.Ed3->setText(QStringLiteral("Rua das Flores, 120 - Centro"));
        f.Ed5->setText(QStringLiteral("Construtora Horizonte Ltda"));
        // Row 2 is left untouched. The printed sheet then lists only rows 1 and 3, whose balances
        // are 10.000,00 and 10.000,00 − 2.345,67 = 7.654,33.
        f.cell(0, TFormCaixa::Dia)->setText(QStringLiteral("2"));
        f.cell(0, TFormCaixa::Descricao)->setText(QStringLiteral("Aporte inicial"));
        f.cell(0, TFormCaixa::Credito)->setText(QStringLiteral("10000"));
        f.cell(2, TFormCaixa::Dia)->setText(QStringLiteral("5"));
        f.cell(2, TFormCaixa::Descricao)->setText(QStringLiteral("Cimento e areia"));
        f.cell(2, TFormCaixa::Debito)->setText(QStringLiteral("2345,67"));
    }
    // Holds the PDFs and the stored sheets written by the tests; it is removed with the fixture.
    QTemporaryDir dir;
};

// Cell names run row by row, six to a row, numbered from 1: item, day, description, debit, credit,
// balance. So AEdD5 is row 1's credit, AEdD11 is row 2's credit, and AEdD216 = 35 × 6 + 6 is row
// 36's balance.
TEST_F(CashBookToolTest, TheRowsAreBuiltOnOpeningAndTheBalanceRunsAsAmountsAreTyped)
{
    TFormCaixa f;
    EXPECT_FALSE(f.hasRows());
    open(f);
    ASSERT_TRUE(f.hasRows());
    QLineEdit* last = find<QLineEdit>(&f, QStringLiteral("AEdD216"));
    ASSERT_EQ(last, f.cell(35, TFormCaixa::Saldo));
    // Row i sits at y = 300 + 22 i and is 21 pixels high, leaving a one-pixel gap between rows;
    // for row 35 that gives y = 1070.
    EXPECT_EQ(last->geometry(), QRect(610, 300 + 35 * 22, 140, 21));
    EXPECT_EQ(find<QLineEdit>(&f, QStringLiteral("AEdD1"))->text(), QStringLiteral("1"));
    EXPECT_EQ(f.cell(35, TFormCaixa::It)->text(), QStringLiteral("36"));
    EXPECT_FALSE(f.cell(0, TFormCaixa::It)->isEnabled());
    EXPECT_TRUE(f.cell(0, TFormCaixa::Saldo)->text().isEmpty());
    EXPECT_TRUE(f.Edit1->text().isEmpty());
    // Building and numbering the rows on opening does not count as an unsaved change.
    EXPECT_FALSE(f.storedWork()->unsaved());
    EXPECT_TRUE(f.CBox1->currentText().isEmpty());

    // One typed amount recalculates the whole sheet. Every empty amount becomes "0", the balances
    // of the other rows read "0", the running total in Edit1 takes the last balance, and the work
    // becomes unsaved.
    type(&f, QStringLiteral("AEdD5"), QStringLiteral("100")); // credit of row 1
    EXPECT_EQ(f.cell(0, TFormCaixa::Saldo)->text(), QStringLiteral("100,00"));
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("100,00"));
    EXPECT_EQ(f.cell(0, TFormCaixa::Debito)->text(), QStringLiteral("0"));
    EXPECT_EQ(f.cell(35, TFormCaixa::Credito)->text(), QStringLiteral("0"));
    EXPECT_EQ(f.cell(1, TFormCaixa::Saldo)->text(), QStringLiteral("0"));
    EXPECT_TRUE(f.storedWork()->unsaved());

    // Setting the text from code also recalculates: row 3's balance is 100 − 30 = 70,00, and row 2
    // in between shows "0".
    f.cell(2, TFormCaixa::Debito)->setText(QStringLiteral("30"));
    EXPECT_EQ(f.cell(2, TFormCaixa::Saldo)->text(), QStringLiteral("70,00"));
    EXPECT_EQ(f.cell(1, TFormCaixa::Saldo)->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("70,00"));

    // Emptying an amount writes "0" at once.
    f.cell(2, TFormCaixa::Debito)->clear();
    // The emptied debit is rewritten as "0" at once, so the total returns to 100,00 without any
    // error message.
    EXPECT_EQ(f.cell(2, TFormCaixa::Debito)->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("100,00"));
    EXPECT_TRUE(host.errors.isEmpty());

    // Enter in a credit cell goes to the next row's day.
    f.cell(0, TFormCaixa::Credito)->setFocus();
    press(&f, Qt::Key_Return);
    // AEdD8 is 6 + 2, the day of row 2.
    EXPECT_EQ(focusName(&f), QStringLiteral("AEdD8"));
}

TEST_F(CashBookToolTest, AHalfTypedAmountStopsOnceAndForbiddenCharactersSendTheFocusToTheSheetNumber)
{
    TFormCaixa f;
    open(f);
    // A lone comma counts as a half-typed amount: it gives exactly one error and leaves row 2's
    // balance empty rather than computed.
    type(&f, QStringLiteral("AEdD11"), QStringLiteral(",")); // credit of row 2
    EXPECT_EQ(host.errors.size(), 1);
    EXPECT_TRUE(f.cell(1, TFormCaixa::Saldo)->text().isEmpty());

    host.errors.clear();
    // The slash is removed and the rest of the text is kept. One message lists the refused
    // characters, and the focus moves to Ed1, the sheet number.
    type(&f, QStringLiteral("AEdD27"), QStringLiteral("a/b")); // description of row 5
    EXPECT_EQ(f.cell(4, TFormCaixa::Descricao)->text(), QStringLiteral("ab"));
    EXPECT_EQ(host.errors, QStringList{QStringLiteral("Caractere Não Permitido!!!\r\r|     \\     /     :     \"     "
                                                      "<     >\r\rSubstitua por \" - \" ou \" _ \"")});
    EXPECT_EQ(focusName(&f), QStringLiteral("Ed1"));

    // Leaving "Nome da Empresa:" goes to the first day.
    f.Ed5->setFocus();
    press(&f, Qt::Key_Tab);
    // AEdD2 is the day of row 1.
    EXPECT_EQ(focusName(&f), QStringLiteral("AEdD2"));
}

TEST_F(CashBookToolTest, NovoKeepsTheSheetsIdentityAndAsksBeforeDroppingUnsavedWork)
{
    TFormCaixa f;
    open(f);
    fillIn(f);
    // The scripted host answers "no" to the save question, so nothing is written and "Novo" goes
    // ahead.
    host.answerNext(false);
    click(&f, QStringLiteral("BtnNovo"));
    EXPECT_EQ(host.questions, QStringList{StoredWork::SaveQuestion});
    EXPECT_EQ(f.Ed1->text(), QStringLiteral("12"));
    EXPECT_EQ(f.Ed4->text(), QStringLiteral("Edifício Aurora"));
    EXPECT_EQ(f.CBox1->currentText(), QStringLiteral("Março"));
    EXPECT_EQ(f.Ed2->text(), QStringLiteral("2026"));
    // "Novo" clears the address, the company, the total and every credit cell, and leaves them
    // empty rather than "0"; the item numbers stay in place.
    EXPECT_TRUE(f.Ed3->text().isEmpty());
    EXPECT_TRUE(f.Ed5->text().isEmpty());
    EXPECT_TRUE(f.Edit1->text().isEmpty());
    for (int i = 0; i < CashBook::CashBookRows; ++i)
        EXPECT_TRUE(f.cell(i, TFormCaixa::Credito)->text().isEmpty());
    EXPECT_EQ(f.cell(35, TFormCaixa::It)->text(), QStringLiteral("36"));
    EXPECT_EQ(focusName(&f), QStringLiteral("Ed1"));
    // After "Novo" the sheet counts as saved, which is why the second "Novo" asks nothing and the
    // question count stays at 1.
    EXPECT_FALSE(f.storedWork()->unsaved());

    // Nothing new to save: no question.
    f.toolButton(ToolRole::Novo)->click();
    EXPECT_EQ(host.questions.size(), 1);
}

TEST_F(CashBookToolTest, ImprimirNeedsMonthAndYearThenPrintsTheSheetOnOnePage)
{
    // The dialog's list holds this one printer plus a second entry. Choosing that second entry
    // leads to a save-file request, which here is answered with the PDF's path.
    host.setPrinters({QStringLiteral("Laser do Escritório")});
    TFormCaixa f;
    open(f);
    const QString required = QStringLiteral("Atenção !!!! \rCampo de Preenchimento Obrigatório");
    // With no month chosen, "Avançar" gives the required-field message and focuses the month. With
    // a month but no year, it gives the same message and focuses the year. No dialog is shown in
    // either case.
    click(&f, QStringLiteral("BtnAvancar"));
    EXPECT_EQ(focusName(&f), QStringLiteral("CBox1"));
    choose(&f, QStringLiteral("CBox1"), QStringLiteral("Abril"));
    click(&f, QStringLiteral("BtnAvancar"));
    EXPECT_EQ(focusName(&f), QStringLiteral("Ed2"));
    EXPECT_EQ(host.errors, (QStringList{required, required}));
    EXPECT_TRUE(host.modalForms.isEmpty());

    fillIn(f);
    const QString pdf = dir.filePath(QStringLiteral("caixa.pdf"));
    int shows = 0;
    // The dialog script runs on each showing. Its first half checks the defaults every showing
    // starts from: "Relatório" checked, one copy, two list entries.
    auto dialog = [&](TFormImpCaixa& d) {
        ++shows;
        EXPECT_EQ(&d, FormImpCaixa);
        EXPECT_TRUE(d.CheckBox1->isChecked());
        EXPECT_EQ(d.CheckBox1->text(), QStringLiteral("Relatório"));
        EXPECT_EQ(d.SpinEdit1->value(), 1);
        ASSERT_EQ(d.ListBox1->count(), 2);
        EXPECT_EQ(d.ListBox1->item(0)->text(), QStringLiteral("Laser do Escritório"));
        EXPECT_EQ(d.BtnSair->toolTip(), QStringLiteral("Clique aqui para sair"));
        if (shows == 1) {
            d.ListBox1->setCurrentRow(1);
            host.nextSaveFileName(pdf);
            click(&d, QStringLiteral("BtnImprimir"));
            d.CheckBox1->setChecked(false);
            d.SpinEdit1->setValue(4);
            // Closing resets the copies to 1 but leaves the box unchecked. The next showing checks
            // the box again, as the defaults at the top of the script require on the second run.
            d.close(); // the close box: one copy again, the box as it was
            EXPECT_EQ(d.SpinEdit1->value(), 1);
            EXPECT_FALSE(d.CheckBox1->isChecked());
        } else {
            d.SpinEdit1->setValue(3);
            click(&d, QStringLiteral("BtnSair"));
        }
    };
    // Each onModal scripts a single showing, so it is set again before the second click.
    host.onModal<TFormImpCaixa>(dialog);
    click(&f, QStringLiteral("BtnAvancar"));
    host.onModal<TFormImpCaixa>(dialog);
    click(&f, QStringLiteral("BtnAvancar"));
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(FormImpCaixa->SpinEdit1->value(), 1);
    EXPECT_EQ(pdfPageCount(pdf), 1);
    // Printing added no error: the two errors are still the ones from the missing month and year.
    EXPECT_EQ(host.errors.size(), 2);

    // The printed sheet holds the rows in use, the amounts in Brazilian form.
    const ToolSheet s = f.sheet();
    // Only rows in use are printed, keeping their own item numbers 1 and 3. Amounts use dots for
    // thousands and two decimals, and an amount that was "0" prints as an empty cell.
    EXPECT_EQ(s.rows, (QList<QStringList>{{"1", "2", "Aporte inicial", "", "10.000,00", "10.000,00"},
                                          {"3", "5", "Cimento e areia", "2.345,67", "", "7.654,33"}}));
    EXPECT_EQ(s.closing, QStringList{QStringLiteral("Saldo a Transportar: 7.654,33")});
}

TEST_F(CashBookToolTest, AStoredSheetComesBackAsItWasAndADamagedOneChangesNothing)
{
    const QString file = dir.filePath(QStringLiteral("ficha.CAX"));
    StoredWork::Record saved;
    {
        TFormCaixa f;
        open(f);
        fillIn(f);
        // "Gravar" asks the host for a file name, and the script answers with this path.
        host.nextSaveFileName(file);
        f.toolButton(ToolRole::Gravar)->click();
        EXPECT_FALSE(f.storedWork()->unsaved());
        saved = f.record();
        // A stored row holds day, description, debit and credit as typed: "2345,67" keeps its raw
        // form and the empty credit is stored as "0". It holds no item number and no balance.
        EXPECT_EQ(saved.tables[0][2], (QStringList{"5", "Cimento e areia", "2345,67", "0"}));
        f.close(); // saved: no question
        EXPECT_TRUE(host.questions.isEmpty());
    }
    TFormCaixa f;
    open(f);
    host.nextOpenFileName(file);
    f.toolButton(ToolRole::Abrir)->click();
    EXPECT_EQ(f.record().fields, saved.fields);
    EXPECT_EQ(f.record().tables, saved.tables);
    // Balances are not stored: opening recomputes them from the amounts, and again fills the
    // unused row 2 with "0".
    EXPECT_EQ(f.cell(2, TFormCaixa::Saldo)->text(), QStringLiteral("7.654,33"));
    EXPECT_EQ(f.cell(1, TFormCaixa::Saldo)->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("7.654,33"));
    EXPECT_FALSE(f.storedWork()->unsaved());

    // Damaged files: the message, the sheet untouched.
    const StoredWork::FileKind& kind = TFormCaixa::storedKind();
    StoredWork::Record shortTable = saved;
    shortTable.tables[0].removeLast();
    StoredWork::Record badCell = saved;
    badCell.tables[0][3][2] = QStringLiteral("dez");
    // Each damaged record differs from the saved one in just one field or table.
    const StoredWork::Record damaged[] = {
        withField(saved, 2, QStringLiteral("Marco")),           // not a month of the list
        withField(saved, 0, QStringLiteral("123456789")),       // too long
        withField(saved, 4, QStringLiteral("Rua 1\nRua 2")),    // two lines
        withField(saved, 3, QStringLiteral("20a6")),            // not a number
        withField(saved, 1, QStringLiteral("Obra <1>")),        // a refused character
        shortTable, badCell,
    };
    int n = 0;
    for (const StoredWork::Record& r : damaged) {
        SCOPED_TRACE(n);
        const QString bad = dir.filePath(QStringLiteral("ruim%1.CAX").arg(n++));
        // The file is written without the usual checks, so only the reader's checks decide whether
        // it is refused.
        writeUncheckedStoredWork(kind, bad, r);
        host.errors.clear();
        host.nextOpenFileName(bad);
        f.toolButton(ToolRole::Abrir)->click();
        // Each damaged file gives exactly one message, and the sheet keeps the fields and tables
        // it had before.
        ASSERT_EQ(host.errors.size(), 1);
        EXPECT_TRUE(host.errors[0].startsWith(QStringLiteral("Arquivo inválido ou corrompido.")));
        EXPECT_EQ(f.record().fields, saved.fields);
        EXPECT_EQ(f.record().tables, saved.tables);
    }

    // Closing with unsaved work asks, and "Sim" stores it.
    f.Ed3->setText(QStringLiteral("Av. Brasil, 1000"));
    // "Yes" to the save question on closing makes the form ask for a file name and write to it.
    // Field 4 of the stored record is the address typed in Ed3.
    host.answerNext(true);
    host.nextSaveFileName(file);
    f.close();
    EXPECT_EQ(host.questions, QStringList{StoredWork::SaveQuestion});
    EXPECT_EQ(StoredWork::read(kind, file).fields[4], QStringLiteral("Av. Brasil, 1000"));
}

TEST_F(CashBookToolTest, ASheetTooLongForAPageGoesOnOverTheNextWithEveryRowOnce)
{
    TFormCaixa f;
    open(f);
    fillIn(f);
    ToolSheet sheet = f.sheet();
    const QStringList row = sheet.rows[0];
    // Two rows fit on one page; 120 rows must split, because the check below expects more than one
    // page for anything above 36 rows.
    for (int length : {2, 120}) {
        SCOPED_TRACE(length);
        sheet.rows = QList<QStringList>(length, row);
        const QList<ToolSheetPage> pages = toolSheetPages(sheet);
        int next = 0;
        // Each page must start where the previous one ended, so the rows are covered in order and
        // each row appears exactly once.
        for (const ToolSheetPage& page : pages) {
            EXPECT_EQ(page.first, next);
            next += page.count;
        }
        EXPECT_EQ(next, length);
        // Only the last page is checked for the closing line.
        EXPECT_TRUE(pages.last().closing);
        EXPECT_EQ(pages.size() > 1, length > 36);
        EXPECT_EQ(toolSheetReport(sheet).pageCount(), pages.size());
    }
}

TEST_F(CashBookToolTest, TheSupportMenuOpensItAndItPrintsToPdf)
{
    TFormPrincipalSP menu;
    const QString pdf = dir.filePath(QStringLiteral("livro.pdf"));
    // The menu button shows the cash book modally, and the global FormCaixa points to it only
    // while it is shown; after the click it is null again.
    host.onModal<TFormCaixa>([&](TFormCaixa& f) {
        EXPECT_EQ(FormCaixa, &f);
        fillIn(f);
        type(&f, QStringLiteral("AEdD22"), QStringLiteral("150,5")); // debit of row 4
        // Row 4's debit lowers the final balance: 7.654,33 − 150,50 = 7.503,83.
        EXPECT_EQ(f.Edit1->text(), QStringLiteral("7.503,83"));
        host.onModal<TFormImpCaixa>([&](TFormImpCaixa& d) {
            // The last entry is the one that asks for a file name, which makes the print go to the
            // PDF.
            d.ListBox1->setCurrentRow(d.ListBox1->count() - 1);
            host.nextSaveFileName(pdf);
            click(&d, QStringLiteral("BtnImprimir"));
            click(&d, QStringLiteral("BtnSair"));
        });
        click(&f, QStringLiteral("BtnAvancar"));
        // Declines saving on closing, so the modal returns without writing any file.
        host.answerNext(false);
        f.close();
    });
    click(&menu, QStringLiteral("BbtnCaixa"));
    EXPECT_EQ(FormCaixa, nullptr);
    EXPECT_EQ(pdfPageCount(pdf), 1);
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
}

} // namespace
