// The count selector: choosing n empties the rows above n, leaves rows 1 to n in use with their
// texts, colours the rows by state, enables the headings by row, moves the focus and reports.
#include "common/ItemCountSelector.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "tests/support/FormTest.h"

using namespace platform;
using namespace testing_support;

namespace {

// Green is the base colour of a row in use, and Cream the colour of a row out of use; addRow takes
// them in that order.
const QColor Green{192, 220, 192};
const QColor Cream{255, 251, 240};

// Builds a form with one radio per count, a name edit and an editable combo per row, and two
// headings, all wired into one selector. reported collects every value the changed handler
// receives.
struct Table {
    Form form{QStringLiteral("FormSelector")};
    ItemCountSelector* selector = nullptr;
    QList<QRadioButton*> radios;
    QList<QLineEdit*> names;
    QList<QComboBox*> kinds;
    QLabel* leftHeading = nullptr;
    QLabel* rightHeading = nullptr;
    QList<int> reported;

    // rows rows, counts from firstCount to rows.
    Table(int rows, int firstCount)
    {
        form.setClientSize(600, 400);
        QWidget* c = form.client();
        for (int n = firstCount; n <= rows; ++n)
            radios << radio(c, QStringLiteral("R%1").arg(n), {10 + 30 * n, 10, 28, 17}, QString::number(n));
        leftHeading = label(c, QStringLiteral("Left"), {10, 40}, QStringLiteral("Identificação:"));
        rightHeading = label(c, QStringLiteral("Right"), {300, 40}, QStringLiteral("Identificação:"));
        selector = new ItemCountSelector(&form);
        selector->setRadios(firstCount, radios);
        for (int k = 1; k <= rows; ++k) {
            names << edit(c, QStringLiteral("N%1").arg(k), {10, 40 + 22 * k, 100, 21});
            kinds << combo(c, QStringLiteral("K%1").arg(k), {120, 40 + 22 * k, 100, 21}, {QStringLiteral("Muros")},
                           ComboKind::Editable);
            selector->addRow({names.back(), kinds.back()}, {Green, Cream});
        }
        // The left heading is enabled from a count of 1 and the right from 3, as the first test
        // checks.
        selector->addHeadings(1, {leftHeading});
        selector->addHeadings(3, {rightHeading});
        selector->setFirstFocus(names[0]);
        selector->setChangedHandler([this](int n) { reported << n; });
        form.show();
    }
    void fill()
    {
        // This fills every row, including rows out of use, so any emptying seen afterwards comes
        // from the selector.
        for (int k = 0; k < names.size(); ++k) {
            names[k]->setText(QStringLiteral("linha %1").arg(k + 1));
            kinds[k]->setEditText(QStringLiteral("Muros"));
        }
    }
};

using ItemCountSelectorTest = FormTest;

TEST_F(ItemCountSelectorTest, ChoosingACountEmptiesAboveAndKeepsBelow)
{
    struct Case {
        int before;
        int after;
    };
    // The cases cover shrinking, growing, dropping to zero and rising from zero.
    for (const Case c : {Case{4, 2}, Case{2, 4}, Case{4, 0}, Case{0, 1}}) {
        SCOPED_TRACE(testing::Message() << c.before << " -> " << c.after);
        Table t(4, 0);
        t.selector->choose(c.before);
        t.fill();
        t.reported.clear();
        t.selector->choose(c.after);
        EXPECT_EQ(t.selector->count(), c.after);
        for (int k = 1; k <= 4; ++k) {
            const bool inUse = k <= c.after;
            // Rows that were above the count before stay as filled: nothing empties them but a
            // smaller count.
            const bool keeps = inUse;
            EXPECT_EQ(t.names[k - 1]->isEnabled(), inUse) << k;
            EXPECT_EQ(t.kinds[k - 1]->isEnabled(), inUse) << k;
            EXPECT_EQ(t.names[k - 1]->text().isEmpty(), !keeps) << k;
            EXPECT_EQ(t.kinds[k - 1]->currentText().isEmpty(), !keeps) << k;
            EXPECT_EQ(t.names[k - 1]->palette().color(QPalette::Base), inUse ? Green : Cream) << k;
        }
        EXPECT_EQ(t.leftHeading->isEnabled(), c.after >= 1);
        EXPECT_EQ(t.rightHeading->isEnabled(), c.after >= 3);
        // One choice reports exactly once, with the new count.
        EXPECT_EQ(t.reported, QList<int>{c.after});
        if (c.after >= 1)
            EXPECT_EQ(focusName(&t.form), QStringLiteral("N1"));
    }
}

TEST_F(ItemCountSelectorTest, TheHandlerCalledDirectlyActsOnlyWhenItsRadioIsChecked)
{
    Table t(3, 0);
    t.selector->choose(3);
    t.fill();
    t.reported.clear();
    t.selector->run(0); // the form's clearing calls the zero handler while 3 is chosen
    EXPECT_EQ(t.names[2]->text(), QStringLiteral("linha 3"));
    EXPECT_TRUE(t.names[2]->isEnabled());
    EXPECT_EQ(t.reported, QList<int>{-1}); // but it reports all the same (the form's reaction)

    // Once radio 0 is checked, run(0) acts: row 1 goes out of use and 0 is reported.
    t.selector->choose(0);
    t.reported.clear();
    t.selector->run(0);
    EXPECT_FALSE(t.names[0]->isEnabled());
    EXPECT_EQ(t.reported, QList<int>{0});
}

TEST_F(ItemCountSelectorTest, ChoosingTheCheckedCountAgainDoesNothing)
{
    Table t(3, 0);
    t.selector->choose(2);
    t.reported.clear();
    // Choosing the count already checked changes nothing and reports nothing.
    t.selector->choose(2);
    EXPECT_TRUE(t.reported.isEmpty());
}

TEST_F(ItemCountSelectorTest, CountsFromOneKeepTheFirstRowInUseAndRowsSetWithoutEmptying)
{
    // Radios run from R1 to R5 and there is no zero, so row 1 can never go out of use through a
    // radio.
    Table t(5, 1);
    t.fill();
    t.selector->setRowsInUse(3); // a stored work coming back: nothing is emptied
    EXPECT_EQ(t.names[4]->text(), QStringLiteral("linha 5"));
    EXPECT_FALSE(t.names[4]->isEnabled());
    EXPECT_TRUE(t.names[2]->isEnabled());
    // setRowsInUse checks no radio, so count() returns -1.
    EXPECT_EQ(t.selector->count(), -1);

    // With rows 1 to 3 in use, choosing 1 disables row 2 and empties its text.
    t.selector->choose(1);
    EXPECT_TRUE(t.names[0]->isEnabled());
    EXPECT_FALSE(t.names[1]->isEnabled());
    EXPECT_TRUE(t.names[1]->text().isEmpty());

    // uncheckAll leaves count() at -1 and empties no text; row 1 keeps "linha 1".
    t.selector->uncheckAll();
    EXPECT_EQ(t.selector->count(), -1);
    EXPECT_EQ(t.names[0]->text(), QStringLiteral("linha 1"));
}

} // namespace
