// The evolutive land-value form and its result page: what sets the form apart from the
// total-value form, the worked example down to the final land value, the edges of the total value
// (no land financing, a total equal to, below or at zero, an empty total), what marks the form
// modified, the stored work and the walk from the urban menu to the PDF.
#include "app/UnitPrincipal.h"
#include "app/UnitPrincipalBF.h"
#include "calc/Numbers.h"
#include "common/HowToUseForm.h"
#include "cost/UICusto.h"
#include "cost/UICustoRes.h"
#include "cost/UImpressaoICusto.h"
#include "cost/UTabBenf.h"
#include "platform/Controls.h"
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
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

using namespace testing_support;

namespace {

// Every test starts with the result page's factor Ed11a at 1,20. FormICustoRes is one shared page
// whose factor outlives each form, is stored with the work and is changed by some tests, and the
// land values expected below assume 1,20.
class CostLandValueTest : public WithStartupForms {
protected:
    void SetUp() override { FormICustoRes->Ed11a->setText(QStringLiteral("1,20")); }
};

// Result-page boxes in the order texts() reads them. With the defaults, Ed9, Ed10 (F) and ED10A
// (T) add back up to the total in Ed1: 997.542,81 + 107.406,13 + 895.051,06 = 2.000.000,00.
const QStringList ValueBoxes{"Ed1", "Ed2", "Ed3", "Ed4", "Ed13", "Ed5", "Ed8", "Ed7", "Ed6", "Ed9", "Ed10", "ED10A"};
// The legend from top to bottom.
const QStringList Swatches{"Edit4", "Edit1", "Edit2", "Edit3", "Edit6", "Edit5"};

TEST_F(CostLandValueTest, TheFormDiffersFromTheTotalValueFormWhereItShould)
{
    TFormICusto form;
    form.show();
    // Ed1 takes the focus when the form first shows, and saving stays off until something marks
    // the work modified.
    EXPECT_EQ(focusName(&form), QStringLiteral("Ed1"));
    EXPECT_FALSE(form.TbSalvar->isEnabled());
    EXPECT_EQ(find<QLabel>(&form, "Label8")->text(),
              QStringLiteral("EVOLUTIVO - VALOR DO TERRENO = ( VALOR TOTAL DO IMÓVEL - BENFEITORIAS )"));
    EXPECT_EQ(find<QLabel>(&form, "Label53")->text(), QStringLiteral("Bairro:"));
    EXPECT_TRUE(find<QLabel>(&form, "Label36")->text().startsWith(
        QStringLiteral("Valor total do imóvel ( Terreno + Benfeitorias )")));
    // The total-value input keeps the name E1AB and starts at the 2.000.000 that the worked
    // example splits; E1A and CBoxApoio do not exist on this form at all.
    EXPECT_EQ(form.LandInput->objectName(), QStringLiteral("E1AB"));
    EXPECT_EQ(form.LandInput->text(), QStringLiteral("2000000,00"));
    EXPECT_EQ(form.LandInput->maxLength(), 15);
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("E1A")), nullptr);
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("CBoxApoio")), nullptr);
    EXPECT_TRUE(find<QRadioButton>(&form, "RB2")->isChecked());
    EXPECT_EQ(form.E4A->toolTip(), QStringLiteral("Digite a idade aparente >= 0 - Máx. 5 dígitos"));
    EXPECT_TRUE(form.EDT1->toolTip().isEmpty());
    EXPECT_EQ(form.RE1->palette().color(QPalette::Base), platform::Colors::face);

    // One cost row in use; the number cells: none of the areas, the first cost only.
    EXPECT_EQ(form.Costs[0].item->currentText(), QStringLiteral("Ar Condicionado"));
    EXPECT_EQ(form.Costs[0].value->text(), QStringLiteral("7000,00"));
    EXPECT_FALSE(form.Costs[1].value->isEnabled());
    EXPECT_TRUE(form.Costs[1].value->text().isEmpty());
    // Rbt2 puts a second cost row in use, so its value cell opens, empty, while its number cell
    // stays disabled and only the first row's number cell is enabled.
    click(&form, "Rbt2");
    EXPECT_TRUE(form.Costs[1].value->isEnabled());
    EXPECT_TRUE(form.Costs[1].item->currentText().isEmpty());
    EXPECT_TRUE(form.Costs[0].number->isEnabled());
    EXPECT_FALSE(form.Costs[1].number->isEnabled());
    for (const CostMethodForm::AreaRow& row : form.Areas)
        EXPECT_FALSE(row.number->isEnabled());

    // A state leads to the total value.
    choose(&form, "CBox1", "Paraná");
    // Choosing a state hands the focus straight to the total value.
    EXPECT_EQ(focusName(&form), QStringLiteral("E1AB"));

    // "Tabelas de Apoio" opens the urban tables even with the form set up for rural use.
    form.setRuralUse(true);
    // Rural use is switched back off afterwards so that the rest of the test runs with the form in
    // urban use.
    bool urban = false;
    host.onModal<TFormTabBenf>([&](TFormTabBenf&) { urban = true; });
    find<QAction>(&form, "abelasdeApoio1")->trigger();
    EXPECT_TRUE(urban);
    form.setRuralUse(false);

    // The guide opened by ToolButton11 names the .ICB extension, the one this form's stored work
    // is saved under.
    host.onModal<HowToUseForm>([&](HowToUseForm& guide) {
        EXPECT_TRUE(guide.Memo1->toPlainText().contains(QStringLiteral(".ICB")));
    });
    click(&form, "ToolButton11");
    leaveUnsaved(form);
}

TEST_F(CostLandValueTest, DefaultsGiveTheLandValueToTheLastDigit)
{
    bool shown = false;
    // The handlers nest: createShowFree runs the form modally and its Calcular opens the result
    // page modally, so each handler is registered before the click that opens its form.
    host.onModal<TFormICusto>([&](TFormICusto& form) {
        host.onModal<TFormICustoRes>([&](TFormICustoRes& page) {
            shown = true;
            EXPECT_EQ(texts(page, ValueBoxes),
                      (QStringList{"2.000.000,00", "385,00", "363,75", "2.000,00", "7.000,00", "0,8200", "150.572,50",
                                   "45.171,75", "199.508,56", "997.542,81", "107.406,13", "895.051,06"}));
            // The six shares are percentages of the total and add up to 100,00. Edit5 is T over
            // the total, 895.051,06 / 2.000.000 = 44,75 %, and Edit6 is F, 107.406,13 / 2.000.000
            // = 5,37 %.
            EXPECT_EQ(texts(page, Swatches), (QStringList{"30,11", "7,53", "2,26", "9,98", "5,37", "44,75"}));
            // The bars stand in the legend's order, each in its swatch's colour, seen face on.
            const platform::ChartSeries& bars = page.Chart1->series();
            ASSERT_EQ(bars.size(), 6u);
            for (int i = 0; i < 6; ++i) {
                const QLineEdit* swatch = page.box(Swatches[i]);
                EXPECT_EQ(bars[i].colour, swatch->palette().color(QPalette::Base)) << i;
                // A bar holds the share's value, and once formatted with two decimals it must read
                // exactly like its swatch.
                EXPECT_EQ(Calc::FormatFloat(QStringLiteral("#,##0.00"), bars[i].value), swatch->text()) << i;
            }
            EXPECT_FALSE(page.Chart1->style().threeD);
            EXPECT_EQ(focusName(&page), QStringLiteral("Ed1"));

            // Calcular on the page multiplies the land value by the factor: 895.051,06 × 1,20 =
            // 1.074.061,272, which shows as 1.074.061,27 and is spelled out in Memo1.
            click(&page, "BtnCalcular");
            EXPECT_EQ(page.Ed12->text(), QStringLiteral("1.074.061,27"));
            EXPECT_EQ(page.Memo1->toPlainText(),
                      QStringLiteral("um milhão, setenta e quatro mil e sessenta e um reais e vinte e sete centavos"));
        });
        click(&form, "BtnCalcular");
        leaveUnsaved(form);
    });
    platform::createShowFree(FormICusto);
    EXPECT_TRUE(shown);
    // Any message shown anywhere in the nested run lands in host.errors, so an empty list means
    // none was raised.
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    // Closing emptied every output, the sixth swatch too, and kept the factor.
    EXPECT_TRUE(FormICustoRes->box(QStringLiteral("Edit6"))->text().isEmpty());
    EXPECT_TRUE(FormICustoRes->box(QStringLiteral("ED10A"))->text().isEmpty());
    EXPECT_EQ(FormICustoRes->Ed11a->text(), QStringLiteral("1,20"));
}

TEST_F(CostLandValueTest, EdgesOfTheTotalValue)
{
    // Inputs with exact arithmetic: no mark-ups, no depreciation, 100 m2 at 1000: Cc = 100.000.
    const std::vector<std::pair<const char*, const char*>> exact{
        {"E4", "0"}, {"E3", "0"}, {"E2", "0"}, {"E4A", "0"}, {"E7", "100"}, {"E8", "1000"}};
    // One row per edge. F is 12 % of T whenever pL is 12 (89.285,71 × 0,12 = 10.714,29), and F and
    // T together make the total less the buildings. So a total of 0 against Cc = 100.000 splits
    // −100.000 into (10.714,29) and (89.285,71).
    struct Case {
        const char* what;
        const char* total;     // E1AB
        const char* land;      // E1B, pL
        bool exactInputs;
        QStringList values;    // Ed10 (F), ED10A (T); empty: no page
        QStringList shares;    // Edit6 (F), Edit5 (T), Edit4 (construction)
        bool bars;
        const char* pageError; // "Calcular" on the page with 1,20
        const char* error;     // of the form's "Calcular"
    };
    // With E1B at 0 nothing goes to land financing, so T alone takes 2.000.000 − 997.542,81 =
    // 1.002.457,19, which is 50,12 % of the total. A total at or below the buildings still opens
    // the page, but the page's Calcular refuses that T. An empty total stops at the form and opens
    // no page.
    const std::vector<Case> cases{
        {"no land financing", "2000000,00", "0", false, {"0,00", "1.002.457,19"}, {"0,00", "50,12", "30,11"}, true,
         nullptr, nullptr},
        {"total equal to the buildings", "100000", "12", true, {"0,00", "0,00"}, {"0,00", "0,00", "100,00"}, true,
         "Valor total do imóvel inválido < = ZERO!!!!", nullptr},
        {"total of zero", "0", "12", true, {"(10.714,29)", "(89.285,71)"}, {"0,00", "0,00", "0,00"}, false,
         "Valor total do imóvel inválido < = ZERO!!!!", nullptr},
        {"total below the buildings", "500000,00", "12", false, {"(53.308,16)", "(444.234,65)"},
         {"(10,66)", "(88,85)", "120,46"}, true, "Valor total do imóvel inválido < = ZERO!!!!", nullptr},
        {"empty total", "", "12", false, {}, {}, false, nullptr, "'' não é um valor numérico válido"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case because the checks read only the first message, and
        // QList::value(0) gives an empty string when there is none.
        host.errors.clear();
        bool shown = false;
        TFormICusto form;
        form.show();
        // The exact inputs replace the defaults so that the buildings come to a round 100.000 and
        // the split can be checked by hand.
        if (c.exactInputs) {
            for (const auto& [name, text] : exact)
                find<QLineEdit>(&form, name)->setText(QString::fromLatin1(text));
            click(&form, "RB0a");
            click(&form, "Rbt0");
        }
        form.LandInput->setText(QString::fromLatin1(c.total));
        form.E1B->setText(QString::fromLatin1(c.land));
        // Only cases that expect a page register a handler; for the empty total, shown stays
        // false, and the check after the click relies on that.
        if (!c.values.isEmpty())
            host.onModal<TFormICustoRes>([&](TFormICustoRes& page) {
            shown = true;
            EXPECT_EQ(texts(page, {"Ed10", "ED10A"}), c.values);
            EXPECT_EQ(texts(page, {"Edit6", "Edit5", "Edit4"}), c.shares);
            // A zero total draws no bars, while a negative one still does.
            EXPECT_EQ(page.Chart1->series().empty(), !c.bars);
            click(&page, "BtnCalcular");
            EXPECT_EQ(host.errors.value(0), c.pageError ? QString::fromUtf8(c.pageError) : QString());
            EXPECT_EQ(page.Memo1->toPlainText().isEmpty(), c.pageError != nullptr);
        });
        // Taken before the click so the test can show that a conversion error leaves the focus
        // where it was.
        const QString focus = focusName(&form);
        click(&form, "BtnCalcular");
        EXPECT_EQ(shown, !c.values.isEmpty());
        if (c.error) {
            EXPECT_EQ(host.errors.value(0), QString::fromUtf8(c.error));
            EXPECT_EQ(focusName(&form), focus); // the focus stays
        }
        leaveUnsaved(form);
    }
}

TEST_F(CostLandValueTest, WhatMakesUnsavedWork)
{
    // Clicking into an input alone must not mark the work modified; typing after Enter must.
    const auto clickInto = [](const char* name) {
        return [name](TFormICusto& f) { QTest::mouseClick(find<QWidget>(&f, name), Qt::LeftButton); };
    };
    // Reached by Enter from the input before it, then typed into.
    const auto typedAfterEnter = [](const char* before, const char* name) {
        return [before, name](TFormICusto& f) {
            // Enter moves the focus to the next input, E2 to E4A and CBox14 to E46, before the key
            // 5 is typed there.
            find<QWidget>(&f, before)->setFocus(Qt::OtherFocusReason);
            press(&f, Qt::Key_Return);
            EXPECT_EQ(focusName(&f), QString::fromLatin1(name));
            press(&f, Qt::Key_5);
        };
    };
    const struct {
        const char* what;
        std::function<void(TFormICusto&)> act;
        bool unsaved;
    } cases[] = {
        {"click into a cost value", clickInto("E46"), false},
        {"click into the apparent age", clickInto("E4A"), false},
        {"typing the apparent age after Enter", typedAfterEnter("E2", "E4A"), true},
        {"typing a cost value after Enter", typedAfterEnter("CBox14", "E46"), true},
        {"typing the total value", [](TFormICusto& f) { type(&f, "E1AB", "1"); }, true},
        {"a factor change on the page",
         [this](TFormICusto& f) {
             // Opening the page through Calcular does not yet mark the form modified; only the
             // factor typed on the page does.
             host.onModal<TFormICustoRes>([&](TFormICustoRes& page) {
                 EXPECT_FALSE(f.TbSalvar->isEnabled());
                 type(&page, "Ed11a", "5");
             });
             click(&f, "BtnCalcular");
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TFormICusto form;
        form.show();
        ASSERT_FALSE(form.TbSalvar->isEnabled());
        c.act(form);
        // Lets queued events run so that any change they flag reaches TbSalvar before it is read.
        drainEvents();
        EXPECT_EQ(form.TbSalvar->isEnabled(), c.unsaved);
        EXPECT_EQ(form.isModified(), c.unsaved);
        leaveUnsaved(form);
    }
}

TEST_F(CostLandValueTest, StoredWorkComesBackWhole)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("terreno.ICB"));
    StoredWork::Record saved;
    {
        TFormICusto form;
        form.show();
        // RB3 and Rbt4 put three area rows and four cost rows in use, as the counts read after
        // reopening confirm; RX2 comes back as RX[1].
        click(&form, "RB3");
        click(&form, "Rbt4");
        form.Areas[2].identification->setText(QStringLiteral("Garagem"));
        form.Areas[2].area->setText(QStringLiteral("40"));
        form.Costs[3].value->setText(QStringLiteral("1234,56"));
        form.LandInput->setText(QStringLiteral("1750000,50"));
        click(&form, "RB2D");
        form.EDT1->setText(QStringLiteral("8"));
        form.EDT2->setText(QStringLiteral("60"));
        click(&form, "RX2");
        // The factor lives on the shared result page yet is stored with this work.
        FormICustoRes->Ed11a->setText(QStringLiteral("1,05"));
        // The record is taken before saving so that the reopened form can be compared with it
        // field by field.
        saved = form.storedRecord();
        EXPECT_EQ(saved.fields.value(10), QStringLiteral("1750000,50")); // first of the enterprise block
        host.nextSaveFileName(file);
        click(&form, form.TbSalvar->objectName());
        // Saving clears the modified mark.
        EXPECT_FALSE(form.TbSalvar->isEnabled());
        form.close();
    }
    // Resetting the factor before opening lets the later check of 1,05 prove that the value came
    // from the file.
    FormICustoRes->Ed11a->setText(QStringLiteral("1,20"));
    TFormICusto form;
    form.show();
    host.nextOpenFileName(file);
    click(&form, form.TbAbrir->objectName());
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    EXPECT_EQ(form.storedRecord().fields, saved.fields);
    EXPECT_EQ(form.LandInput->text(), QStringLiteral("1750000,50"));
    EXPECT_TRUE(form.RX[1]->isChecked());
    EXPECT_EQ(form.areaCount().count(), 3);
    EXPECT_EQ(form.costCount().count(), 4);
    EXPECT_EQ(FormICustoRes->Ed11a->text(), QStringLiteral("1,05"));
    EXPECT_FALSE(form.TbSalvar->isEnabled());

    // A damaged file leaves the form as it is.
    const QString bad = dir.filePath(QStringLiteral("ruim.ICB"));
    // Field 0 is filled with 40 x's and written without the checks a normal save applies. Opening
    // it must report the file as corrupt and leave both the record and the factor unchanged.
    writeUncheckedStoredWork(form.storedWorkKind(), bad, withField(saved, 0, QStringLiteral("x").repeated(40)));
    host.nextOpenFileName(bad);
    click(&form, form.TbAbrir->objectName());
    EXPECT_EQ(host.errors.value(0), QStringLiteral("Arquivo inválido ou corrompido."));
    EXPECT_EQ(form.storedRecord().fields, saved.fields);
    EXPECT_EQ(FormICustoRes->Ed11a->text(), QStringLiteral("1,05"));

    // "Novo" empties this page's factor, not the total-value page's.
    click(&form, form.TbNovo->objectName());
    EXPECT_TRUE(form.LandInput->text().isEmpty());
    EXPECT_TRUE(FormICustoRes->Ed11a->text().isEmpty());
    form.close();
}

TEST_F(CostLandValueTest, FromTheUrbanMenuToThePdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("terreno.pdf"));
    // Each handler is registered before the click that opens its form: the menu's BBtnIBenf, the
    // form's Calcular, then the page's Button1.
    host.onModal<TFormPrincipalBF>([&](TFormPrincipalBF& menu) {
        host.onModal<TFormICusto>([&](TFormICusto& form) {
            host.onModal<TFormICustoRes>([&](TFormICustoRes& page) {
                // 895.051,06 × 1,30 = 1.163.566,378, which shows as 1.163.566,38.
                page.Ed11a->setText(QStringLiteral("1,30"));
                click(&page, "BtnCalcular");
                EXPECT_EQ(page.Ed12->text(), QStringLiteral("1.163.566,38"));
                host.onModal<TFormImpICusto>([&](TFormImpICusto& dialog) {
                    // The dialog's report has four pages, and the PDF written from it is checked
                    // for the same count once the menu has closed.
                    EXPECT_EQ(dialog.report().pageCount(), 4);
                    printToPdf(host, dialog, pdf);
                });
                // Printing must leave the chart and the result as they were.
                click(&page, "Button1");
                EXPECT_EQ(page.Chart1->series().size(), 6u);
                EXPECT_EQ(page.Ed12->text(), QStringLiteral("1.163.566,38"));
            });
            click(&form, "BtnCalcular");
            EXPECT_TRUE(form.TbSalvar->isEnabled()); // the factor changed
            // Closing the modified form asks whether to save, and the queued answer declines.
            host.answerNext(false);                   // leaving without saving
        });
        click(&menu, "BBtnIBenf");
    });
    FormPrincipalBF->showModal();
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    EXPECT_EQ(pdfPageCount(pdf), 4);
    // Set back to 1,20 because the shared page keeps the factor for the tests that follow.
    FormICustoRes->Ed11a->setText(QStringLiteral("1,20"));
}

} // namespace
