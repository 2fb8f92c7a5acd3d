// The hours timesheet: building the table, calculating, "Novo", stored sheets and printing
// through its start-up dialog.
#include "app/UnitPrincipalSP.h"
#include "common/StoredWork.h"
#include "platform/Controls.h"
#include "tests/support/FormTest.h"
#include "tests/support/PrintTestSupport.h"
#include "tests/support/StoredWorkFiles.h"
#include "tools/ToolSheetReport.h"
#include "tools/UHoras.h"
#include "tools/UImpHoras.h"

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

class HoursTimesheetTest : public FormTest {
protected:
    // Creates the print dialog that the global FormImpRelHoras points to before each test; the
    // print test checks that every "Imprimir" shows this same instance rather than a new one.
    void SetUp() override { FormImpRelHoras = new TFormImpRelHoras; }
    // Deletes the dialog and nulls the global before the base teardown runs, so no later test can
    // reach a dialog from an earlier one.
    void TearDown() override
    {
        delete FormImpRelHoras;
        FormImpRelHoras = nullptr;
        FormTest::TearDown();
    }
    // Shows the sheet and runs the pending events, so the focus and layout that showing sets up
    // are in place before a test checks them.
    static void open(TFormHoras& f)
    {
        f.show();
        drainEvents();
    }
    // Types the first and last day of the period into Edd3 and Edd4 and presses "Avançar", which
    // checks the period and, if it passes, builds one row per day.
    static void build(TFormHoras& f, const char* first, const char* last)
    {
        f.Edd3->setText(QString::fromLatin1(first));
        f.Edd4->setText(QString::fromLatin1(last));
        click(&f, QStringLiteral("BtnAvancar"));
    }
    // The eight times of a row, hours and minutes.
    static void times(TFormHoras& f, int row, std::initializer_list<int> values)
    {
        // Starts at column 1 because column 0 of each row holds the day number (the last row of a
        // 1–31 table shows "31" there). The eight values then fill columns 1 to 8 in order: entry
        // hour, entry minute, and so on.
        int k = 1;
        for (int v : values)
            f.input(row, k++)->setText(QString::number(v));
    }
    // Reads every result cell of one row. The expectations below read them as the day's hours and
    // minutes, then the running total's hours and minutes.
    static QStringList results(TFormHoras& f, int row)
    {
        QStringList r;
        for (int k = 0; k < TFormHoras::ResultCells; ++k)
            r << f.result(row, k)->text();
        return r;
    }
    // A fresh temporary directory for each test, which holds the saved sheets and the PDF; it is
    // removed along with the fixture.
    QTemporaryDir dir;
};

TEST_F(HoursTimesheetTest, AvancarChecksThePeriodThenBuildsOneRowPerDay)
{
    // Each case is a bad period, the field that must take the focus afterwards and the exact
    // message expected.
    struct Case {
        const char* first;
        const char* last;
        const char* focus;
        const char* message; // nullptr: the conversion error
    } failures[] = {
        {"", "5", "Edd3", "Atenção !!!! \rCampo de Preenchimento Obrigatório"},
        {"5", "", "Edd4", "Atenção !!!! \rCampo de Preenchimento Obrigatório"},
        {"0", "5", "Edd3", "Campo de preenchimento obrigatório\r Início do Período <> 0 !!!!"},
        {"00", "5", "Edd3", "O Dia é inválido\r 1 < Dia < 31 !!!!"},
        {"3", "00", "Edd4", "Campo de preenchimento obrigatório\r Fim do Período <> 0 !!!!"},
        {"10", "5", "Edd3", "O Intervalo é inválido\r Fora do mês corrente !!!!"},
        {"1", "32", "Edd4", "O Dia é inválido\r 1 < Dia < 31 !!!!"},
        {",", "5", "Edd1", nullptr},
    };
    TFormHoras f;
    open(f);
    // Every bad period must give exactly one error, leave no rows and keep "Calcular" disabled, so
    // a refused period never leaves half a table behind.
    for (const Case& c : failures) {
        SCOPED_TRACE(std::string(c.first) + "-" + c.last);
        host.errors.clear();
        // The focus starts on Edd1 each time, so a focus on Edd3 or Edd4 afterwards shows the form
        // moved it there. The conversion case expects Edd1, meaning that error leaves the focus
        // where it was.
        f.Edd1->setFocus();
        build(f, c.first, c.last);
        ASSERT_EQ(host.errors.size(), 1);
        if (c.message)
            EXPECT_EQ(host.errors[0], QString::fromUtf8(c.message));
        EXPECT_EQ(focusName(&f), QString::fromLatin1(c.focus));
        EXPECT_EQ(f.rowCount(), 0);
        EXPECT_FALSE(f.BtnCalcular->isEnabled());
    }

    host.errors.clear();
    // A whole month, days 1 to 31, passes with no error and gives 31 rows.
    build(f, "1", "31");
    EXPECT_TRUE(host.errors.isEmpty());
    ASSERT_EQ(f.rowCount(), 31);
    EXPECT_EQ(f.input(30, 0)->text(), QStringLiteral("31"));
    // Object names and geometry of the built cells are fixed per row and column, so widgets made
    // at run time keep the same names and places each time.
    EXPECT_EQ(f.input(30, 8)->objectName(), QStringLiteral("Edh2279"));
    EXPECT_EQ(f.result(30, 3)->objectName(), QStringLiteral("Edh3124"));
    EXPECT_EQ(f.input(30, 8)->geometry(), QRect(456, 870, 55, 21));
    // After building, the focus moves into the table and the period fields are locked until
    // "Novo".
    EXPECT_EQ(focusName(&f), QStringLiteral("Edh22"));
    EXPECT_FALSE(f.BtnAvancar->isEnabled());
    EXPECT_FALSE(f.Edd3->isEnabled());
    EXPECT_TRUE(f.BtnCalcular->isEnabled());
    EXPECT_TRUE(f.Lb1->isVisible());
    EXPECT_TRUE(f.headings[18]->isVisible());
    // A freshly built table already counts as unsaved work, which is why "Novo" and closing ask
    // the save question afterwards.
    EXPECT_TRUE(f.storedWork()->unsaved());

    // Enter skips the day cells from row to row, and the last input goes to the first result.
    f.input(0, 8)->setFocus();
    // Return on row 0's last time cell goes to Edh211 on the next row, not to that row's day cell.
    press(&f, Qt::Key_Return);
    EXPECT_EQ(focusName(&f), QStringLiteral("Edh211"));
    f.input(30, 8)->setFocus();
    press(&f, Qt::Key_Return);
    EXPECT_EQ(focusName(&f), QStringLiteral("Edh31"));

    // The long table scrolls by Page keys (10) and the wheel (one 30-pixel line).
    f.setScrollPosition(0);
    press(&f, Qt::Key_PageDown);
    EXPECT_EQ(f.scrollPosition(), 10);
}

TEST_F(HoursTimesheetTest, CalcularTotalsTheDaysAndAFailingRowEmptiesItsResultsAndTheLaterOnes)
{
    TFormHoras f;
    open(f);
    build(f, "1", "4");
    // 8:00–12:00 plus 13:30–17:00 is 4:00 + 3:30 = 7:30 per day. Row 2 is left empty on purpose.
    times(f, 0, {8, 0, 12, 0, 13, 30, 17, 0});
    times(f, 1, {8, 0, 12, 0, 13, 30, 17, 0});
    times(f, 3, {8, 0, 12, 0, 13, 30, 17, 0});
    click(&f, QStringLiteral("BtnCalcular"));
    EXPECT_TRUE(host.errors.isEmpty());
    // The running total adds each day: 7:30, then 15:00. The empty day shows 0:00 in both its day
    // and total cells, yet row 3's total continues from 15:00 to 22:30.
    EXPECT_EQ(results(f, 0), (QStringList{"7", "30", "7", "30"}));
    EXPECT_EQ(results(f, 1), (QStringList{"7", "30", "15", "0"}));
    EXPECT_EQ(results(f, 2), (QStringList{"0", "0", "0", "0"}));
    // Calcular fills empty time cells with "0" as it reads them.
    EXPECT_EQ(f.input(2, 5)->text(), QStringLiteral("0"));
    EXPECT_EQ(results(f, 3), (QStringList{"7", "30", "22", "30"}));

    // Exit before entry in the second row: its results and the later rows' go, the first keeps its.
    times(f, 1, {18, 0, 0, 0, 0, 0, 9, 0});
    click(&f, QStringLiteral("BtnCalcular"));
    EXPECT_EQ(host.errors, QStringList{QStringLiteral(
                               "Atenção !!!! - Intervalo de Hora Inválido\r Hora da Entrada <= Hora da Saída")});
    // The focus goes to the first time cell of the failing row.
    EXPECT_EQ(focusName(&f), QStringLiteral("Edh211"));
    EXPECT_EQ(results(f, 0), (QStringList{"7", "30", "7", "30"}));
    for (int row : {1, 2, 3})
        EXPECT_EQ(results(f, row), (QStringList{"", "", "", ""})) << row;

    // A cell that is not a whole number stops before anything is written.
    host.errors.clear();
    // Row 1 is valid again, but row 3 now holds "1,5", which is not a whole number.
    times(f, 1, {8, 0, 12, 0, 13, 30, 17, 0});
    f.input(3, 2)->setText(QStringLiteral("1,5"));
    click(&f, QStringLiteral("BtnCalcular"));
    EXPECT_EQ(host.errors.size(), 1);
    EXPECT_EQ(results(f, 0), (QStringList{"7", "30", "7", "30"}));
    // Row 0 still shows its 7:30 from the earlier run, so the failed calculation wrote no new
    // results.
    EXPECT_EQ(results(f, 1), (QStringList{"0", "0", "0", "0"})); // only the empty cells' "0"
}

TEST_F(HoursTimesheetTest, NovoAndClosingAskBeforeDroppingTheSheet)
{
    TFormHoras f;
    open(f);
    f.Edd2->setText(QStringLiteral("Maria da Silva"));
    build(f, "3", "5");
    // Answers "no" to the save question, so "Novo" drops the sheet without storing it.
    host.answerNext(false);
    f.toolButton(ToolRole::Novo)->click();
    EXPECT_EQ(host.questions, QStringList{StoredWork::SaveQuestion});
    // "Novo" removes the rows and unlocks the period, but keeps the name and period texts already
    // typed; only the table and the unsaved state go.
    EXPECT_EQ(f.rowCount(), 0);
    EXPECT_EQ(f.Edd2->text(), QStringLiteral("Maria da Silva"));
    EXPECT_EQ(f.Edd3->text(), QStringLiteral("3"));
    EXPECT_TRUE(f.Edd3->isEnabled());
    EXPECT_TRUE(f.BtnAvancar->isEnabled());
    EXPECT_FALSE(f.BtnCalcular->isEnabled());
    EXPECT_FALSE(f.Lb1->isVisible());
    EXPECT_FALSE(f.storedWork()->unsaved());
    EXPECT_EQ(focusName(&f), QStringLiteral("Edd1"));

    // Closing with a typed month: the question; "Sim" and a name store the sheet.
    choose(&f, QStringLiteral("CBox1"), QStringLiteral("Maio"));
    const QString file = dir.filePath(QStringLiteral("horas.hor"));
    // The second question, from closing, gets "Sim", and the queued file name is used for the
    // save.
    host.answerNext(true);
    host.nextSaveFileName(file);
    f.close();
    // Two questions in all: one from "Novo" and one from closing.
    EXPECT_EQ(host.questions.size(), 2);
    // Field 4 of the stored record holds the chosen month.
    EXPECT_EQ(StoredWork::read(TFormHoras::storedKind(), file).fields[4], QStringLiteral("Maio"));
    // Closing also empties the name field.
    EXPECT_TRUE(f.Edd2->text().isEmpty());
}

TEST_F(HoursTimesheetTest, AStoredMonthComesBackExactlyAndForeignFilesChangeNothing)
{
    const QString file = dir.filePath(QStringLiteral("mes.hor"));
    StoredWork::Record saved;
    {
        TFormHoras f;
        open(f);
        f.Edd1->setText(QStringLiteral("7"));
        f.Edd2->setText(QStringLiteral("João Pereira"));
        choose(&f, QStringLiteral("CBox1"), QStringLiteral("Março"));
        f.Edd5->setText(QStringLiteral("2026"));
        build(f, "1", "31");
        // Fills every other day. The exit minute is row % 60, so each filled row differs; for
        // example row 30 exits at 17:30.
        for (int row = 0; row < 31; row += 2)
            times(f, row, {8, 0, 12, 0, 13, 0, 17, row % 60});
        click(&f, QStringLiteral("BtnCalcular"));
        host.nextSaveFileName(file);
        f.toolButton(ToolRole::Gravar)->click();
        EXPECT_FALSE(f.storedWork()->unsaved());
        saved = f.record();
        ASSERT_EQ(saved.tables[0].size(), 31);
        // Column 12 of a stored row is the fourth result cell (the day in column 0, eight times,
        // then four results), so the saved table holds the worked-out totals as well as the typed
        // times.
        EXPECT_EQ(saved.tables[0][30][12], f.result(30, 3)->text());
    }
    TFormHoras f;
    open(f);
    host.nextOpenFileName(file);
    f.toolButton(ToolRole::Abrir)->click();
    // Reopening gives back the same fields and table, with the period locked, "Calcular" enabled
    // and nothing unsaved.
    EXPECT_EQ(f.record().fields, saved.fields);
    EXPECT_EQ(f.record().tables, saved.tables);
    EXPECT_EQ(f.rowCount(), 31);
    EXPECT_FALSE(f.Edd3->isEnabled());
    EXPECT_TRUE(f.BtnCalcular->isEnabled());
    EXPECT_FALSE(f.storedWork()->unsaved());

    // Three damaged copies: the table one day short of a 1–31 period, the first and last day
    // swapped through fields 2 and 3, and a month name not in the list.
    StoredWork::Record truncated = saved;
    truncated.tables[0].removeLast();
    StoredWork::Record reversed = saved;
    reversed.fields[2] = QStringLiteral("31");
    reversed.fields[3] = QStringLiteral("1");
    const StoredWork::Record damaged[] = {truncated, reversed, withField(saved, 4, QStringLiteral("Maio!"))};
    int n = 0;
    for (const StoredWork::Record& r : damaged) {
        const QString bad = dir.filePath(QStringLiteral("ruim%1.hor").arg(n++));
        // Written without the form's own checks, so the damage reaches the reader as it is.
        writeUncheckedStoredWork(TFormHoras::storedKind(), bad, r);
        host.errors.clear();
        host.nextOpenFileName(bad);
        f.toolButton(ToolRole::Abrir)->click();
        // Each damaged file gives exactly one error and leaves the sheet that was open unchanged.
        ASSERT_EQ(host.errors.size(), 1) << n;
        EXPECT_EQ(f.record().tables, saved.tables);
    }
    // A stored sheet of another kind.
    const QString foreign = dir.filePath(QStringLiteral("outro.hor"));
    // A well-formed stored file of another kind ("CAX") must be refused in the same way.
    StoredWork::write({QStringLiteral("CAX"), QString(), {StoredWork::Field::text()}, {}, {}}, foreign,
                      {{QStringLiteral("x")}, {}});
    host.errors.clear();
    host.nextOpenFileName(foreign);
    f.toolButton(ToolRole::Abrir)->click();
    EXPECT_EQ(host.errors.size(), 1);
    EXPECT_EQ(f.record().fields, saved.fields);
}

TEST_F(HoursTimesheetTest, ThePrintDialogIsOneInstanceTickedAgainWithOneCopyAfterItsCloseBox)
{
    TFormHoras f;
    open(f);
    int shows = 0;
    // Each time the dialog appears it must be the shared instance, ticked and set to one copy. The
    // test then unticks it, sets five copies and closes it through the close box.
    auto dialog = [&](TFormImpRelHoras& d) {
        ++shows;
        EXPECT_EQ(&d, FormImpRelHoras);
        EXPECT_TRUE(d.CheckBox1->isChecked());
        EXPECT_EQ(d.SpinEdit1->value(), 1);
        d.CheckBox1->setChecked(false);
        d.SpinEdit1->setValue(5);
        d.close();
    };
    host.onModal<TFormImpRelHoras>(dialog);
    // With no table built, the dialog still opens.
    f.toolButton(ToolRole::Imprimir)->click(); // no table: nothing computed, the blank sheet
    host.onModal<TFormImpRelHoras>(dialog);
    f.toolButton(ToolRole::Imprimir)->click();
    EXPECT_EQ(shows, 2);
    // After the second close the copy count is back to 1, so the close box resets what the user
    // changed.
    EXPECT_EQ(FormImpRelHoras->SpinEdit1->value(), 1);
    // The dialog's client size is its outer size less a 16 by 38 frame, the same frame the other
    // window size checks add.
    EXPECT_EQ(FormImpRelHoras->size(), QSize(617 - 16, 257 - 38));
    EXPECT_EQ(focusName(&f), QStringLiteral("Edd1")); // back from the dialog
    EXPECT_TRUE(host.errors.isEmpty());

    // A failing calculation keeps the dialog closed.
    build(f, "2", "2");
    times(f, 0, {17, 0, 0, 0, 0, 0, 8, 0});
    f.toolButton(ToolRole::Imprimir)->click();
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(host.errors.size(), 1);
}

TEST_F(HoursTimesheetTest, TheSupportMenuOpensItAndItPrintsTheMonthToPdf)
{
    TFormPrincipalSP menu;
    const QString pdf = dir.filePath(QStringLiteral("horas.pdf"));
    // Runs when the menu opens the hours sheet modally; FormHoras points to it while it is open
    // and is reset to null once it closes.
    host.onModal<TFormHoras>([&](TFormHoras& f) {
        EXPECT_EQ(FormHoras, &f);
        EXPECT_EQ(focusName(&f), QStringLiteral("Edd1"));
        build(f, "1", "3");
        for (int row = 0; row < 3; ++row)
            times(f, row, {8, 0, 12, 0, 13, 0, 17, 0});
        host.onModal<TFormImpRelHoras>([&](TFormImpRelHoras& d) {
            // Picks the last entry of ListBox1 and queues the PDF name, so "Imprimir" writes the
            // one-page file checked at the end.
            d.ListBox1->setCurrentRow(d.ListBox1->count() - 1);
            host.nextSaveFileName(pdf);
            click(&d, QStringLiteral("BtnImprimir"));
            click(&d, QStringLiteral("BtnSair"));
        });
        f.toolButton(ToolRole::Imprimir)->click();
        // Printing ran the calculation: three 8-hour days give a running total of 24:00.
        EXPECT_EQ(results(f, 2), (QStringList{"8", "0", "24", "0"}));
        // On paper typed and worked-out times take one form.
        ASSERT_EQ(f.sheet().rows.size(), 3);
        // The printed row has 13 items: the day, the typed times with minutes padded to "00"
        // though typed as "0", then the day's and running totals in the same form.
        EXPECT_EQ(f.sheet().rows[2],
                  (QStringList{"3", "8", "00", "12", "00", "13", "00", "17", "00", "8", "00", "24", "00"}));
        // Declines the save question so closing does not need a file name.
        host.answerNext(false);
        f.close();
    });
    click(&menu, QStringLiteral("BbtnHoras"));
    EXPECT_EQ(FormHoras, nullptr);
    EXPECT_EQ(pdfPageCount(pdf), 1);
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
}

} // namespace
