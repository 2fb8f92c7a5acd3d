// The building-cost quantification forms, urban and rural, and their result pages: the opening
// state, the hidden land, the rural row colours, the worked example with the final value at once
// on both pages, a final value of zero, the inputs that mark the form modified, results that never
// mix, the stored work and the walks from both menus to the PDF.
#include "app/UnitPrincipalBF.h"
#include "app/UnitPrincipalBFR.h"
#include "cost/UBenf.h"
#include "cost/UBenfR.h"
#include "cost/UBenfRes.h"
#include "cost/UBenfResR.h"
#include "cost/UImpressaoBenf.h"
#include "cost/UImpressaoBenfR.h"
#include "cost/UTabBenf.h"
#include "cost/UTabBenfR.h"
#include "platform/Controls.h"
#include "tests/support/CostPageTestSupport.h"
#include "tests/support/FormTest.h"
#include "tests/support/PrintTestSupport.h"
#include "tests/support/StoredWorkFiles.h"

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

using namespace testing_support;

namespace {

class CostBuildingCostTest : public WithStartupForms {};

TEST_F(CostBuildingCostTest, OpensWithTwoRowsEachAndTheLandHidden)
{
    TFormBenf form;
    form.show();
    drainEvents();
    // What showing and the activation chose is where the form starts: nothing to save.
    EXPECT_FALSE(form.isModified());
    EXPECT_FALSE(form.TbSalvar->isEnabled());
    EXPECT_TRUE(find<QRadioButton>(&form, "RB2")->isChecked());
    EXPECT_TRUE(find<QRadioButton>(&form, "Rbt2")->isChecked());
    // Two area rows and two cost rows are in use on opening. The third row of each is disabled,
    // and the cost number cells are not editable.
    EXPECT_EQ(form.Areas[1].identification->text(), QStringLiteral("Lavanderia"));
    EXPECT_FALSE(form.Areas[2].area->isEnabled());
    EXPECT_EQ(form.Costs[0].value->objectName(), QStringLiteral("E46a"));
    EXPECT_EQ(form.Costs[1].value->text(), QStringLiteral("1500,00"));
    EXPECT_FALSE(form.Costs[0].number->isEnabled());
    EXPECT_FALSE(form.Costs[2].value->isEnabled());
    // The land input holds 0 although it is hidden.
    EXPECT_EQ(form.LandInput->text(), QStringLiteral("0"));
    EXPECT_FALSE(form.LandInput->isVisible());
    EXPECT_FALSE(form.E1B->isVisible());
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("CBoxApoio")), nullptr);
    EXPECT_NE(form.findChild<QToolButton*>(QStringLiteral("ToolButton4")), nullptr);

    // A state leads to the construction period.
    click(&form, "RB2D");
    choose(&form, "CBox1", "Bahia");
    EXPECT_EQ(focusName(&form), QStringLiteral("E1"));

    // Tab from "Calcular" reaches the identification.
    form.BtnCalcular->setFocus();
    press(&form, Qt::Key_Tab);
    EXPECT_EQ(focusName(&form), QStringLiteral("Ed1"));

    // Typing into an other area's input is work to save.
    type(&form, "E11", "5");
    EXPECT_TRUE(form.TbSalvar->isEnabled());

    // The urban tables even with the form set up for rural use.
    form.setRuralUse(true);
    bool urban = false;
    host.onModal<TFormTabBenf>([&](TFormTabBenf&) { urban = true; });
    find<QAction>(&form, "abelasdeApoio1")->trigger();
    EXPECT_TRUE(urban);
    form.setRuralUse(false);
    leaveUnsaved(form);
}

TEST_F(CostBuildingCostTest, DefaultsGiveTheBuildingCostAtOnce)
{
    bool shown = false;
    host.onModal<TFormBenf>([&](TFormBenf& form) {
        host.onModal<TFormBenfRes>([&](TFormBenfRes& page) {
            shown = true;
            EXPECT_EQ(texts(page, {"Ed2", "Ed3", "Ed4", "Ed13", "Ed5", "Ed8", "Ed7", "Ed6", "Ed12"}),
                      (QStringList{"580,00", "551,33", "1.500,00", "6.500,00", "0,8286", "172.653,57", "51.796,07",
                                   "183.012,79", "1.098.076,71"}));
            EXPECT_EQ(texts(page, {"Edit4", "Edit1", "Edit2", "Edit3"}),
                      (QStringList{"62,89", "15,72", "4,72", "16,67"}));
            EXPECT_EQ(page.box(QStringLiteral("Ed1"))->text(), QStringLiteral("0,00"));
            // Ed9 repeats the final value. The land box reads 0,00 and is hidden.
            EXPECT_EQ(page.box(QStringLiteral("Ed9"))->text(), page.Ed12->text());
            EXPECT_FALSE(page.box(QStringLiteral("Ed1"))->isVisible());
            EXPECT_EQ(page.Ed11->text(), QStringLiteral("1"));
            EXPECT_FALSE(page.Memo1->toPlainText().isEmpty());
            const platform::ChartSeries& bars = page.Chart1->series();
            ASSERT_EQ(bars.size(), 4u);
            const QColor colours[] = {{128, 128, 0}, {255, 0, 0}, {0, 0, 255}, {0, 128, 128}};
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(bars[i].colour, colours[i]) << i;
            EXPECT_EQ(focusName(&page), QStringLiteral("Ed2"));
        });
        click(&form, "BtnCalcular");
        // Calculating leaves the land input at 0 and still hidden.
        EXPECT_EQ(form.LandInput->text(), QStringLiteral("0"));
        EXPECT_FALSE(form.LandInput->isVisible());

        // A depreciation factor of 0: the message once, the boxes filled, nothing else.
        form.E4A->setText(QStringLiteral("70"));
        form.E4C->setText(QStringLiteral("0"));
        host.onModal<TFormBenfRes>([&](TFormBenfRes& page) {
            EXPECT_EQ(host.errors, QStringList{QStringLiteral("Valor total do imóvel inválido < = ZERO!!!!")});
            EXPECT_EQ(page.box(QStringLiteral("Ed5"))->text(), QStringLiteral("0,0000"));
            EXPECT_EQ(page.Ed12->text(), QStringLiteral("0"));
            EXPECT_TRUE(page.Memo1->toPlainText().isEmpty());
            EXPECT_TRUE(page.Chart1->series().empty());
            EXPECT_TRUE(page.box(QStringLiteral("Edit4"))->text().isEmpty());
        });
        click(&form, "BtnCalcular");
        host.errors.clear();

        // Row 2 without identification: no page.
        form.E4A->setText(QStringLiteral("15"));
        form.Areas[1].identification->clear();
        click(&form, "BtnCalcular");
        EXPECT_EQ(host.errors.size(), 1);
        EXPECT_EQ(focusName(&form), QStringLiteral("E14"));
        host.errors.clear();
        leaveUnsaved(form);
    });
    platform::createShowFree(FormBenf);
    // Confirms that the first result page callback ran at all.
    EXPECT_TRUE(shown);
}

template <class Form>
void storedWorkComesBackWhole(ScriptedHost& host, const QString& file)
{
    StoredWork::Record saved;
    {
        Form form;
        form.show();
        click(&form, "RB4");
        click(&form, "Rbt5");
        form.Areas[3].identification->setText(QStringLiteral("Depósito"));
        form.Costs[4].value->setText(QStringLiteral("321,00"));
        form.RE1->setPlainText(QStringLiteral("Galpão de estrutura metálica"));
        form.MaskEdit2->setText(QStringLiteral("05/06/2024"));
        saved = form.storedRecord();
        host.nextSaveFileName(file);
        // Saving clears the modified state, which disables the save button.
        click(&form, form.TbSalvar->objectName());
        EXPECT_FALSE(form.TbSalvar->isEnabled());
        form.close();
    }
    Form form;
    form.show();
    host.nextOpenFileName(file);
    click(&form, form.TbAbrir->objectName());
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    EXPECT_EQ(form.storedRecord().fields, saved.fields);
    EXPECT_EQ(form.RE1->toPlainText(), QStringLiteral("Galpão de estrutura metálica"));
    EXPECT_EQ(form.areaCount().count(), 4);
    EXPECT_EQ(form.costCount().count(), 5);
    EXPECT_EQ(form.LandInput->text(), QStringLiteral("0"));

    // A copy whose first field holds 40 x characters, written without checks, is refused with a
    // message, and the form keeps what it had loaded.
    const QString bad = file + QStringLiteral("x");
    writeUncheckedStoredWork(form.storedWorkKind(), bad, withField(saved, 0, QStringLiteral("x").repeated(40)));
    host.nextOpenFileName(bad);
    click(&form, form.TbAbrir->objectName());
    EXPECT_EQ(host.errors.value(0), QStringLiteral("Arquivo inválido ou corrompido."));
    EXPECT_EQ(form.storedRecord().fields, saved.fields);
    host.errors.clear();
    leaveUnsaved(form);
}

TEST_F(CostBuildingCostTest, StoredWorkComesBackWholeWithTheNote)
{
    QTemporaryDir dir;
    storedWorkComesBackWhole<TFormBenf>(host, dir.filePath(QStringLiteral("galpao.QBD")));
    storedWorkComesBackWhole<TFormBenfR>(host, dir.filePath(QStringLiteral("galpao.QRR")));
}

TEST_F(CostBuildingCostTest, RuralRowsTakeTheirColoursFromTheCount)
{
    const QColor green = platform::Colors::moneyGreen;
    const QColor cream = platform::Colors::cream;
    TFormBenfR form;
    form.show();
    const auto colour = [](QWidget* w) { return w->palette().color(QPalette::Base); };
    // Right after opening: rows 1 and 2 in use but cream; the number cells reversed.
    EXPECT_TRUE(form.Areas[1].area->isEnabled());
    EXPECT_EQ(colour(form.Areas[1].area), cream);
    EXPECT_FALSE(form.Areas[0].number->isEnabled());
    EXPECT_TRUE(form.Areas[2].number->isEnabled());
    EXPECT_EQ(form.Costs[0].item->objectName(), QStringLiteral("CBox14a"));
    EXPECT_EQ(form.Costs[0].item->currentText(), QStringLiteral("Quadras"));
    EXPECT_EQ(form.findChild<QAction*>(QStringLiteral("FunesdeApoio1")), nullptr);
    EXPECT_FALSE(form.LandInput->isVisible());
    struct Case {
        const char* radio;
        int areas, costs; // rows in use after it
    };
    // Each case lists the area and cost rows in use after its radio. Area rows below that count
    // turn green and enabled. The cost rows turn green only for the Rbt radios, so the RB cases
    // leave all 18 cream whatever their cost count.
    for (const Case& c : {Case{"RB3", 3, 2}, Case{"RB0a", 0, 2}, Case{"Rbt0", 0, 0}, Case{"Rbt1", 0, 1},
                          Case{"Rbt12", 0, 12}}) {
        SCOPED_TRACE(c.radio);
        click(&form, c.radio);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(colour(form.Areas[i].cub), i < c.areas ? green : cream) << i;
            EXPECT_EQ(form.Areas[i].cub->isEnabled(), i < c.areas) << i;
        }
        // The cost rows stay cream until their own count is chosen.
        const bool costsChosen = QLatin1String(c.radio).startsWith(QLatin1String("Rbt"));
        for (int j = 0; j < 18; ++j)
            EXPECT_EQ(colour(form.Costs[j].value), j < c.costs && costsChosen ? green : cream) << j;
        // Choosing a single cost row sends the focus to its list, CBox14a.
        if (QLatin1String(c.radio) == QLatin1String("Rbt1"))
            EXPECT_EQ(focusName(&form), QStringLiteral("CBox14a"));
    }
    EXPECT_TRUE(find<QLabel>(&form, "Label18")->isEnabled()); // the right-hand headings, 12 costs

    // An empty item, in the rural words.
    form.Costs[0].item->setEditText(QString());
    click(&form, "BtnCalcular");
    EXPECT_EQ(host.errors.value(0),
              QStringLiteral("Campo de preenchimento obrigatório\rDigite ou selecione uma das opções"));
    host.errors.clear();

    // The rural tables even with the form not set up for rural use.
    bool rural = false;
    // The support-tables action opens the rural tables even though setRuralUse was never called.
    host.onModal<TFormTabBenfR>([&](TFormTabBenfR&) { rural = true; });
    find<QAction>(&form, "abelasdeApoio1")->trigger();
    EXPECT_TRUE(rural);
    leaveUnsaved(form);
}

TEST_F(CostBuildingCostTest, TheSameInputsGiveTheSameFiguresOnBothPagesAndNeverMix)
{
    // The urban defaults typed into the rural form.
    TFormBenf urban;
    // The rural inputs are copied from a fresh urban form's defaults. The rural E46 takes the
    // urban E46a.
    const QStringList inputs{"E1", "E4", "E3", "E2", "E4A", "E4B", "E4C", "E5", "E7", "E8", "E10a", "E11", "E12",
                             "E14", "E15", "E16", "E46", "E48"};
    const auto urbanText = [&](const QString& name) {
        return find<QLineEdit>(&urban, name == QLatin1String("E46") ? QStringLiteral("E46a") : name)->text();
    };
    const QStringList shown{"Ed2", "Ed3", "Ed4", "Ed13", "Ed5", "Ed8", "Ed7", "Ed6", "Ed12", "Edit4", "Edit1",
                            "Edit2", "Edit3"};
    QStringList ruralFigures;
    host.onModal<TFormBenfR>([&](TFormBenfR& form) {
        for (const QString& name : inputs)
            find<QLineEdit>(&form, name)->setText(urbanText(name));
        form.Costs[0].item->setEditText(QStringLiteral("Quadras"));
        host.onModal<TFormBenfResR>([&](TFormBenfResR& page) { ruralFigures = texts(page, shown); });
        click(&form, "BtnCalcular");
        leaveUnsaved(form);
    });
    platform::createShowFree(FormBenfR);
    // With the same inputs, the rural final value equals the urban default, 1.098.076,71.
    EXPECT_EQ(ruralFigures.value(8), QStringLiteral("1.098.076,71"));

    QStringList urbanFigures;
    host.onModal<TFormBenf>([&](TFormBenf& form) {
        host.onModal<TFormBenfRes>([&](TFormBenfRes& page) { urbanFigures = texts(page, shown); });
        // A different E7 makes the urban final value differ from the rural one. The next checks
        // then show that neither page takes the other's figures.
        form.E7->setText(QStringLiteral("400,00")); // another building
        click(&form, "BtnCalcular");
        leaveUnsaved(form);
    });
    platform::createShowFree(FormBenf);
    EXPECT_NE(urbanFigures.value(8), ruralFigures.value(8));

    // Each page shown again shows its own last calculation.
    host.onModal<TFormBenfResR>([&](TFormBenfResR& page) { EXPECT_EQ(texts(page, shown), ruralFigures); });
    // showFor with no form shows each page again with the figures it last received.
    FormBenfResR->showFor(nullptr);
    host.onModal<TFormBenfRes>([&](TFormBenfRes& page) { EXPECT_EQ(texts(page, shown), urbanFigures); });
    FormBenfRes->showFor(nullptr);
}

TEST_F(CostBuildingCostTest, FromTheUrbanMenuToThePdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("edificacoes.pdf"));
    // Four callbacks nest: menu, form, result page and print dialog. Each is registered before the
    // click that opens the next.
    host.onModal<TFormPrincipalBF>([&](TFormPrincipalBF& menu) {
        host.onModal<TFormBenf>([&](TFormBenf& form) {
            host.onModal<TFormBenfRes>([&](TFormBenfRes& page) {
                host.onModal<TFormImpBenf>([&](TFormImpBenf& dialog) {
                    // The report has 3 pages, and the PDF read back later must have 3 as well.
                    EXPECT_EQ(dialog.report().pageCount(), 3);
                    printToPdf(host, dialog, pdf);
                });
                click(&page, "Button1");
                // Printing leaves the four chart bars and the final value on the page.
                EXPECT_EQ(page.Chart1->series().size(), 4u);
                EXPECT_EQ(page.Ed12->text(), QStringLiteral("1.098.076,71"));
            });
            click(&form, "BtnCalcular");
            EXPECT_FALSE(form.isModified()); // working out stores nothing: closing asks nothing
        });
        click(&menu, "BBtnEdif");
    });
    FormPrincipalBF->showModal();
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    EXPECT_EQ(pdfPageCount(pdf), 3);
}

TEST_F(CostBuildingCostTest, FromTheRuralMenuToThePdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("edificacoes-rural.pdf"));
    host.onModal<TFormPrincipalBFR>([&](TFormPrincipalBFR& menu) {
        host.onModal<TFormBenfR>([&](TFormBenfR& form) {
            host.onModal<TFormBenfResR>([&](TFormBenfResR& page) {
                // On the rural page, Button1 sits two levels inside Panel2.
                EXPECT_EQ(page.Button1->parentWidget()->parentWidget(), page.Panel2);
                host.onModal<TFormImpBenfR>([&](TFormImpBenfR& dialog) {
                    EXPECT_EQ(dialog.report().pageCount(), 3);
                    printToPdf(host, dialog, pdf);
                });
                click(&page, "Button1");
                EXPECT_EQ(page.Chart1->series().size(), 4u);
            });
            click(&form, "BtnCalcular");
            leaveUnsaved(form);
        });
        // BBtnCusto1R opens the rural form from the rural menu, and the rural chain repeats the
        // urban one.
        click(&menu, "BBtnCusto1R");
    });
    FormPrincipalBFR->showModal();
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    EXPECT_EQ(pdfPageCount(pdf), 3);
}

} // namespace
