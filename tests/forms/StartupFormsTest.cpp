// The entry screen and the main window, on the start-up forms the program creates.
#include "app/UEntrada.h"
#include "app/UnitPrincipal.h"
#include "platform/CaptionClock.h"
#include "platform/Controls.h"
#include "platform/Gauge.h"
#include "tests/support/FormTest.h"

#include <QFrame>
#include <QProgressBar>
#include <QRadioButton>
#include <QElapsedTimer>
#include <QTest>

using namespace testing_support;

namespace {

// An empty fixture: each test here runs on the set-up that WithStartupForms gives, with nothing
// added.
class StartupFormsTest : public WithStartupForms {};

TEST_F(StartupFormsTest, EntryScreenLoadsThenOpensTheMainWindow)
{
    // Before Button1 is pressed, the progress bar, the gauge and the message label are all hidden.
    FormEntrada->show();
    EXPECT_FALSE(FormEntrada->ProgressBar1->isVisible());
    EXPECT_FALSE(FormEntrada->Gauge1->isVisible());
    EXPECT_FALSE(FormEntrada->Label1->isVisible());

    click(FormEntrada, QStringLiteral("Button1"));
    EXPECT_TRUE(FormEntrada->isLoading());
    EXPECT_TRUE(FormEntrada->Gauge1->isVisible());
    EXPECT_TRUE(FormEntrada->Label1->isVisible());
    // The progress bar's maximum, 15000, is also the value it must hold once loading ends.
    EXPECT_EQ(FormEntrada->ProgressBar1->maximum(), 15000);

    // Within the first hundred steps the message line is still without text.
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    // After 50 event passes the sequence is still running, so neither the message nor the main
    // window has appeared yet.
    EXPECT_TRUE(FormEntrada->Label1->text().isEmpty());
    EXPECT_FALSE(FormPrincipal->isVisible());

    // A second press in the middle changes nothing.
    click(FormEntrada, QStringLiteral("Button1"));
    // The wait is capped at 60000 ms, so a sequence that never ends fails the assertion below
    // instead of hanging the run.
    QElapsedTimer clock;
    clock.start();
    while (FormEntrada->isLoading() && clock.elapsed() < 60000)
        QCoreApplication::processEvents();
    ASSERT_FALSE(FormEntrada->isLoading());

    // At the end the gauge is hidden and back at 0, and the label is hidden yet keeps its message,
    // while the progress bar shows at its full 15000.
    EXPECT_FALSE(FormEntrada->Gauge1->isVisible());
    EXPECT_EQ(FormEntrada->Gauge1->value(), 0);
    EXPECT_FALSE(FormEntrada->Label1->isVisible());
    EXPECT_EQ(FormEntrada->Label1->text(), QStringLiteral("Aguarde! Carregando o programa."));
    EXPECT_TRUE(FormEntrada->ProgressBar1->isVisible());
    EXPECT_EQ(FormEntrada->ProgressBar1->value(), 15000);
    EXPECT_TRUE(FormPrincipal->isVisible());
    EXPECT_TRUE(FormEntrada->isVisible()); // the entry screen stays open beneath
    // Finishing normally must not ask the host to quit.
    EXPECT_EQ(host.quitRequests, 0);
    FormPrincipal->hide();
    FormEntrada->hide();
}

TEST_F(StartupFormsTest, ClosingTheEntryScreenMidwayStopsTheSequenceAndEndsTheProgram)
{
    FormEntrada->show();
    click(FormEntrada, QStringLiteral("Button1"));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    // Closing after 20 event passes must stop loading at once and ask the host to quit exactly
    // once.
    FormEntrada->close();
    EXPECT_FALSE(FormEntrada->isLoading());
    EXPECT_EQ(host.quitRequests, 1);
    // Further events must not open the main window, so the sequence is stopped, not only paused.
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(FormPrincipal->isVisible());
}

TEST_F(StartupFormsTest, MainWindowSideChoiceShowsOneBarAndFocusesItsExit)
{
    FormPrincipal->showNonModal();
    // Draining events lets the show-time handlers run before the starting state is checked: no bar
    // shown and neither side chosen.
    drainEvents();
    EXPECT_FALSE(FormPrincipal->Panel2->isVisible());
    EXPECT_FALSE(FormPrincipal->Panel3->isVisible());
    EXPECT_FALSE(FormPrincipal->RD1->isChecked());
    EXPECT_FALSE(FormPrincipal->RD2->isChecked());

    // Each step clicks a radio and names the bar that must show and the exit button that must get
    // focus; RD1 after RD2 checks switching back.
    const struct {
        const char* radio;
        bool urbanBar;
        const char* focus;
    } steps[] = {
        {"RD1", true, "BBtnSair"},
        {"RD2", false, "BbtnSairRural"},
        {"RD1", true, "BBtnSair"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.radio);
        click(FormPrincipal, QString::fromLatin1(s.radio));
        EXPECT_EQ(FormPrincipal->Panel2->isVisible(), s.urbanBar);
        EXPECT_EQ(FormPrincipal->Panel3->isVisible(), !s.urbanBar);
        // Panel2 keeps its place at y 40 whichever bar is shown.
        EXPECT_EQ(FormPrincipal->Panel2->y(), 40);
        EXPECT_EQ(focusName(FormPrincipal), QString::fromLatin1(s.focus));
    }
    // The income module is only in the urban bar.
    EXPECT_EQ(FormPrincipal->Panel3->findChild<QWidget*>(QStringLiteral("BbtnRenda")), nullptr);
    FormPrincipal->hide();
}

TEST_F(StartupFormsTest, TickerTypesTheTitleAgainAtEveryActivation)
{
    FormPrincipal->showNonModal();
    drainEvents();
    FormPrincipal->FormActivate(); // as at every activation, without waiting for the ticker
    // Activation empties Label1, so the ticker starts typing from nothing.
    EXPECT_TRUE(FormPrincipal->Label1->text().isEmpty());
    for (int i = 0; i < 5; ++i)
        FormPrincipal->Timer2Timer();
    // Five ticks leave four letters, so one of the five adds none.
    EXPECT_EQ(FormPrincipal->Label1->text(), QStringLiteral("Quin"));
    // A hundred more ticks go well past the title's length; the label must stop at the full title.
    for (int i = 0; i < 100; ++i)
        FormPrincipal->Timer2Timer();
    EXPECT_EQ(FormPrincipal->Label1->text(), QStringLiteral("Quintor - Versão 6.0 - Avaliação de Imóveis"));
    // A second activation empties the title again, so it is typed anew, and it leaves Chart1
    // shown.
    FormPrincipal->FormActivate();
    EXPECT_TRUE(FormPrincipal->Label1->text().isEmpty());
    EXPECT_TRUE(FormPrincipal->Chart1->isVisible());
    FormPrincipal->hide();
}

TEST_F(StartupFormsTest, CaptionClockWritesTheHostsTime)
{
    FormPrincipal->Clock->tick();
    // The expected title rests on the time the host fixture reports, which keeps it the same from
    // run to run.
    EXPECT_EQ(FormPrincipal->windowTitle(),
              QStringLiteral("Quintor 6.0 - Avaliação de Imóveis - segunda-feira,  14 de dezembro de 2026 - 09:05:03"));
}

TEST_F(StartupFormsTest, SairClosesTheEntryScreenAndEndsTheProgram)
{
    FormEntrada->show();
    FormPrincipal->showNonModal();
    drainEvents();
    click(FormPrincipal, QStringLiteral("RD2"));
    click(FormPrincipal, QStringLiteral("BbtnSairRural"));
    EXPECT_FALSE(FormPrincipal->isVisible());
    EXPECT_FALSE(FormEntrada->isVisible());
    // At least one quit request, since closing the entry screen asks for one too, as the midway
    // test shows.
    EXPECT_GE(host.quitRequests, 1);
}

} // namespace
