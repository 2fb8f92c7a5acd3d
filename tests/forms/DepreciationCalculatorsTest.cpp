// The depreciation calculators "FATOR DE CONSERVAÇÃO": Ross-Heidecke and the straight line,
// opened by their openers; worked numbers, every check with its message and focus, the result
// emptied by any change, "Novo" and closing.
#include "cost/UnitLReta.h"
#include "cost/UnitRoss.h"
#include "tests/support/FormTest.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <vector>

using namespace testing_support;

namespace {

// The fixture adds nothing to FormTest; it only groups these calculator tests under one name.
class DepreciationCalculators : public FormTest {};

// One calculation: the texts typed (set as text, so the checks of negative values are reached),
// the state chosen (Ross only), then the result shown, or the message and the focus.
struct CalcCase {
    // Each text is set into the edit named at the same place in runCases's inputs, so there must
    // be at least as many texts as inputs.
    std::vector<const char*> texts; // Ross: Ia, Na; straight line: ia, n, r
    // A state is clicked after the texts are set. A null one leaves the earlier choice standing,
    // because cases run one after another on the same form.
    const char* state;              // Ross: the radio to choose, nullptr to leave it
    // A null result means the case expects a refusal, so message and focus are checked instead.
    const char* result;             // nullptr: refused
    const char* message;
    // A null focus means the focus must stay on ToolButton6, where runCases puts it before each
    // click.
    const char* focus;
};

// The cases run in order on one form with nothing reset in between. For example, after a case that
// clicks RB8, later cases with a null state still calculate with RB8.
template <class Form>
void runCases(ScriptedHost& host, Form& form, const std::vector<const char*>& inputs, const char* button,
              const char* resultName, const std::vector<CalcCase>& cases)
{
    for (const CalcCase& c : cases) {
        // Failures are labelled with the expected result, or with the message for a refusal.
        SCOPED_TRACE(c.result ? c.result : c.message);
        for (std::size_t i = 0; i < inputs.size(); ++i)
            find<QLineEdit>(&form, QString::fromLatin1(inputs[i]))->setText(QString::fromUtf8(c.texts[i]));
        if (c.state)
            find<QRadioButton>(&form, QString::fromLatin1(c.state))->click();
        // The calculator's own tool bar holds the focus beforehand: no check names it.
        find<QToolButton>(&form, QStringLiteral("ToolButton6"))->setFocus();
        // Counting from the errors already recorded lets all cases share one host. A success must
        // add none, a refusal exactly one, and the last entry is the one compared.
        const auto errorsBefore = host.errors.size();
        click(&form, QString::fromLatin1(button));
        if (c.result) {
            EXPECT_EQ(host.errors.size(), errorsBefore);
            EXPECT_EQ(textOf(&form, QString::fromLatin1(resultName)).toStdString(), c.result);
            continue;
        }
        // This ASSERT returns from runCases, so after a wrong count none of the remaining cases
        // run.
        ASSERT_EQ(host.errors.size(), errorsBefore + 1);
        EXPECT_EQ(host.errors.last().toStdString(), c.message);
        EXPECT_EQ(focusName(&form).toStdString(), c.focus ? c.focus : "ToolButton6");
        // After a refusal the result box must be empty, so a number left by an earlier successful
        // case cannot pass for this one.
        EXPECT_EQ(textOf(&form, QString::fromLatin1(resultName)), QString());
    }
}

TEST_F(DepreciationCalculators, RossGivesTheWorkedNumbersAndRunsItsChecksInOrder)
{
    // Ross's wording of the required-field message differs from the straight line's one, and each
    // is compared exactly as it stands.
    const char* const required = "Atenção !!!\rCampo de Preenchimento Obrigatório!!!!";
    // The callback runs when TFormRoss is shown modally, so the cases run inside the opening done
    // by OpenFormRoss below.
    host.onModal<TFormRoss>([&](TFormRoss& form) {
        // Order counts: "abc" with "-1" shows that unparsable text is reported, with the focus
        // left alone, before the negative Na is checked. With "0" and "70" under RB8, the result
        // 75,200 matches the C = 75,20% in that state's text.
        runCases(host, form, {"EDT1", "EDT2"}, "BTN01", "EDT4",
                 {
                     {{"25", "70"}, nullptr, "24,235", nullptr, nullptr}, // the design defaults, "Novo"
                     {{"25", "70"}, "RB3", "26,144", nullptr, nullptr},   // "Regular"
                     {{"25", "70"}, "RB8", "81,210", nullptr, nullptr},
                     {{"0", "70"}, "RB8", "75,200", nullptr, nullptr},    // a new building: its state's C
                     {{"", "70"}, nullptr, nullptr, required, "EDT1"},
                     {{"", ""}, nullptr, nullptr, required, "EDT1"},
                     {{"25", ""}, nullptr, nullptr, required, "EDT2"},
                     {{"abc", "-1"}, nullptr, nullptr, "'abc' não é um valor numérico válido", nullptr},
                     {{"-1", "0"}, nullptr, nullptr, "Atenção !!!\rIa >= 0", "EDT1"},
                     {{"0", "0"}, nullptr, nullptr, "Atenção !!!\rNa > 0", "EDT2"},
                     {{"70", "70"}, nullptr, nullptr, "Atenção !!!\rNa > Ia", "EDT2"},
                     {{"71", "70"}, nullptr, nullptr, "Atenção !!!\rNa > Ia", "EDT2"},
                 });
    });
    OpenFormRoss();
    // Once the opener returns, the global FormRoss is null again.
    EXPECT_EQ(FormRoss, nullptr);
}

TEST_F(DepreciationCalculators, StraightLineGivesTheWorkedNumbersAndRunsItsChecksInOrder)
{
    const char* const required = "Atenção !!!! \rCampo de Preenchimento Obrigatório";
    host.onModal<TFormLReta>([&](TFormLReta& form) {
        // The worked numbers agree with 100·ia/n·(1 − r/100). For example, 25/70·90 = 32,1429,
        // 70/70·100 = 100 and 70/70·0 = 0.
        runCases(host, form, {"Ed7", "Ed9", "Ed10"}, "BtnCalcular2", "Ed11",
                 {
                     {{"25", "70", "10"}, nullptr, "32,1429", nullptr, nullptr}, // the design defaults
                     {{"70", "70", "0"}, nullptr, "100,0000", nullptr, nullptr},
                     {{"70", "70", "100"}, nullptr, "0,0000", nullptr, nullptr},
                     {{"", "", ""}, nullptr, nullptr, required, "Ed7"},
                     {{"1", "", "10"}, nullptr, nullptr, required, "Ed9"},
                     {{"1", "2", ""}, nullptr, nullptr, required, "Ed10"},
                     // all three are read before any value is checked
                     {{"-1", "0", "x"}, nullptr, nullptr, "'x' não é um valor numérico válido", nullptr},
                     {{"-1", "0", "200"}, nullptr, nullptr, "O valor de ia é inválido: ia >= 0 !!!!", "Ed7"},
                     {{"0", "0", "200"}, nullptr, nullptr, "O valor de n é inválido: n > 0 !!!!", "Ed9"},
                     {{"71", "70", "200"}, nullptr, nullptr, "O valor de n é inválido: n >= ia !!!!", "Ed9"},
                     {{"25", "70", "100,5"}, nullptr, nullptr, "O valor de r é inválido:  0 <= r <= 100 !!!!", "Ed10"},
                     {{"25", "70", "-1"}, nullptr, nullptr, "O valor de r é inválido:  0 <= r <= 100 !!!!", "Ed10"},
                 });
    });
    OpenFormLReta();
    EXPECT_EQ(FormLReta, nullptr);
}

TEST_F(DepreciationCalculators, RossOpensWithItsDefaultsAndAnyChangeEmptiesTheResult)
{
    TFormRoss form;
    form.show();
    EXPECT_EQ(textOf(&form, "EDT1"), "25");
    EXPECT_EQ(textOf(&form, "EDT2"), "70");
    // There are exactly eight states, and there is no ninth radio button.
    ASSERT_EQ(form.states.size(), 8u);
    EXPECT_TRUE(form.states[0]->isChecked());
    EXPECT_EQ(form.findChild<QRadioButton*>("RB9"), nullptr);
    EXPECT_EQ(form.states[7]->text(), QStringLiteral("Entre Reparos Importantes e Sem Valor ( C = 75,20% )"));
    EXPECT_EQ(form.EDT1->maxLength(), 5);
    EXPECT_TRUE(form.EDT4->isReadOnly());

    const std::vector<std::function<void()>> changes{
        [&] { type(&form, "EDT2", "0"); },
        [&] { type(&form, "EDT1", "1"); },
        [&] { form.states[4]->click(); },
        [&] { form.states[0]->click(); },
    };
    // Each change follows a fresh calculation. That makes clicking states[0] a real change,
    // because states[4] was chosen in the pass before.
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        click(&form, "BTN01");
        // A result must be there first; otherwise the emptying checked below would prove nothing.
        ASSERT_FALSE(form.EDT4->text().isEmpty());
        changes[i]();
        EXPECT_EQ(form.EDT4->text(), QString());
    }

    // "Novo": both ages and the result empty, "Novo" chosen, the focus on the age.
    form.states[5]->click();
    click(&form, "BTN01");
    click(&form, "ToolButton2");
    EXPECT_EQ(textOf(&form, "EDT1"), QString());
    EXPECT_EQ(textOf(&form, "EDT2"), QString());
    EXPECT_EQ(textOf(&form, "EDT4"), QString());
    EXPECT_TRUE(form.states[0]->isChecked());
    EXPECT_EQ(focusName(&form), "EDT1");
}

TEST_F(DepreciationCalculators, RossTabOrderTakesTheStatesInItsOwnOrder)
{
    TFormRoss form;
    QStringList chain;
    // The loop walks the focus chain from EDT1 and keeps only widgets that take Tab focus,
    // stopping at eleven names. The expected order puts RB4 before RB3 and RB2, unlike the order
    // of their names.
    for (QWidget* w = form.EDT1; chain.size() < 11; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w->objectName();
    EXPECT_EQ(chain,
              QStringList({"EDT1", "EDT2", "RB1", "RB4", "RB3", "RB2", "RB5", "RB6", "RB7", "RB8", "BTN01"}));
}

TEST_F(DepreciationCalculators, StraightLineChangeNovoAndCloseEmptyTheResult)
{
    TFormLReta form;
    form.show();
    EXPECT_EQ(textOf(&form, "Ed7"), "25");
    EXPECT_EQ(textOf(&form, "Ed9"), "70");
    EXPECT_EQ(textOf(&form, "Ed10"), "10");
    for (const char* input : {"Ed7", "Ed9", "Ed10"}) {
        SCOPED_TRACE(input);
        click(&form, "BtnCalcular2");
        ASSERT_EQ(textOf(&form, "Ed11"), "32,1429");
        auto* e = find<QLineEdit>(&form, QString::fromLatin1(input));
        e->setText(e->text()); // unchanged text is no change
        EXPECT_EQ(textOf(&form, "Ed11"), "32,1429");
        // Appending "0" is a real change, and chopped(1) then restores the default. The next
        // input's pass therefore gives 32,1429 again.
        e->setText(e->text() + "0");
        EXPECT_EQ(textOf(&form, "Ed11"), QString());
        e->setText(e->text().chopped(1));
    }

    // "Novo" empties all four boxes and leaves the focus where it was.
    click(&form, "BtnCalcular2");
    // The focus is placed on Ed9 so that the check below shows "Novo" does not move it.
    form.Ed9->setFocus();
    click(&form, "ToolButton2");
    for (const char* box : {"Ed7", "Ed9", "Ed10", "Ed11"})
        EXPECT_EQ(textOf(&form, box), QString()) << box;
    EXPECT_EQ(focusName(&form), "Ed9");

    // Closing ("Sair") empties the result.
    form.Ed7->setText("0");
    form.Ed9->setText("1");
    form.Ed10->setText("0");
    // With 0, 1 and 0 the result is 0,0000. It is still non-empty text, so closing can be seen to
    // empty it.
    click(&form, "BtnCalcular2");
    ASSERT_EQ(textOf(&form, "Ed11"), "0,0000");
    click(&form, "ToolButton4");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(textOf(&form, "Ed11"), QString());
}

TEST_F(DepreciationCalculators, ToolBarStartsTheCalculatorAndShowsTheCalendar)
{
    // Only this program is marked startable on the scripted host. The test checks that some
    // program was tried, not which one.
    host.setStartablePrograms({QStringLiteral("gnome-calculator")});
    // Unscripted modals let the calendar open without an onModal script, and modalForms records
    // its object name.
    host.allowUnscriptedModals();
    TFormLReta form;
    form.show();
    click(&form, "ToolButton6");
    EXPECT_FALSE(host.programsTried.isEmpty());
    click(&form, "ToolButton8");
    EXPECT_EQ(host.modalForms, QStringList{"FormCalendario"});
}

} // namespace
