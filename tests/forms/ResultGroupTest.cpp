// ResultGroup: a change of any input empties the results; show() writes them with their masks or
// stops with the refusal (focus and message), and never writes an infinite or undefined value.
#include "common/ResultGroup.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Guard.h"
#include "tests/support/FormTest.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <functional>
#include <limits>

using namespace platform;
using namespace testing_support;

namespace {

// A form whose ResultGroup watches five inputs, added in this order: EdA, EdB, CBox1, RB1, RB2. A
// refusal index counts in that order, so 1 focuses EdB and 2 focuses CBox1. EdSoma is written with
// two decimals and EdRazao with four.
class GroupForm : public Form {
public:
    GroupForm() : Form(QStringLiteral("FormGroup"))
    {
        setClientSize(300, 240);
        group = new ResultGroup(this);
        a = group->addInput(edit(client(), QStringLiteral("EdA"), {10, 10, 80, 21}));
        b = group->addInput(edit(client(), QStringLiteral("EdB"), {10, 40, 80, 21}));
        kind = group->addInput(combo(client(), QStringLiteral("CBox1"), {10, 70, 120, 21},
                                     {QStringLiteral("Um"), QStringLiteral("Dois")}, ComboKind::ListOnly));
        first = group->addInput(radio(client(), QStringLiteral("RB1"), {10, 100, 80, 20}, QStringLiteral("Um")));
        second = group->addInput(radio(client(), QStringLiteral("RB2"), {100, 100, 80, 20}, QStringLiteral("Dois")));
        sum = group->addResult(edit(client(), QStringLiteral("EdSoma"), {10, 130, 120, 21}), ResultMask::TwoDecimals);
        ratio = group->addResult(edit(client(), QStringLiteral("EdRazao"), {10, 160, 120, 21}), ResultMask::FourDecimals);
        // RB1 is checked only after both radios have joined the group, so the form starts with a
        // radio choice.
        first->setChecked(true);
    }
    // Puts known texts into both results, so a test can tell whether a change or a refusal wiped
    // them.
    void fillResults()
    {
        sum->setText(QStringLiteral("1,00"));
        ratio->setText(QStringLiteral("2,0000"));
    }
    bool resultsEmpty() const { return sum->text().isEmpty() && ratio->text().isEmpty(); }

    ResultGroup* group;
    QLineEdit* a;
    QLineEdit* b;
    QComboBox* kind;
    QRadioButton* first;
    QRadioButton* second;
    QLineEdit* sum;
    QLineEdit* ratio;
};

class ResultGroupTest : public FormTest {
protected:
    // The form is shown and made active so that typing, clicks and focus checks act on a visible,
    // focused window.
    void SetUp() override
    {
        form.show();
        QApplication::setActiveWindow(&form);
    }
    GroupForm form;
};

TEST_F(ResultGroupTest, EveryKindOfInputEmptiesTheResultsWhenItChanges)
{
    const struct {
        const char* what;
        std::function<void(GroupForm&)> change;
    } changes[] = {
        {"typing", [](GroupForm& f) { type(&f, QStringLiteral("EdA"), QStringLiteral("5")); }},
        {"program text", [](GroupForm& f) { f.b->setText(QStringLiteral("7")); }},
        {"combo choice", [](GroupForm& f) { choose(&f, QStringLiteral("CBox1"), QStringLiteral("Dois")); }},
        {"radio selected", [](GroupForm& f) { f.second->click(); }},
    };
    // Each change starts from filled results, so an empty pair afterwards can only come from that
    // single change.
    for (const auto& c : changes) {
        form.fillResults();
        c.change(form);
        EXPECT_TRUE(form.resultsEmpty()) << c.what;
    }
    // The radio that is left (unchecked) changes nothing by itself.
    form.fillResults();
    // RB2 is the checked radio after the last change, and this call alone must leave the results
    // as they are.
    form.second->setChecked(false);
    EXPECT_FALSE(form.resultsEmpty());
}

TEST_F(ResultGroupTest, ShowWritesEachResultWithItsMask)
{
    // 1234.565 rounds to 1.234,57, with a dot between thousands and a comma before the decimals.
    // 0.12345 at four places gives 0,1235.
    form.group->show(Calc::results({1234.565, 0.12345}));
    EXPECT_EQ(form.sum->text(), QStringLiteral("1.234,57"));
    EXPECT_EQ(form.ratio->text(), QStringLiteral("0,1235"));
    // A negative sum is written in parentheses, so -2 becomes (2,00). Zero keeps all its decimal
    // places.
    form.group->show(Calc::results({-2, 0}));
    EXPECT_EQ(form.sum->text(), QStringLiteral("(2,00)"));
    EXPECT_EQ(form.ratio->text(), QStringLiteral("0,0000"));
}

TEST_F(ResultGroupTest, ARefusalOrAValueWithoutMeaningWritesNothing)
{
    // An infinite or NaN value in any result refuses the whole set with noResultMessage, even when
    // the other value is finite.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        Calc::Outcome outcome;
        QString message;
        const char* focus; // nullptr: the focus stays where it was
    } cases[] = {
        {Calc::refuse(1, QStringLiteral("O valor de B é inválido")), QStringLiteral("O valor de B é inválido"), "EdB"},
        {Calc::refuse(2, QStringLiteral("Selecione")), QStringLiteral("Selecione"), "CBox1"},
        {Calc::refuse(Calc::NoFocus, QStringLiteral("Sem foco")), QStringLiteral("Sem foco"), nullptr},
        {Calc::results({5, inf}), ResultGroup::noResultMessage(), nullptr},
        {Calc::results({nan, 1}), ResultGroup::noResultMessage(), nullptr},
        {Calc::results({-inf, 1}), ResultGroup::noResultMessage(), nullptr},
    };
    // Each case starts from filled results with focus on EdA. Unchanged results, and focus either
    // still on EdA or on the named input, show that nothing was written.
    for (const auto& c : cases) {
        form.fillResults();
        form.a->setFocus(Qt::OtherFocusReason);
        host.errors.clear();
        // guard returns false when show stops with a refusal. Each case must raise exactly one
        // message.
        EXPECT_FALSE(guard([&] { form.group->show(c.outcome); }));
        ASSERT_EQ(host.errors.size(), 1);
        EXPECT_EQ(host.errors.front(), c.message);
        EXPECT_EQ(form.sum->text(), QStringLiteral("1,00"));
        EXPECT_EQ(form.ratio->text(), QStringLiteral("2,0000"));
        EXPECT_EQ(focusName(&form), QString::fromLatin1(c.focus ? c.focus : "EdA"));
    }
}

TEST_F(ResultGroupTest, ClearAllEmptiesEditsAndChoicesButKeepsTheRadioChoice)
{
    form.a->setText(QStringLiteral("1"));
    form.b->setText(QStringLiteral("2"));
    form.kind->setCurrentIndex(1);
    form.second->setChecked(true);
    form.fillResults();
    form.group->clearAll();
    EXPECT_TRUE(form.a->text().isEmpty());
    EXPECT_TRUE(form.b->text().isEmpty());
    // A cleared combo has no current item, so its index is -1.
    EXPECT_EQ(form.kind->currentIndex(), -1);
    EXPECT_TRUE(form.second->isChecked());
    EXPECT_TRUE(form.resultsEmpty());
}

TEST_F(ResultGroupTest, AFocusTargetOfItsOwnNamesTheControl)
{
    // The custom target maps refusal index 7, which is beyond the five inputs, to the combo. Any
    // other index yields no control.
    form.group->setFocusTarget([this](int index) { return index == 7 ? form.kind : nullptr; });
    EXPECT_FALSE(guard([&] { form.group->show(Calc::refuse(7, QStringLiteral("x"))); }));
    EXPECT_EQ(focusName(&form), QStringLiteral("CBox1"));
}

} // namespace
