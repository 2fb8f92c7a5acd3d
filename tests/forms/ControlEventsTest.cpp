// ForbiddenCharGuard and the OnEnter, OnExit and OnKeyDown events of single controls.
#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/KeyFilters.h"
#include "tests/support/FormTest.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

using namespace platform;
using namespace testing_support;

namespace {

// Ed2 and the editable CBox1 are the only guarded controls. On each of them, Enter moves on, and a
// forbidden character reports the message and sends the focus to Ed1. Ed1 and Ed3 get neither
// behaviour.
class GuardedForm : public Form {
public:
    GuardedForm() : Form(QStringLiteral("FormGuarded"))
    {
        setClientSize(300, 200);
        target = edit(client(), QStringLiteral("Ed1"), {10, 10, 80, 21});
        street = edit(client(), QStringLiteral("Ed2"), {10, 40, 80, 21});
        kind = combo(client(), QStringLiteral("CBox1"), {10, 70, 120, 21}, {QStringLiteral("Casa")},
                     ComboKind::Editable);
        last = edit(client(), QStringLiteral("Ed3"), {10, 100, 80, 21});
        for (QWidget* w : std::initializer_list<QWidget*>{street, kind}) {
            installEnterKeyAdvance(w);
            installForbiddenCharGuard(w, target, QStringLiteral("Caractere Não Permitido!!!"));
        }
    }
    QLineEdit* target;
    QLineEdit* street;
    QComboBox* kind;
    QLineEdit* last;
};

class ControlEventsTest : public FormTest {
protected:
    // The form is shown and made the active window before each test, as focus changes and typed
    // keys go only to an active window.
    void SetUp() override
    {
        form.show();
        QApplication::setActiveWindow(&form);
    }
    GuardedForm form;
};

TEST_F(ControlEventsTest, AForbiddenCharacterStopsAndMovesTheFocusToTheTarget)
{
    // The errors are cleared on each pass, so each of the seven characters must give exactly one
    // message. The text typed so far stays "Rua A".
    for (const char* forbidden : {":", "|", "\\", "/", "\"", "<", ">"}) {
        SCOPED_TRACE(forbidden);
        host.errors.clear();
        form.street->setText(QStringLiteral("Rua A"));
        type(&form, QStringLiteral("Ed2"), QString::fromLatin1(forbidden));
        EXPECT_EQ(host.errors, QStringList{QStringLiteral("Caractere Não Permitido!!!")});
        EXPECT_EQ(focusName(&form), QStringLiteral("Ed1"));
        EXPECT_EQ(form.street->text(), QStringLiteral("Rua A"));
    }
    host.errors.clear();
    form.street->clear();
    // Points, hyphens, underscores and accented letters all pass. The trailing newline acts as
    // Enter, moving the focus to CBox1 and adding no text.
    type(&form, QStringLiteral("Ed2"), QStringLiteral("Av. São João - 12_b\n"));
    EXPECT_EQ(form.street->text(), QStringLiteral("Av. São João - 12_b"));
    EXPECT_EQ(focusName(&form), QStringLiteral("CBox1")); // Enter still moves on
    EXPECT_TRUE(host.errors.isEmpty());
}

TEST_F(ControlEventsTest, PastedTextWithAForbiddenCharacterIsRefused)
{
    form.street->setText(QStringLiteral("Rua "));
    form.street->end(false);
    // insert does not go through key events, yet the whole "A/B" is refused, while "A-B" goes in.
    form.street->insert(QStringLiteral("A/B"));
    EXPECT_EQ(form.street->text(), QStringLiteral("Rua "));
    form.street->insert(QStringLiteral("A-B"));
    EXPECT_EQ(form.street->text(), QStringLiteral("Rua A-B"));
    // The editable list's own line edit is guarded the same way.
    form.kind->lineEdit()->insert(QStringLiteral("x>y"));
    EXPECT_FALSE(form.kind->currentText().contains(u'>'));
    // The program itself may still write such text.
    form.street->setText(QStringLiteral("a:b"));
    EXPECT_EQ(form.street->text(), QStringLiteral("a:b"));
}

TEST_F(ControlEventsTest, EnterAndExitCountOnlyMovesWithinTheWindow)
{
    int enters = 0, exits = 0, keys = 0;
    onEnter(form.street, [&] { ++enters; });
    onExit(form.street, [&] { ++exits; });
    onKeyDown(form.street, [&] { ++keys; });
    // The focus starts on Ed1, so moving it to Ed2 is a real focus-in and counts one enter.
    form.target->setFocus();
    form.street->setFocus();
    EXPECT_EQ(enters, 1);
    form.last->setFocus();
    EXPECT_EQ(exits, 1);

    // Another window becoming active, or a pop-up, is no exit.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(form.street, &away);
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(form.street, &popup);
    EXPECT_EQ(exits, 1);

    type(&form, QStringLiteral("Ed2"), QStringLiteral("ab"));
    // Each typed character counts one key down. The Tab that leaves the field adds none.
    EXPECT_EQ(keys, 2);
    press(&form, Qt::Key_Tab);
    EXPECT_EQ(keys, 2);
}

} // namespace
