// The depreciation and ideal-fraction tools: opened from the support menu, their worked
// numbers, every check in order (message, focus, nothing written), the key rules, the results
// emptied on change, on leaving a page and by each "Limpar", and a fresh tool at each opening.
#include "app/UnitPrincipalSP.h"
#include "platform/PageControl.h"
#include "tests/support/FormTest.h"
#include "tools/UDepreciacao.h"
#include "tools/UFideal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <vector>

using namespace testing_support;

namespace {

class SupportToolForms : public FormTest {};

// One calculation: the texts set (so that pasted values, negative ones too, are reached), then
// the results shown, or the message and the focus with every result left empty.
struct CalcCase {
    std::vector<const char*> texts;
    std::vector<const char*> results; // empty: refused
    const char* message;
    const char* focus;
};

void runCases(ScriptedHost& host, QWidget& form, const std::vector<const char*>& inputs, const char* button,
              const std::vector<const char*>& resultNames, const std::vector<CalcCase>& cases)
{
    for (const CalcCase& c : cases) {
        SCOPED_TRACE(c.message ? c.message : c.results.front());
        for (std::size_t i = 0; i < inputs.size(); ++i)
            find<QLineEdit>(&form, QString::fromLatin1(inputs[i]))->setText(QString::fromUtf8(c.texts[i]));
        find<QWidget>(&form, QString::fromLatin1(button))->setFocus();
        const auto errorsBefore = host.errors.size();
        click(&form, QString::fromLatin1(button));
        if (!c.results.empty()) {
            EXPECT_EQ(host.errors.size(), errorsBefore);
            for (std::size_t i = 0; i < resultNames.size(); ++i)
                EXPECT_EQ(textOf(&form, QString::fromLatin1(resultNames[i])).toStdString(), c.results[i]);
            continue;
        }
        ASSERT_EQ(host.errors.size(), errorsBefore + 1);
        EXPECT_EQ(host.errors.last().toStdString(), c.message);
        EXPECT_EQ(focusName(&form).toStdString(), c.focus ? c.focus : button);
        for (const char* r : resultNames)
            EXPECT_EQ(textOf(&form, QString::fromLatin1(r)), QString()) << r;
    }
}

const char* const Required = "Atenção !!!! \rCampo de Preenchimento Obrigatório";

// ---------------------------------------------------------------- ideal fraction

TEST_F(SupportToolForms, FidealOpensFromTheMenuWithItsDefaultsAndRunsItsChecksInOrder)
{
    TFormPrincipalSP menu;
    host.onModal<TFormPrincipalSP>([&](TFormPrincipalSP& m) {
        host.onModal<TFormFideal>([&](TFormFideal& form) {
            EXPECT_EQ(FormFideal, &form);
            EXPECT_EQ(focusName(&form), "ToolBar1"); // no input holds the focus
            EXPECT_EQ(textOf(&form, "EdApu"), "118,00");
            EXPECT_EQ(textOf(&form, "EdApt"), "1416,00");
            EXPECT_EQ(textOf(&form, "EdAte"), "2700,00");
            runCases(host, form, {"EdApu", "EdApt", "EdAte"}, "BtnFideal", {"EdFid", "EdFip"},
                     {
                         {{"118,00", "1416,00", "2700,00"}, {"0,08333", "8,33333"}, nullptr, nullptr},
                         {{"0", "1416", "2700"}, {"0,00000", "0,00000"}, nullptr, nullptr},
                         {{"999999", "1", "1"}, {"999.999,00000", "99.999.900,00000"}, nullptr, nullptr},
                         {{"", "", ""}, {}, Required, "EdApu"},
                         {{"1", "", ""}, {}, Required, "EdApt"},
                         {{"1", "1", ""}, {}, Required, "EdAte"},
                         {{",", "1", "1"}, {}, "',' não é um valor numérico válido", nullptr},
                         {{"-1", "-1", "-1"}, {}, "O valor de Apu é inválido: Apu >= 0 !!!!", "EdApu"},
                         {{"1", "-1", "-1"}, {}, "O valor de Apt é inválido: Apt >= 0 !!!!", "EdApt"},
                         {{"1", "1", "-1"}, {}, "O valor de Ate é inválido: Ate >= 0 !!!!", "EdAte"},
                         {{"1", "0", "0"}, {}, "O valor de Apt é inválido: Apt > 0 !!!!", "EdApt"},
                         {{"1", "1", "0"}, {}, "O valor de Ate é inválido: Ate > 0 !!!!", "EdAte"},
                     });
            click(&form, "BtnSairFideal");
        });
        click(&m, "BitBtn1");
        EXPECT_EQ(FormFideal, nullptr);
        // A second opening starts from the defaults again, results empty.
        host.onModal<TFormFideal>([](TFormFideal& form) {
            EXPECT_EQ(textOf(&form, "EdApu"), "118,00");
            EXPECT_EQ(textOf(&form, "EdFid"), QString());
            form.Sair();
        });
        click(&m, "BitBtn1");
    });
    menu.showModal();
}

TEST_F(SupportToolForms, FidealKeysTypingLimitAndClearing)
{
    TFormFideal form;
    form.show();
    QApplication::setActiveWindow(&form);

    // "." enters ",", letters and "-" are dropped, Enter moves on and types nothing.
    form.EdApu->clear();
    type(&form, "EdApu", "1a-2.5\n");
    EXPECT_EQ(form.EdApu->text(), "12,5");
    EXPECT_EQ(focusName(&form), "EdApt");
    // The seven-character default stands; typing beside it is refused, and at most six go in.
    form.EdApt->end(false);
    type(&form, "EdApt", "9");
    EXPECT_EQ(form.EdApt->text(), "1416,00");
    form.EdApt->clear();
    type(&form, "EdApt", "1234567");
    EXPECT_EQ(form.EdApt->text(), "123456");

    // Any change empties both results; "Limpar" empties them and keeps the inputs.
    form.EdApu->setText("118");
    form.EdApt->setText("1416");
    form.EdAte->setText("2700");
    for (const char* input : {"EdApu", "EdApt", "EdAte"}) {
        SCOPED_TRACE(input);
        click(&form, "BtnFideal");
        ASSERT_FALSE(form.EdFid->text().isEmpty());
        type(&form, input, "1");
        EXPECT_EQ(form.EdFid->text(), QString());
        EXPECT_EQ(form.EdFip->text(), QString());
    }
    click(&form, "BtnFideal");
    const QString apu = form.EdApu->text();
    click(&form, "BtnLimparFideal");
    EXPECT_EQ(form.EdFid->text(), QString());
    EXPECT_EQ(form.EdFip->text(), QString());
    EXPECT_EQ(form.EdApu->text(), apu);
    EXPECT_TRUE(form.EdFid->isReadOnly());
    EXPECT_FALSE(form.EdFid->focusPolicy() & Qt::TabFocus);

    // Closing empties the results.
    click(&form, "BtnFideal");
    form.close();
    EXPECT_EQ(form.EdFid->text(), QString());
}

// ---------------------------------------------------------------- depreciation

TEST_F(SupportToolForms, DepreciationWalkFromTheMenuToTheRossHeideckeExample)
{
    TFormPrincipalSP menu;
    host.onModal<TFormPrincipalSP>([&](TFormPrincipalSP& m) {
        host.onModal<TFormDepreciacao>([&](TFormDepreciacao& form) {
            EXPECT_EQ(FormDepreciacao, &form);
            EXPECT_EQ(form.PageControl1->activePage(), form.TabSheet1);
            EXPECT_EQ(focusName(&form), "Ed7");
            QTabBar* tabs = form.PageControl1->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            EXPECT_EQ(focusName(&form), "EDT1");
            type(&form, "EDT1", "10");
            type(&form, "EDT2", "50");
            form.RB[2]->click(); // "Regular ( C = 2,52% )"
            click(&form, "Button1");
            EXPECT_EQ(textOf(&form, "EDT3"), "14,218");
            EXPECT_EQ(textOf(&form, "EDT4"), "0,858");
            click(&form, "TbSair");
        });
        click(&m, "BBtnDepre");
        EXPECT_EQ(FormDepreciacao, nullptr);
        // The next opening is fresh: first page, empty fields, "Novo" chosen.
        host.onModal<TFormDepreciacao>([](TFormDepreciacao& form) {
            EXPECT_EQ(form.PageControl1->activePage(), form.TabSheet1);
            EXPECT_EQ(form.EDT1->text(), QString());
            EXPECT_TRUE(form.RB[0]->isChecked());
            click(&form, "BtnSair2"); // the front page's own "Sair"
        });
        click(&m, "BBtnDepre");
    });
    menu.showModal();
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
}

TEST_F(SupportToolForms, DepreciationPagesGiveTheWorkedNumbersAndRunTheirChecksInOrder)
{
    TFormDepreciacao form;
    form.show();
    QApplication::setActiveWindow(&form);
    const std::vector<CalcCase> ageCases{
        {{"", "", ""}, {}, Required, "ia"},
        {{"1", "2", ""}, {}, Required, "r"},
        {{"1", "", "1"}, {}, Required, "n"},
        {{"-1", "0", "x"}, {}, "'x' não é um valor numérico válido", nullptr},
        {{"-1", "0", "200"}, {}, "O valor de ia é inválido: ia >= 0 !!!!", "ia"},
        {{"0", "0", "20"}, {}, "O valor de n é inválido: n > 0 !!!!", "n"},
        {{"10", "5", "20"}, {}, "O valor de n é inválido: n >= ia !!!!", "n"},
        {{"10", "50", "100,5"}, {}, "O valor de r é inválido:  0 <= r <= 100 !!!!", "r"},
    };
    // The same checks on both age pages; the focus names are mapped to each page's inputs.
    const struct {
        QWidget* page;
        std::vector<const char*> inputs;
        const char* button;
        const char* result;
        std::vector<CalcCase> worked;
    } pages[] = {
        {form.TabSheet1, {"Ed7", "Ed9", "Ed10"}, "BtnCalcular2", "Ed11",
         {{{"10", "50", "20"}, {"0,8400"}, nullptr, nullptr}, {{"50", "50", "20"}, {"0,2000"}, nullptr, nullptr}}},
        {form.TabSheet2, {"E1", "E2", "E3"}, "CalcularK", "E4",
         {{{"10", "50", "20"}, {"0,9680"}, nullptr, nullptr},
          {{"25", "50", "0"}, {"0,7500"}, nullptr, nullptr},
          {{"50", "50", "20"}, {"0,2000"}, nullptr, nullptr}}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.button);
        form.PageControl1->setActivePage(p.page);
        std::vector<CalcCase> cases = p.worked;
        for (CalcCase c : ageCases) {
            const std::string f = c.focus ? c.focus : "";
            c.focus = f == "ia" ? p.inputs[0] : f == "n" ? p.inputs[1] : f == "r" ? p.inputs[2] : nullptr;
            cases.push_back(c);
        }
        runCases(host, form, p.inputs, p.button, {p.result}, cases);
    }

    form.PageControl1->setActivePage(form.TabSheet3);
    const char* const rossRequired = "Atenção !!!\rCampo de Preenchimento Obrigatório!!!!";
    form.RB[0]->click();
    runCases(host, form, {"EDT1", "EDT2"}, "Button1", {"EDT3", "EDT4"},
             {
                 {{"30", "60"}, {"37,500", "0,625"}, nullptr, nullptr},
                 {{"0", "50"}, {"0,000", "1,000"}, nullptr, nullptr},
                 {{"", ""}, {}, rossRequired, "EDT1"},
                 {{"1", ""}, {}, rossRequired, "EDT2"},
                 {{"-1", "0"}, {}, "Atenção !!!\rIa >= 0", "EDT1"},
                 {{"0", "0"}, {}, "Atenção !!!\rNa > 0", "EDT2"},
                 {{"50", "50"}, {}, "Atenção !!!\rNa > Ia", "EDT2"},
             });
    form.RB[7]->click();
    runCases(host, form, {"EDT1", "EDT2"}, "Button1", {"EDT3", "EDT4"},
             {{{"30", "60"}, {"84,500", "0,155"}, nullptr, nullptr}});
}

TEST_F(SupportToolForms, DepreciationEmptiesResultsOnChangeAndPagesOnLeaving)
{
    TFormDepreciacao form;
    form.show();
    QApplication::setActiveWindow(&form);

    // A change of an input (or of the state) empties its page's results at once.
    const struct {
        QWidget* page;
        const char* button;
        std::vector<const char*> results;
        std::function<void()> change;
    } changes[] = {
        {form.TabSheet1, "BtnCalcular2", {"Ed11"}, [&] { type(&form, "Ed10", "1"); }},
        {form.TabSheet2, "CalcularK", {"E4"}, [&] { type(&form, "E1", "1"); }},
        {form.TabSheet3, "Button1", {"EDT3", "EDT4"}, [&] { type(&form, "EDT2", "0"); }},
        {form.TabSheet3, "Button1", {"EDT3", "EDT4"}, [&] { form.RB[4]->click(); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.button);
        form.PageControl1->setActivePage(c.page);
        for (const char* e : {"Ed7", "E1", "EDT1"})
            find<QLineEdit>(&form, e)->setText("10");
        for (const char* e : {"Ed9", "E2", "EDT2"})
            find<QLineEdit>(&form, e)->setText("50");
        for (const char* e : {"Ed10", "E3"})
            find<QLineEdit>(&form, e)->setText("20");
        click(&form, c.button);
        for (const char* r : c.results)
            ASSERT_FALSE(textOf(&form, r).isEmpty()) << r;
        c.change();
        for (const char* r : c.results)
            EXPECT_EQ(textOf(&form, r), QString()) << r;
    }

    // Leaving a page in which the user typed empties it; the state choice stays.
    form.RB[3]->click();
    type(&form, "EDT1", "10");
    form.PageControl1->setActivePage(form.TabSheet2);
    EXPECT_EQ(form.EDT1->text(), QString());
    EXPECT_TRUE(form.RB[3]->isChecked());
    type(&form, "E1", "10");
    form.PageControl1->setActivePage(form.TabSheet1);
    EXPECT_EQ(form.E1->text(), QString());
    EXPECT_EQ(focusName(&form), "Ed7");
    type(&form, "Ed7", "10");
    QTabBar* tabs = form.PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    EXPECT_EQ(form.Ed7->text(), QString());
    // A message box over the page is no leaving.
    form.PageControl1->setActivePage(form.TabSheet1);
    type(&form, "Ed7", "10");
    click(&form, "BtnCalcular2"); // n is empty: a message, and the focus to Ed9
    EXPECT_EQ(focusName(&form), "Ed9");
    EXPECT_EQ(form.Ed7->text(), "10");
}

TEST_F(SupportToolForms, DepreciationEachLimparClearsItsOwnWay)
{
    TFormDepreciacao form;
    form.show();
    QApplication::setActiveWindow(&form);

    // Straight line: inputs and result empty, the focus stays on the button.
    type(&form, "Ed7", "10");
    type(&form, "Ed9", "50");
    type(&form, "Ed10", "20");
    click(&form, "BtnCalcular2");
    form.BtnLimpar2->setFocus();
    click(&form, "BtnLimpar2");
    for (const char* e : {"Ed7", "Ed9", "Ed10", "Ed11"})
        EXPECT_EQ(textOf(&form, e), QString()) << e;
    EXPECT_EQ(focusName(&form), "BtnLimpar2");

    // Kuentzle: the same, the focus to E1.
    form.PageControl1->setActivePage(form.TabSheet2);
    type(&form, "E1", "10");
    type(&form, "E2", "50");
    type(&form, "E3", "20");
    click(&form, "CalcularK");
    form.LimparK->setFocus();
    click(&form, "LimparK");
    for (const char* e : {"E1", "E2", "E3", "E4"})
        EXPECT_EQ(textOf(&form, e), QString()) << e;
    EXPECT_EQ(focusName(&form), "E1");

    // Ross-Heidecke: the four edits empty, "Novo" chosen again, the focus to EDT1.
    form.PageControl1->setActivePage(form.TabSheet3);
    type(&form, "EDT1", "10");
    type(&form, "EDT2", "50");
    form.RB[5]->click();
    click(&form, "Button1");
    form.Button2->setFocus();
    click(&form, "Button2");
    for (const char* e : {"EDT1", "EDT2", "EDT3", "EDT4"})
        EXPECT_EQ(textOf(&form, e), QString()) << e;
    EXPECT_TRUE(form.RB[0]->isChecked());
    EXPECT_EQ(focusName(&form), "EDT1");

    // Keys: "." enters ",", letters and "-" are dropped; at most five figures in an age.
    type(&form, "EDT1", "1a-2.55555");
    EXPECT_EQ(form.EDT1->text(), "12,55");
    // Closing brings the first page to the front.
    form.close();
    EXPECT_EQ(form.PageControl1->activePage(), form.TabSheet1);
}

} // namespace
