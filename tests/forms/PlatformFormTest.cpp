// The platform's form behaviour that every window relies on: activation, modal showing,
// closing, the key filters, scrolling and the guard around handlers.
#include "platform/Controls.h"
#include "platform/DesktopHost.h"
#include "platform/Errors.h"
#include "platform/Form.h"
#include "platform/Guard.h"
#include "platform/KeyFilters.h"
#include "tests/support/FormTest.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>

using namespace platform;
using namespace testing_support;

namespace {

// A small form that counts its events and offers a few controls.
class ProbeForm : public Form {
public:
    // Lays out four edits 30 px apart and a button in a 300 by 200 client. The third edit is
    // hidden before the form is ever shown, so the Enter test can check that focus skips it. The
    // button reaches Pressed only through onClick.
    ProbeForm() : Form(QStringLiteral("FormProbe"))
    {
        setClientSize(300, 200);
        first = edit(client(), QStringLiteral("Ed1"), {10, 10, 80, 21});
        second = edit(client(), QStringLiteral("Ed2"), {10, 40, 80, 21});
        hidden = edit(client(), QStringLiteral("Ed3"), {10, 70, 80, 21});
        // Hidden at construction. When Enter advances from Ed2, focus has to pass over this edit
        // and land on Ed4.
        hidden->hide();
        third = edit(client(), QStringLiteral("Ed4"), {10, 100, 80, 21});
        button = platform::button(client(), QStringLiteral("Btn"), {100, 10, 80, 25}, QStringLiteral("Ok"));
        onClick(button, this, &ProbeForm::Pressed);
    }
    // The three overrides only count their calls. The tests compare these counts to tell a show,
    // an activation or a close from the events that must not cause one.
    void FormShow() override { ++shows; }
    void FormActivate() override { ++activations; }
    void FormClose() override { ++closes; }
    // The press is counted before anything can fail, so a failing press still shows up in the
    // count. The guard test expects presses to be 1 as well as the error.
    void Pressed()
    {
        ++presses;
        // The control given to fail is the one left focused afterwards: the guard test expects the
        // focus on Ed2 once the error is shown.
        if (failOnPress)
            fail(second, QStringLiteral("Campo de preenchimento obrigatório."));
    }

    QLineEdit* first;
    QLineEdit* second;
    QLineEdit* hidden;
    QLineEdit* third;
    QPushButton* button;
    // Each ProbeForm starts every counter at zero, so each test reads only what its own form did.
    int shows = 0, activations = 0, closes = 0, presses = 0;
    bool failOnPress = false;
};

// A bare form with its own name, so that host.modalForms records it apart from FormProbe.
class ChildForm : public Form {
public:
    ChildForm() : Form(QStringLiteral("FormChild")) {}
};

using PlatformFormTest = FormTest;

// The handler runs while the form is modal. On entry, one show and one activation have already
// happened. A message box closing adds no activation, but a modal child closing adds one. After
// showModal returns, the form has closed once, is hidden, and both forms are listed in the order
// they were shown modally.
TEST_F(PlatformFormTest, ActivationOnShowAndOnReturnFromAModalChildNeverFromAMessage)
{
    ProbeForm form;
    // The handler must be registered before showModal, which hands the form to it. As the later
    // checks show, the modal show ends once the handler returns.
    host.onModal<ProbeForm>([&](ProbeForm& f) {
        EXPECT_EQ(f.shows, 1);
        EXPECT_EQ(f.activations, 1);
        host.message(QStringLiteral("Atenção"));       // a message box closing activates nothing
        EXPECT_EQ(f.activations, 1);
        // Registered before the child is built, like the outer one. The child's modal show then
        // ends as soon as this empty handler returns, and control comes back here to count the
        // activation.
        host.onModal<ChildForm>([](ChildForm&) {});
        ChildForm child;
        child.showModal();                             // its closing activates the form beneath
        EXPECT_EQ(f.activations, 2);
    });
    form.showModal();
    EXPECT_EQ(form.closes, 1);
    EXPECT_FALSE(form.isVisible());
    // Only modal shows are recorded, in order. The message box shown inside the handler adds no
    // entry.
    EXPECT_EQ(host.modalForms, (QStringList{QStringLiteral("FormProbe"), QStringLiteral("FormChild")}));
}

// A second showModal on the form that is already in its modal handler adds no entry, so the list
// keeps a size of 1 rather than 2.
TEST_F(PlatformFormTest, AFormAlreadyOnScreenIsNotShownModallyAgain)
{
    ProbeForm form;
    host.onModal<ProbeForm>([&](ProbeForm& f) { f.showModal(); });
    form.showModal();
    EXPECT_EQ(host.modalForms.size(), 1);
}

// Escape typed into a control leaves the form on screen. The closes count stays at 0 until the
// handler returns and the modal show ends.
TEST_F(PlatformFormTest, EscapeDoesNotCloseAForm)
{
    ProbeForm form;
    host.onModal<ProbeForm>([&](ProbeForm& f) {
        QTest::keyClick(f.first, Qt::Key_Escape);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.closes, 0);
    });
    form.showModal();
}

// The handler's failure is caught by the guard and collected in host.errors instead of leaving the
// click. The press still counted once, and the focus moved to the control named by fail.
TEST_F(PlatformFormTest, GuardShowsTheErrorAndLeavesTheFocusOnTheControl)
{
    ProbeForm form;
    form.show();
    form.failOnPress = true;
    click(&form, QStringLiteral("Btn"));
    EXPECT_EQ(form.presses, 1);
    EXPECT_EQ(host.errors, QStringList{QStringLiteral("Campo de preenchimento obrigatório.")});
    EXPECT_EQ(focusName(&form), QStringLiteral("Ed2"));
}

// Any signal through the guard: a handler gets the signal's arguments when it takes them, an
// error it raises is shown, and the connection ends with its context.
TEST_F(PlatformFormTest, OnSignalRunsAnyHandlerThroughTheGuardWhileItsContextLives)
{
    // One handler takes the toggled bool and fails when it is true; the other takes no argument.
    // Both go through the same onSignal, which fits each to the signal's arguments.
    ProbeForm form;
    auto* box = new QCheckBox(form.client());
    std::vector<bool> states;
    int plain = 0;
    // This connection lives as long as the form. Each toggle appends its state: true then false
    // here, and one more after the context is deleted.
    onSignal(box, &QCheckBox::toggled, &form, [&](bool on) {
        states.push_back(on);
        if (on)
            fail(nullptr, QStringLiteral("Marcado."));
    });
    // A separate heap object, so it can be destroyed mid-test. That ends only the connection made
    // with it as context.
    auto* context = new QObject;
    onSignal(box, &QCheckBox::toggled, context, [&] { ++plain; });

    // Checking then unchecking runs both handlers twice. Only the true toggle raises an error, so
    // exactly one message is collected.
    box->setChecked(true);
    box->setChecked(false);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(host.errors, QStringList{QStringLiteral("Marcado.")});

    // After the context is gone, the plain handler stays at 2. The handler tied to the
    // still-living form runs a third time.
    delete context;
    box->setChecked(true);
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(states.size(), 3u);
}

// Enter advance is installed only on Ed1 and Ed2. Return from Ed1 goes to Ed2; keypad Enter from
// Ed2 skips the hidden Ed3 and lands on Ed4. No key reaches the button, and Ed1 gains no text.
TEST_F(PlatformFormTest, EnterMovesToTheNextVisibleControlAndPressesNoButton)
{
    ProbeForm form;
    installEnterKeyAdvance(form.first);
    installEnterKeyAdvance(form.second);
    form.show();
    form.first->setFocus();
    press(&form, Qt::Key_Return);
    EXPECT_EQ(focusName(&form), QStringLiteral("Ed2"));
    press(&form, Qt::Key_Enter);
    EXPECT_EQ(focusName(&form), QStringLiteral("Ed4")); // the hidden Ed3 is skipped
    EXPECT_EQ(form.presses, 0);
    EXPECT_TRUE(form.first->text().isEmpty());
}

// Here no advance filter is installed. Return on the focused button clicks it, so Pressed runs
// once.
TEST_F(PlatformFormTest, EnterOnAFocusedButtonPressesIt)
{
    ProbeForm form;
    form.show();
    form.button->setFocus();
    press(&form, Qt::Key_Return);
    EXPECT_EQ(form.presses, 1);
}

// Typing "12.5a-b 3": the point becomes a comma, the letters, minus and space are dropped, and
// "12,53" remains. Backspace still edits, so the field is "12,5" again.
TEST_F(PlatformFormTest, NumericKeyFilterTurnsThePointIntoACommaAndDropsLetters)
{
    ProbeForm form;
    installNumericKeyFilter(form.first);
    form.show();
    type(&form, QStringLiteral("Ed1"), QStringLiteral("12.5a-b 3"));
    EXPECT_EQ(form.first->text(), QStringLiteral("12,53"));
    QTest::keyClick(form.first, Qt::Key_Backspace);
    EXPECT_EQ(form.first->text(), QStringLiteral("12,5"));
    // Pasted text must be digits and commas.
    form.first->clear();
    // Inserted text is tested whole: "1.234" has a point, which is only turned into a comma when
    // typed, so the whole insert is refused and the field stays empty. "1234,5" is all digits and
    // a comma and goes in.
    form.first->insert(QStringLiteral("1.234"));
    EXPECT_TRUE(form.first->text().isEmpty());
    form.first->insert(QStringLiteral("1234,5"));
    EXPECT_EQ(form.first->text(), QStringLiteral("1234,5"));
    // No installEnterKeyAdvance was called on Ed1, yet Return moves to Ed2. The numeric filter
    // therefore also advances on Enter.
    press(&form, Qt::Key_Return);
    EXPECT_EQ(focusName(&form), QStringLiteral("Ed2"));
}

// With NumericKeys::WithMinus, "-12.5a-" becomes "-12,5-". The minus is kept wherever it is typed,
// not only first; the point still turns into a comma and the letter is dropped.
TEST_F(PlatformFormTest, TheSignedNumericVariantAlsoLetsTheMinusThroughAnywhere)
{
    ProbeForm form;
    installNumericKeyFilter(form.first, NumericKeys::WithMinus);
    form.show();
    type(&form, QStringLiteral("Ed1"), QStringLiteral("-12.5a-"));
    EXPECT_EQ(form.first->text(), QStringLiteral("-12,5-"));
    form.first->clear();
    // An insert of digits, a comma and a leading minus goes in whole. The later "x" is refused,
    // leaving "-30,5" unchanged.
    form.first->insert(QStringLiteral("-30,5"));
    EXPECT_EQ(form.first->text(), QStringLiteral("-30,5"));
    form.first->insert(QStringLiteral("x"));
    EXPECT_EQ(form.first->text(), QStringLiteral("-30,5"));
}

// A list-only combo with no current item (index -1) and an edit after it. Typing "B" does not pick
// "Bahia". Down does not change the item either, since the list is closed and Alt is not held.
// Return moves the focus on to Ed1.
TEST_F(PlatformFormTest, ListOnlyComboTakesNoTypingAndArrowsOnlyWhenOpenOrWithAlt)
{
    Form form(QStringLiteral("FormCombo"));
    QComboBox* c = combo(form.client(), QStringLiteral("CBox1"), {10, 10, 120, 21},
                         {QStringLiteral("Acre"), QStringLiteral("Bahia"), QStringLiteral("Goiás")},
                         ComboKind::ListOnly);
    QLineEdit* after = edit(form.client(), QStringLiteral("Ed1"), {10, 40, 80, 21});
    installListOnlyCombo(c);
    installComboArrowGuard(c);
    form.show();
    type(&form, QStringLiteral("CBox1"), QStringLiteral("B"));
    EXPECT_EQ(c->currentIndex(), -1);
    QTest::keyClick(c, Qt::Key_Down);
    EXPECT_EQ(c->currentIndex(), -1);
    QTest::keyClick(c, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), after);
}

// A limit of 6 on an edit and on an editable combo. Only typing and pasting are cut; text the
// program sets stays as it is, however long.
TEST_F(PlatformFormTest, TypingLimitStopsTypingAndPastingButNotTheProgramsText)
{
    Form form(QStringLiteral("FormLimit"));
    QLineEdit* e = edit(form.client(), QStringLiteral("Ed1"), {10, 10, 120, 21});
    QComboBox* c = combo(form.client(), QStringLiteral("CBox1"), {10, 40, 200, 21},
                         {QStringLiteral("Sistema de Segurança")}, ComboKind::Editable);
    installTypingLimit(e, 6);
    installTypingLimit(c, 6);
    form.show();
    // Seven typed characters: the seventh is refused, leaving "123456".
    type(&form, QStringLiteral("Ed1"), QStringLiteral("1234567"));
    EXPECT_EQ(e->text(), QStringLiteral("123456"));
    // setText bypasses the limit: all 7 characters stay. Backspace then shortens the text
    // normally, to 6.
    e->setText(QStringLiteral("0,50000"));
    EXPECT_EQ(e->text(), QStringLiteral("0,50000")); // the program's 7 characters stand
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(e->text(), QStringLiteral("0,5000"));
    // Pasting ten letters over the whole selection keeps only the first six, "abcdef".
    e->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("abcdefghij"));
    QTest::keySequence(e, QKeySequence::Paste);
    EXPECT_EQ(e->text(), QStringLiteral("abcdef"));
    // Choosing an item longer than the limit keeps all its text. Typing "Sistemas" into an emptied
    // edit text stops at six characters, "Sistem".
    c->setCurrentIndex(0);
    EXPECT_EQ(c->currentText(), QStringLiteral("Sistema de Segurança"));
    c->setEditText(QString());
    type(&form, QStringLiteral("CBox1"), QStringLiteral("Sistemas"));
    EXPECT_EQ(c->currentText(), QStringLiteral("Sistem"));
}

// The program may put three lines in the note. The next key typed leaves just the first two lines.
// Typing a newline then adds no line and instead moves the focus to Ed1.
TEST_F(PlatformFormTest, TwoLineNoteCutsTheThirdLineAtTheNextKey)
{
    Form form(QStringLiteral("FormNote"));
    form.setClientSize(400, 200);
    QTextEdit* note = richEdit(form.client(), QStringLiteral("Re1"), {10, 10, 278, 40});
    QLineEdit* after = edit(form.client(), QStringLiteral("Ed1"), {10, 60, 80, 21});
    installTwoLineNote(note);
    form.show();
    note->setPlainText(QStringLiteral("primeira\nsegunda\nterceira"));
    type(&form, QStringLiteral("Re1"), QStringLiteral("x"));
    EXPECT_EQ(note->toPlainText(), QStringLiteral("primeira\nsegunda"));
    type(&form, QStringLiteral("Re1"), QStringLiteral("\n"));
    EXPECT_EQ(note->toPlainText(), QStringLiteral("primeira\nsegunda"));
    EXPECT_EQ(form.focusWidget(), after);
}

// Wheel and page-key scrolling are switched on, and an edit far below, at y 900, gives the form
// room to scroll.
TEST_F(PlatformFormTest, LongFormsScrollByWheelAndPageKeys)
{
    ProbeForm form;
    form.setScrollable(30);
    form.setWheelScroll(true);
    form.setPageKeyScroll(true);
    edit(form.client(), QStringLiteral("EdBottom"), {10, 900, 80, 21});
    form.show();
    EXPECT_EQ(form.scrollPosition(), 0);
    // A delta of -240 is two wheel notches of 120 downward. The test expects the position to go
    // from 0 to 60, which is 30 per notch.
    QWheelEvent down(QPointF(20, 20), QPointF(20, 20), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    // Sent to a child edit, not to the form. The form has to scroll for wheel events that arrive
    // over its controls.
    QCoreApplication::sendEvent(form.first, &down);
    EXPECT_EQ(form.scrollPosition(), 60);
    form.first->setFocus();
    // Each page key moves the form by 10 in the expected values: PageDown goes from 60 to 70, and
    // two PageUps go from 70 to 50.
    press(&form, Qt::Key_PageDown);
    EXPECT_EQ(form.scrollPosition(), 70);
    press(&form, Qt::Key_PageUp);
    press(&form, Qt::Key_PageUp);
    EXPECT_EQ(form.scrollPosition(), 50);
}

// Focus moving to a control out of view scrolls it into view, and moving back to the top control
// scrolls back up.
TEST_F(PlatformFormTest, AControlThatGetsTheFocusIsScrolledIntoView)
{
    ProbeForm form;
    form.setScrollable(30);
    QLineEdit* bottom = edit(form.client(), QStringLiteral("EdBottom"), {10, 900, 80, 21});
    // Maps the control's origin into viewport coordinates and requires its whole rectangle to lie
    // inside the viewport, not just touch it.
    auto inView = [&](QWidget* w) {
        QWidget* view = form.scrollArea()->viewport();
        const QRect r(w->mapTo(view, QPoint(0, 0)), w->size());
        return view->rect().contains(r);
    };
    host.onModal<ProbeForm>([&](ProbeForm& f) {
        // Activated inside the modal handler so that setFocus takes effect. Before that, the edit
        // at y 900 starts out of view.
        f.activateWindow();
        EXPECT_FALSE(inView(bottom));
        bottom->setFocus();
        // Queued events are processed before checking, so the scroll that follows the focus change
        // has happened. A position above 600 is needed to bring the edit at y 900 into view.
        QCoreApplication::processEvents();
        EXPECT_GT(f.scrollPosition(), 600);
        EXPECT_TRUE(inView(bottom));
        f.first->setFocus();
        QCoreApplication::processEvents();
        EXPECT_TRUE(inView(f.first));
    });
    form.showModal();
}

// A second form stays alive while the scrollable, active, focused form is destroyed. The later
// focus change on the survivor must still work normally.
TEST_F(PlatformFormTest, AFormDestroyedWhileActiveAndFocusedHearsNoMoreFocusChanges)
{
    // As at the program's end: the main window, active with a control focused, is destroyed
    // while another window stays. (Under the sanitizers, scripts/sanitize, a form still
    // listening is reported as undefined behaviour.)
    ProbeForm other;
    other.show();
    auto form = std::make_unique<ProbeForm>();
    form->setScrollable(30);
    form->show();
    // The ASSERT makes sure the destroyed form really held the application focus. Otherwise the
    // test would not cover the case it is about.
    QApplication::setActiveWindow(form.get());
    form->second->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form->second);
    // Destroyed while active and focused. The focus changes after this line must no longer reach
    // it.
    form.reset();
    QApplication::setActiveWindow(&other);
    other.first->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), other.first);
}

TEST_F(PlatformFormTest, AMessageBoxShowsMarkupAsTyped)
{
    // Repeated for three icons, since each icon builds its box separately. The text holds markup
    // tags and a carriage return.
    for (const auto icon : {QMessageBox::NoIcon, QMessageBox::Question, QMessageBox::Critical}) {
        const auto box = messageBox(icon, QStringLiteral("'<b>x</b>' não é um valor numérico válido\r<i>fim"),
                                    QMessageBox::Ok);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        // The message box's own text label, found by Qt's internal object name. Both the box and
        // the label must be set to plain text.
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        // The tags show literally, and the carriage return appears as a newline in the label.
        EXPECT_EQ(label->text(), QStringLiteral("'<b>x</b>' não é um valor numérico válido\n<i>fim"));
    }
}

} // namespace
