// Masked dates: their text place by place, and the guard that keeps a date being typed from
// being left with its year incomplete.
#include "platform/Controls.h"
#include "platform/DateMask.h"
#include "platform/Form.h"
#include "platform/KeyFilters.h"
#include "tests/support/FormTest.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using namespace platform;
using namespace testing_support;

namespace {

class DateForm : public Form {
public:
    DateForm() : Form(QStringLiteral("FormData"))
    {
        setClientSize(300, 120);
        date = maskEdit(client(), QStringLiteral("ME1"), {10, 10, 90, 21}, QStringLiteral("!99/99/0000;1;_"));
        other = edit(client(), QStringLiteral("Ed1"), {10, 40, 90, 21});
        date2 = maskEdit(client(), QStringLiteral("ME2"), {10, 70, 90, 21}, QStringLiteral("!99/99/0000;1;_"));
        for (QLineEdit* d : {date, date2}) {
            installNumericKeyFilter(d);
            installDateMaskGuard(d);
        }
    }
    QLineEdit* date;
    QLineEdit* other;
    QLineEdit* date2;
};

// The error box runs an event loop while it is on screen, as the desktop's message box does, so
// whatever is due meanwhile runs inside it. The nesting is bounded, so that a refusal that
// starts another fails the test instead of overflowing the stack.
class ModalErrorHost : public ScriptedHost {
public:
    void error(const QString& text) override
    {
        ScriptedHost::error(text);
        deepest = std::max(deepest, ++depth);
        if (depth < 5)
            drainEvents();
        --depth;
    }
    int depth = 0;
    int deepest = 0;
};

class DateMaskTest : public FormTest {
protected:
    void SetUp() override
    {
        form.show();
        QApplication::setActiveWindow(&form);
        drainEvents();
    }
    // Tab from the date, then let a refusal come back.
    void leave()
    {
        QTest::keyClick(form.date, Qt::Key_Tab);
        drainEvents();
    }
    DateForm form;
};

TEST_F(DateMaskTest, TheTextKeepsEachCharacterInItsPlace)
{
    const char* texts[] = {"  /  /    ", "12/05/2026", " 1/ 5/2026", "  /  /2026", "12/05/20  "};
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        setMaskedText(form.date, QString::fromLatin1(t));
        EXPECT_EQ(maskedText(form.date), QString::fromLatin1(t));
        EXPECT_TRUE(isMaskedDateText(QString::fromLatin1(t)));
    }
    for (const char* bad : {"", "12/05/202", "12-05-2026", "ab/cd/efgh", "12/05/2026 "})
        EXPECT_FALSE(isMaskedDateText(QString::fromLatin1(bad))) << bad;
}

TEST_F(DateMaskTest, ADateBeingTypedCannotBeLeftWithoutItsYear)
{
    type(&form, QStringLiteral("ME1"), QStringLiteral("120520"));
    leave();
    EXPECT_EQ(host.errors, QStringList{IncompleteDateMessage});
    EXPECT_EQ(focusName(&form), QStringLiteral("ME1"));
    EXPECT_EQ(maskedText(form.date), QStringLiteral("12/05/20  "));

    // The rest of the year lets it go.
    host.errors.clear();
    form.date->setCursorPosition(8);
    type(&form, QStringLiteral("ME1"), QStringLiteral("26"));
    leave();
    EXPECT_TRUE(host.errors.isEmpty());
    EXPECT_EQ(focusName(&form), QStringLiteral("Ed1"));

    // Day and month may stay blank.
    form.date->setFocus();
    drainEvents();
    setMaskedText(form.date, QStringLiteral("  /  /    "));
    form.date->setCursorPosition(6);
    type(&form, QStringLiteral("ME1"), QStringLiteral("2027"));
    leave();
    EXPECT_TRUE(host.errors.isEmpty());
    EXPECT_EQ(maskedText(form.date), QStringLiteral("  /  /2027"));
}

TEST_F(DateMaskTest, EscRestoresTheDateAsItWasEnteredAndANewOrUntouchedDateIsNeverHeld)
{
    setMaskedText(form.date, QStringLiteral("01/02/2024"));
    form.date->setFocus();
    drainEvents();
    form.date->selectAll();
    type(&form, QStringLiteral("ME1"), QStringLiteral("3"));
    EXPECT_EQ(maskedText(form.date), QStringLiteral("3 /  /    "));
    QTest::keyClick(form.date, Qt::Key_Escape);
    EXPECT_EQ(maskedText(form.date), QStringLiteral("01/02/2024"));
    EXPECT_TRUE(form.isVisible()) << "Esc does not close the form";
    leave();
    EXPECT_TRUE(host.errors.isEmpty());

    // Entered and left without typing, a blank date goes; so does one the program emptied.
    form.date->clear();
    form.date->setFocus();
    drainEvents();
    leave();
    EXPECT_TRUE(host.errors.isEmpty());
    type(&form, QStringLiteral("ME1"), QStringLiteral("1"));
    form.date->clear();
    leave();
    EXPECT_TRUE(host.errors.isEmpty());
    EXPECT_EQ(focusName(&form), QStringLiteral("Ed1"));
}

TEST_F(DateMaskTest, TwoIncompleteDatesAreRefusedOneAtATimeWithTheFocusOnTheFirst)
{
    ModalErrorHost box;
    platform::setHost(&box);
    // In one turn of the event loop: the first date left with its year incomplete, and the year
    // of the second pasted incomplete. The first one's refusal takes the focus back, which leaves
    // the second.
    type(&form, QStringLiteral("ME1"), QStringLiteral("1205"));
    type(&form, QStringLiteral("ME2"), QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("311220"));
    QTest::keyClick(form.date2, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(maskedText(form.date2), QStringLiteral("31/12/20  "));
    drainEvents();
    platform::setHost(&host);

    EXPECT_EQ(box.errors.size(), 1);
    EXPECT_EQ(box.errors.value(0), IncompleteDateMessage);
    EXPECT_EQ(box.deepest, 1) << "a refusal started inside another";
    EXPECT_EQ(focusName(&form), QStringLiteral("ME1"));
    EXPECT_EQ(maskedText(form.date), QStringLiteral("12/05/    "));

    // Once the first is complete, the second is refused in its turn.
    form.date->setCursorPosition(6);
    type(&form, QStringLiteral("ME1"), QStringLiteral("2026"));
    type(&form, QStringLiteral("ME2"), QString());
    form.date2->setCursorPosition(8);
    type(&form, QStringLiteral("ME2"), QStringLiteral("2"));
    QTest::keyClick(form.date2, Qt::Key_Tab);
    drainEvents();
    EXPECT_EQ(host.errors, QStringList{IncompleteDateMessage});
    EXPECT_EQ(focusName(&form), QStringLiteral("ME2"));
    EXPECT_EQ(maskedText(form.date2), QStringLiteral("31/12/202 "));
}

} // namespace
