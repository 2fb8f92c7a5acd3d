/*
 * Drives form controls the way a user would, each found by object name under a root through find,
 * which has already recorded a test failure when the control is missing. In that case every helper
 * simply returns, so one missing control does not stop the test. FormTest's teardown checks that
 * the scripted host's script was used. WithStartupForms creates the start-up forms once per suite
 * and frees them after the suite's last test.
 */
#include "tests/support/FormTest.h"

#include "app/Startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

namespace testing_support {

void click(QObject* root, const QString& name)
{
    auto* button = find<QAbstractButton>(root, name);
    if (!button)
        return;
    EXPECT_TRUE(button->isEnabled()) << name.toStdString() << " is disabled";
    EXPECT_TRUE(button->isVisibleTo(button->window())) << name.toStdString() << " is hidden";
    // A disabled button is recorded as a failure and not clicked. A hidden but enabled button is
    // recorded as a failure and still clicked.
    if (button->isEnabled())
        button->click();
}

void type(QObject* root, const QString& name, const QString& text)
{
    auto* control = find<QWidget>(root, name);
    if (!control)
        return;
    control->setFocus(Qt::OtherFocusReason);
    // Each character is sent as a press and a release that carry it as text with key code 0; a
    // newline is sent as Return, so multi-line text boxes get real line breaks.
    for (QChar ch : text) {
        // QTest::keyClicks refuses letters beyond ASCII; a key event carrying the text serves all.
        QKeyEvent press(QEvent::KeyPress, ch == u'\n' ? Qt::Key_Return : 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(control, &press);
        QKeyEvent release(QEvent::KeyRelease, ch == u'\n' ? Qt::Key_Return : 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(control, &release);
    }
}

void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Falls back to the window itself when nothing in it has the focus.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
}

QString textOf(QObject* root, const QString& name)
{
    // Any QObject is accepted. When it is missing, the failure is recorded, every cast of the null
    // pointer fails and an empty string is returned, as it is for a control of none of the listed
    // kinds.
    QObject* o = root->findChild<QObject*>(name);
    EXPECT_NE(o, nullptr) << "no control " << name.toStdString();
    if (auto* e = qobject_cast<QLineEdit*>(o))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(o))
        return c->currentText();
    if (auto* l = qobject_cast<QLabel*>(o))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o))
        return b->text();
    if (auto* t = qobject_cast<QTextEdit*>(o))
        return t->toPlainText();
    if (auto* m = qobject_cast<QPlainTextEdit*>(o))
        return m->toPlainText();
    return QString();
}

void choose(QObject* root, const QString& name, const QString& text)
{
    auto* combo = find<QComboBox>(root, name);
    if (!combo)
        return;
    const int index = combo->findText(text);
    EXPECT_GE(index, 0) << text.toStdString() << " is not an item of " << name.toStdString();
    if (index < 0)
        return;
    combo->setFocus(Qt::OtherFocusReason);
    // setCurrentIndex alone never emits activated, which only user interaction fires; emitting it
    // by hand runs the handlers bound to it, even when index was already the current one and
    // setCurrentIndex changed nothing.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

QString focusName(QWidget* window)
{
    QWidget* w = window->focusWidget();
    return w ? w->objectName() : QString();
}

void drainEvents()
{
    // Three rounds, so events and zero-time timers posted by handlers that ran in one round still
    // get their turn.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

QString saveAs(ScriptedHost& host, QObject* form, const QString& file, const QString& addedType)
{
    host.nextSaveFileName(file);
    click(form, QStringLiteral("TbSalvar"));
    // The returned name is built, not read back: file "work" with addedType "dat" gives
    // "work.dat", and an empty addedType gives "work".
    return addedType.isEmpty() ? file : file + u'.' + addedType;
}

void FormTest::TearDown()
{
    host.expectScriptUsed();
}

void WithStartupForms::SetUpTestSuite()
{
    // Done once per suite rather than per test, so the start-up forms and whatever state they hold
    // carry over between the suite's tests.
    CreateStartupForms();
}

void WithStartupForms::TearDownTestSuite()
{
    DestroyStartupForms();
}

} // namespace testing_support
