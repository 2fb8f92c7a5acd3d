// The evolutive total-value form and its result page: the counts and the method switch, the
// rural opening, "Calcular" with the design defaults down to the final value in words, the
// factor, the range of the final value, a total of zero, the stored work and the walk from the
// menu to the PDF.
#include "app/UnitPrincipalBF.h"
#include "app/UnitPrincipalBFR.h"
#include "cost/UCusto1.h"
#include "cost/UCusto1Res.h"
#include "cost/UImpressaoICusto.h"
#include "cost/URotinaBenf.h"
#include "cost/UTabBenf.h"
#include "cost/UTabBenfR.h"
#include "tests/support/CostPageTestSupport.h"
#include "tests/support/FormTest.h"
#include "tests/support/PrintTestSupport.h"
#include "tests/support/StoredWorkFiles.h"

#include <QAction>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

using namespace testing_support;

namespace {

// Fixture on the startup forms; each test starts with the result page's factor at 1,10. The
// defaults test multiplies by it, and the stored-work test puts it back after changing it.
class CostTotalValueTest : public WithStartupForms {
protected:
    void SetUp() override { FormCusto1Res->Ed11a->setText(QStringLiteral("1,10")); }
};

TEST_F(CostTotalValueTest, CountsAndMethodSwitch)
{
    // A click sequence and the state it must leave: how many area and cost rows are enabled and
    // which control takes the focus. A null focus skips the focus check.
    struct Case {
        const char* what;
        std::function<void(TFormCusto1&)> act;
        int areasInUse;   // rows of other areas enabled
        int costsInUse;   // cost rows enabled
        const char* focus;
    };
    // The count that is not clicked stays at 2, as the form opens. That is why the area cases keep
    // 2 cost rows and the cost cases keep 2 area rows.
    const std::vector<Case> cases{
        {"0 areas", [](TFormCusto1& f) { click(&f, "RB0a"); }, 0, 2, nullptr},
        {"1 after 2", [](TFormCusto1& f) { click(&f, "RB1"); }, 1, 2, "E10a"},
        {"5 after 2", [](TFormCusto1& f) { click(&f, "RB5"); }, 5, 2, "E10a"},
        {"10 costs", [](TFormCusto1& f) { click(&f, "Rbt10"); }, 2, 10, "CBox14"},
        {"9 after 10", [](TFormCusto1& f) { click(&f, "Rbt10"); click(&f, "Rbt9"); }, 2, 9, "CBox14"},
        {"0 costs", [](TFormCusto1& f) { click(&f, "Rbt0"); }, 2, 0, nullptr},
    };
    // Each case uses a fresh form, so no count is carried over from the previous click.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TFormCusto1 form;
        form.show();
        c.act(form);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(form.Areas[i].area->isEnabled(), i < c.areasInUse) << i;
            // Only rows below both the count and 2 keep their text. With 0 areas every row is
            // empty; with 1 only row 0 keeps its text; with 5, rows 2 to 4 are enabled but still
            // blank.
            EXPECT_EQ(form.Areas[i].area->text().isEmpty(), i >= std::min(c.areasInUse, 2)) << i;
        }
        for (int j = 0; j < 18; ++j)
            EXPECT_EQ(form.Costs[j].value->isEnabled(), j < c.costsInUse) << j;
        // Label18 follows a cost count of 10 or more, so the 9-after-10 case proves it switches
        // off again when the count is lowered.
        EXPECT_EQ(find<QLabel>(&form, "Label18")->isEnabled(), c.costsInUse >= 10);
        EXPECT_EQ(find<QLabel>(&form, "Label17")->isEnabled(), c.areasInUse >= 1);
        // The number cells of rows 1 and 2 stay enabled whatever the count.
        EXPECT_TRUE(form.Areas[1].number->isEnabled());
        EXPECT_FALSE(form.Areas[2].number->isEnabled());
        if (c.focus)
            EXPECT_EQ(focusName(&form), QString::fromLatin1(c.focus));
        // Every count click marks the form as changed, which is why each case ends with
        // leaveUnsaved.
        EXPECT_TRUE(form.TbSalvar->isEnabled());
        leaveUnsaved(form);
    }

    TFormCusto1 form;
    form.show();
    EXPECT_FALSE(form.TbSalvar->isEnabled()); // opens unmodified
    // The switch to RB2D discards what the E4 fields held before Gb2 takes over, so nothing
    // survives from the other method.
    click(&form, "RB2D");
    EXPECT_TRUE(form.E4A->text().isEmpty() && form.E4B->text().isEmpty() && form.E4C->text().isEmpty());
    EXPECT_FALSE(form.GB1->isEnabled());
    EXPECT_TRUE(form.Gb2->isEnabled());
    EXPECT_EQ(focusName(&form), QStringLiteral("EDT1"));
    // Choosing RX3 sends the focus on to E5.
    click(&form, "RX3");
    EXPECT_EQ(focusName(&form), QStringLiteral("E5"));
    type(&form, "EDT1", "1a"); // no numeric filter on the Ross-Heidecke ages
    EXPECT_EQ(form.EDT1->text(), QStringLiteral("1a"));
    // Going back with RB1D clears EDT1 and unchecks the RX choice (RX3 is index 2), so neither
    // method keeps the other's inputs.
    click(&form, "RB1D");
    EXPECT_TRUE(form.EDT1->text().isEmpty());
    EXPECT_FALSE(form.RX[2]->isChecked());
    EXPECT_EQ(focusName(&form), QStringLiteral("E4A"));
    // Unlike EDT1, E4A filters its input: the point becomes a decimal comma and the letter is
    // dropped, so 1.5x reads 1,5.
    type(&form, "E4A", "1.5x");
    EXPECT_EQ(form.E4A->text(), QStringLiteral("1,5"));
    leaveUnsaved(form);
}

TEST_F(CostTotalValueTest, RuralOpeningRelabelsAndGivesTheRuralItems)
{
    TFormCusto1 form;
    // ASSERT, because every label and item check below needs the form in its rural state.
    ASSERT_TRUE(SetUpRuralTotalValueForm(form));
    EXPECT_EQ(find<QLabel>(&form, "Label50")->text(), QStringLiteral("Localização:"));
    EXPECT_EQ(find<QLabel>(&form, "Label53")->text(), QStringLiteral("Distrito:"));
    // Each cost row's item list is replaced whole: every row gets 16 entries, with Arrimos at
    // index 2.
    for (const CostMethodForm::CostRow& row : form.Costs) {
        ASSERT_EQ(row.item->count(), 16);
        EXPECT_EQ(row.item->itemText(2), QStringLiteral("Arrimos"));
    }
}

TEST_F(CostTotalValueTest, SupportMenusOpenTheCostCalculatorsAndTheTablesOfTheMenuThatOpenedTheForm)
{
    // Counts the tables and calculators that actually open, one per trigger, three in all.
    int opened = 0;
    // This handler runs while the form is modal. Each inner handler is registered just before its
    // trigger, so each modal is caught by the handler meant for it.
    host.onModal<TFormCusto1>([&](TFormCusto1& form) {
        host.onModal<TFormRotinaBenf>([&](TFormRotinaBenf&) { ++opened; });
        find<QAction>(&form, "FunesdeApoio1")->trigger();
        host.onModal<TFormTabBenf>([&](TFormTabBenf&) { ++opened; });
        find<QAction>(&form, "abelasdeApoio1")->trigger();
    });
    // Opened from the BF menu, the tables action must give TFormTabBenf.
    click(FormPrincipalBF, "BBtnCusto");

    // From the BFR menu the same action must give TFormTabBenfR instead, so the form keeps track
    // of which menu opened it.
    host.onModal<TFormCusto1>([&](TFormCusto1& form) {
        host.onModal<TFormTabBenfR>([&](TFormTabBenfR&) { ++opened; });
        find<QAction>(&form, "abelasdeApoio1")->trigger();
    });
    click(FormPrincipalBFR, "BBtnCustoR");
    // Two openings from the BF menu plus one from the BFR menu.
    EXPECT_EQ(opened, 3);
}

TEST_F(CostTotalValueTest, DefaultsGiveThePageToTheLastDigit)
{
    bool shown = false;
    host.onModal<TFormCusto1>([&](TFormCusto1& form) {
        // Runs when the form's Calcular opens the result page with the design defaults.
        host.onModal<TFormCusto1Res>([&](TFormCusto1Res& page) {
            shown = true;
            // Ed10 1.034.105,00 is Ed1 224.000,00 plus Ed9 810.105,00. Ed9 less Ed6, Ed7 and Ed8
            // leaves 509.500,00.
            EXPECT_EQ(texts(page, {"Ed1", "Ed2", "Ed3", "Ed4", "Ed5", "Ed6", "Ed7", "Ed8", "Ed9", "Ed10", "Ed13"}),
                      (QStringList{"224.000,00", "615,00", "617,50", "800,00", "1,00000", "135.017,50", "38.212,50",
                                   "127.375,00", "810.105,00", "1.034.105,00", "15.500,00"}));
            // Each share is a field divided by Ed10. For example, 224.000,00 / 1.034.105,00 ≈
            // 21,66 goes in Edit5, and 509.500,00 / 1.034.105,00 ≈ 49,27 goes in Edit4, which is
            // also bar 1's value.
            EXPECT_EQ(texts(page, {"Edit5", "Edit4", "Edit1", "Edit2", "Edit3"}),
                      (QStringList{"21,66", "49,27", "12,32", "3,70", "13,06"}));
            ASSERT_EQ(page.Chart1->series().size(), 5u);
            EXPECT_EQ(page.Chart1->series()[0].colour, QColor(128, 128, 0));
            EXPECT_NEAR(page.Chart1->series()[1].value, 49.27, 0.005);
            // Before Calcular the final value is empty; only the page's own button fills it.
            EXPECT_TRUE(page.Ed12->text().isEmpty());
            EXPECT_EQ(focusName(&page), QStringLiteral("Ed1"));

            click(&page, "BtnCalcular");
            // 1.034.105,00 × 1,10 from SetUp gives 1.137.515,50, and Memo1 spells that sum out in
            // words.
            EXPECT_EQ(page.Ed12->text(), QStringLiteral("1.137.515,50"));
            EXPECT_EQ(page.Memo1->toPlainText(),
                      QStringLiteral("um milhão, cento e trinta e sete mil, quinhentos e quinze reais e cinquenta centavos"));

            // A change of the factor empties the final value and its words and is work to save.
            EXPECT_FALSE(FormCusto1->TbSalvar->isEnabled());
            // Typing into Ed11a is a user edit, so it clears both outputs and enables TbSalvar on
            // the form underneath.
            type(&page, "Ed11a", "0");
            EXPECT_TRUE(page.Ed12->text().isEmpty());
            EXPECT_TRUE(page.Memo1->toPlainText().isEmpty());
            EXPECT_TRUE(FormCusto1->TbSalvar->isEnabled());

            // With the factor at 0 the product is 0, which Calcular refuses with the first error.
            // Ed12 keeps the raw 0 and no words are written.
            page.Ed11a->setText(QStringLiteral("0"));
            click(&page, "BtnCalcular");
            EXPECT_EQ(host.errors.value(0), QStringLiteral("Valor total do imóvel inválido < = ZERO!!!!"));
            EXPECT_EQ(page.Ed12->text(), QStringLiteral("0")); // left unformatted
            EXPECT_TRUE(page.Memo1->toPlainText().isEmpty());

            // An empty factor gives a different error, the second one recorded, and the focus goes
            // back to Ed11a.
            page.Ed11a->clear();
            click(&page, "BtnCalcular");
            EXPECT_EQ(host.errors.value(1),
                      QStringLiteral("Campo de preenchimento obrigatório\rFator de atualização de mercado > 0"));
            EXPECT_EQ(focusName(&page), QStringLiteral("Ed11a"));
            // Restoring 1,10 before the page closes is what lets the form below end unmodified.
            page.Ed11a->setText(QStringLiteral("1,10"));
        });
        // The form's Calcular opens the result page, which the handler above drives.
        click(&form, "BtnCalcular");
        EXPECT_FALSE(form.isModified()); // the factor is back to what the form started with
    });
    // Shows FormCusto1 so the handlers registered above run; shown confirms the page was reached.
    platform::createShowFree(FormCusto1);
    EXPECT_TRUE(shown);
    // Closing emptied the outputs and kept the factor.
    EXPECT_TRUE(FormCusto1Res->box(QStringLiteral("Ed10"))->text().isEmpty());
    EXPECT_TRUE(FormCusto1Res->Chart1->series().empty());
    EXPECT_EQ(FormCusto1Res->Ed11a->text(), QStringLiteral("1,10"));
}

TEST_F(CostTotalValueTest, FinalValueRangeAndATotalOfZero)
{
    // The result of a calculation, set straight into the form's record.
    const CubCost::ResultadoBenf saved = Custo1Result;
    // A total to set, the factor to type, the error expected (none when accepted) and the text
    // Ed12 must then show.
    struct Case {
        double total;
        const char* factor;
        const char* error; // nullptr: accepted
        const char* shown;
    };
    // Both cases sit at the limit. 1e15 exceeds 999999999999999,99 and is shown unformatted as
    // 1E15. 999999999999999.875 is exactly representable as a double and rounds to ,88 when shown.
    const std::vector<Case> cases{
        {1e15, "1", "Valor total do imóvel inválido > 999999999999999,99!!!!", "1E15"},
        {999999999999999.875, "1", nullptr, "999.999.999.999.999,88"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Custo1Result = {};
        Custo1Result.PropertyTotal = c.total;
        // Land carries the whole total, so every other part stays 0.
        Custo1Result.LandCost = c.total;
        // Cleared so that value(0) is this case's error, or an empty string when the value is
        // accepted.
        host.errors.clear();
        host.onModal<TFormCusto1Res>([&](TFormCusto1Res& page) {
            page.Ed11a->setText(QString::fromLatin1(c.factor));
            click(&page, "BtnCalcular");
            EXPECT_EQ(page.Ed12->text(), QString::fromLatin1(c.shown));
            EXPECT_EQ(host.errors.value(0), c.error ? QString::fromUtf8(c.error) : QString());
            // Words appear exactly when the value is accepted.
            EXPECT_EQ(page.Memo1->toPlainText().isEmpty(), c.error != nullptr);
        });
        // Shows the page directly, without the form, so only the record set above feeds it.
        FormCusto1Res->showFor(nullptr);
    }

    // Land 0 and a depreciation factor of 0: a total of 0 has shares of 0,00 and no bar.
    Custo1Result = {};
    // With only a built area of 100, land and every cost are 0. Ed10 is 0,00, each share is
    // reported as 0,00 rather than divided by zero, and the chart gets no series.
    Custo1Result.TotalBuiltArea = 100;
    host.onModal<TFormCusto1Res>([&](TFormCusto1Res& page) {
        EXPECT_EQ(texts(page, {"Edit5", "Edit4", "Edit1", "Edit2", "Edit3"}),
                  (QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"}));
        EXPECT_TRUE(page.Chart1->series().empty());
        EXPECT_EQ(page.box(QStringLiteral("Ed10"))->text(), QStringLiteral("0,00"));
    });
    FormCusto1Res->showFor(nullptr);
    // Puts back the defaults for the tests that follow.
    Custo1Result = saved;
}

TEST_F(CostTotalValueTest, StoredWorkComesBackWhole)
{
    QTemporaryDir dir;
    // The .QCB file lives in a temporary directory that is removed at the end of the test.
    const QString file = dir.filePath(QStringLiteral("obra.QCB"));
    StoredWork::Record saved;
    {
        TFormCusto1 form;
        form.show();
        // RB9 and Rbt18 put every area and cost row in use, so all 27 rows are written and read
        // back.
        click(&form, "RB9");
        click(&form, "Rbt18");
        for (int i = 0; i < 9; ++i) {
            // Each row gets distinct texts, so a shifted row would not compare equal. For example,
            // row 3 gets Área 4, area 13,5 and CUB 93.
            form.Areas[i].identification->setText(QStringLiteral("Área %1").arg(i + 1));
            form.Areas[i].finish->setEditText(QStringLiteral("Alto"));
            form.Areas[i].area->setText(QStringLiteral("1%1,5").arg(i));
            form.Areas[i].cub->setText(QStringLiteral("9%1").arg(i));
        }
        for (int j = 0; j < 18; ++j) {
            form.Costs[j].item->setEditText(QStringLiteral("Item %1").arg(j + 1));
            // Cost values run 0,25, 100,25 and so on up to 1700,25.
            form.Costs[j].value->setText(QStringLiteral("%1,25").arg(100 * j));
        }
        click(&form, "RB2D");
        form.EDT1->setText(QStringLiteral("12"));
        form.EDT2->setText(QStringLiteral("60"));
        click(&form, "RX5");
        form.MaskEdit2->setText(QStringLiteral("02/03/2024"));
        form.RE1->setPlainText(QStringLiteral("Linha um\nLinha dois"));
        // The factor sits on the shared result page but is stored with the form's work, as the
        // check after reopening shows.
        FormCusto1Res->Ed11a->setText(QStringLiteral("1,25"));
        // Taken before saving, so it is what the reopened form must match field for field.
        saved = form.storedRecord();
        host.nextSaveFileName(file);
        click(&form, form.TbSalvar->objectName());
        // A successful save leaves nothing to save.
        EXPECT_FALSE(form.TbSalvar->isEnabled());
        form.close();
    }
    // Resetting the factor proves that 1,25 later comes from the file, not from the page.
    FormCusto1Res->Ed11a->setText(QStringLiteral("1,10"));
    // A new form, so every restored field and state comes from the file.
    TFormCusto1 form;
    form.show();
    host.nextOpenFileName(file);
    click(&form, form.TbAbrir->objectName());
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    EXPECT_EQ(form.storedRecord().fields, saved.fields);
    // Opening also restores the states the fields imply: the method group, the RX choice at index
    // 4, 9 areas and the 18th cost row enabled.
    EXPECT_TRUE(form.RB2D->isChecked());
    EXPECT_TRUE(form.Gb2->isEnabled());
    EXPECT_TRUE(form.RX[4]->isChecked());
    EXPECT_EQ(form.areaCount().count(), 9);
    EXPECT_TRUE(form.Costs[17].value->isEnabled());
    EXPECT_EQ(FormCusto1Res->Ed11a->text(), QStringLiteral("1,25"));
    EXPECT_FALSE(form.TbSalvar->isEnabled());

    // A damaged file leaves the form as it is.
    const QString bad = dir.filePath(QStringLiteral("ruim.QCB"));
    // Field 0 is replaced by 40 characters and written without the usual checks, so only the
    // opening's own checks can refuse it.
    writeUncheckedStoredWork(form.storedWorkKind(), bad, withField(saved, 0, QStringLiteral("x").repeated(40)));
    host.nextOpenFileName(bad);
    click(&form, form.TbAbrir->objectName());
    EXPECT_EQ(host.errors.value(0), QStringLiteral("Arquivo inválido ou corrompido."));
    // The refused file leaves the fields loaded earlier untouched.
    EXPECT_EQ(form.storedRecord().fields, saved.fields);

    // "Novo": a clear form with no rows in use.
    click(&form, form.TbNovo->objectName());
    EXPECT_TRUE(form.Ed1->text().isEmpty());
    EXPECT_EQ(form.areaCount().count(), 0);
    EXPECT_EQ(form.costCount().count(), 0);
    // With no cost rows in use, even the first row's item box is disabled.
    EXPECT_FALSE(form.Costs[0].item->isEnabled());
    EXPECT_FALSE(form.TbSalvar->isEnabled());
    form.close();
    // Puts back the factor the fixture starts every test with.
    FormCusto1Res->Ed11a->setText(QStringLiteral("1,10"));
}

TEST_F(CostTotalValueTest, FromTheMenuToThePdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("evolutivo.pdf"));
    // The handlers nest: each is registered before the click that opens its modal, from the menu
    // down to the print dialog.
    host.onModal<TFormPrincipalBF>([&](TFormPrincipalBF& menu) {
        host.onModal<TFormCusto1>([&](TFormCusto1& form) {
            host.onModal<TFormCusto1Res>([&](TFormCusto1Res& page) {
                click(&page, "BtnCalcular");
                host.onModal<TFormImpICusto>([&](TFormImpICusto& dialog) {
                    // The report for the default work runs to 4 pages, and the PDF written from it
                    // must have the same count.
                    EXPECT_EQ(dialog.report().pageCount(), 4);
                    printToPdf(host, dialog, pdf);
                });
                // Button1 opens the print dialog handled just above.
                click(&page, "Button1");
                // Back from the dialog: the same five bars, the final value kept.
                EXPECT_EQ(page.Chart1->series().size(), 5u);
                EXPECT_EQ(page.Ed12->text(), QStringLiteral("1.137.515,50"));
            });
            click(&form, "BtnCalcular");
            EXPECT_FALSE(form.isModified()); // working out stores nothing: closing asks nothing
        });
        click(&menu, "BBtnCusto");
    });
    // Shows the menu modally to start the walk; no dialog along the way may report an error.
    FormPrincipalBF->showModal();
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    EXPECT_EQ(pdfPageCount(pdf), 4);
}

} // namespace
