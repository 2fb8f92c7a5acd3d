#include "app/UEntrada.h"

#include "app/UnitPrincipal.h"
#include "platform/Controls.h"
#include "platform/Gauge.h"
#include "platform/Guard.h"
#include "platform/Host.h"

#include <QFrame>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

using namespace platform;

TFormEntrada* FormEntrada = nullptr;

TFormEntrada::TFormEntrada() : Form(QStringLiteral("FormEntrada"))
{
    setCaption(QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
    setClientSize(715, 521);
    setColor(Colors::navy);
    setBorderIcons(BorderIcons::SystemMenu);
    centreOnScreen();

    QWidget* c = client();
    Panel2 = panel(c, QStringLiteral("Panel2"), {13, 7, 689, 498}, Colors::navy);
    Label2 = label(Panel2, QStringLiteral("Label2"), {119, 157}, QStringLiteral("Quintor 6.0"),
                   Font::timesNewRoman(96), Colors::silver);
    Label3 = label(Panel2, QStringLiteral("Label3"), {263, 277}, QStringLiteral("Avaliação de Imóveis"),
                   Font::timesNewRoman(37), Colors::silver);
    Gauge1 = gauge(Panel2, QStringLiteral("Gauge1"), {234, 376, 223, 41}, Font::arial(21).bold(), Colors::white,
                   Colors::navy);
    Gauge1->hide();
    ProgressBar1 = progressBar(Panel2, QStringLiteral("ProgressBar1"), {17, 429, 656, 19});
    ProgressBar1->setCursor(Qt::WaitCursor);
    ProgressBar1->hide();
    // Until step 100 the message line is shown without text.
    Label1 = label(Panel2, QStringLiteral("Label1"), {17, 451}, QString(), Font::arial(13).bold(), Colors::white,
                   Colors::navy);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->hide();
    Button1 = button(Panel2, QStringLiteral("Button1"), {288, 453, 123, 38}, QStringLiteral("Avançar"),
                     Font::arial(24).bold());

    stepTimer_ = new QTimer(this);
    stepTimer_->setInterval(0);
    onTimer(stepTimer_, this, &TFormEntrada::LoadingStep);
    onClick(Button1, this, &TFormEntrada::Button1Click);
}

void TFormEntrada::Button1Click()
{
    // A press while the sequence runs changes nothing: the running sequence goes on.
    if (isLoading())
        return;
    ProgressBar1->show();
    Gauge1->show();
    Label1->show();
    ProgressBar1->setMaximum(LastStep);
    Gauge1->setMaximum(LastStep);
    nextStep_ = 0;
    // One step per turn of the message loop, so the screen repaints and input is handled
    // between steps, without a loop of our own running against the window.
    stepTimer_->start();
}

void TFormEntrada::LoadingStep()
{
    const int i = nextStep_;
    if (i == 100)
        Label1->setText(QStringLiteral("Aguarde! Carregando o programa."));
    // The display runs five steps ahead of the count and stops at its maximum.
    const int shown = std::min(i + 5, LastStep);
    ProgressBar1->setValue(shown);
    Gauge1->setValue(shown);
    if (i < LastStep) {
        ++nextStep_;
        return;
    }
    stepTimer_->stop();
    nextStep_ = -1;
    Label1->hide();
    Gauge1->hide();
    Gauge1->setValue(0);
    FormPrincipal->showNonModal();
}

void TFormEntrada::FormClose()
{
    // The entry screen is the program's main form: closing it ends the program, also in the
    // middle of the loading sequence.
    stepTimer_->stop();
    nextStep_ = -1;
    host().quitApplication();
}
