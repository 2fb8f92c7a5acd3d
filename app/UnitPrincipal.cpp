/*
 * Builds the main window. A top bar of two radio buttons chooses urban or rural, and each choice
 * slides in its own bar of module buttons; the two bars share one place, so only one is shown at a
 * time. Each module button shows a start-up module menu modally, and the two Involutivo buttons
 * share one menu, whose heading they rewrite first. At activation the framed backdrop opens out
 * while Timer2 types the title into its label one character per tick, and every FormActivate
 * restarts that typing. Closing the window also closes the entry screen and ends the program.
 */
#include "app/UnitPrincipal.h"

#include "app/UEntrada.h"
#include "app/UnitPrincipalBF.h"
#include "app/UnitPrincipalBFR.h"
#include "app/UnitPrincipalCP.h"
#include "app/UnitPrincipalCPR.h"
#include "app/UnitPrincipalIV.h"
#include "app/UnitPrincipalRD.h"
#include "app/UnitPrincipalSP.h"
#include "common/UPut.h"
#include "common/UVersao.h"
#include "platform/Animation.h"
#include "platform/CaptionClock.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/Host.h"
#include "platform/Icons.h"

#include <QFrame>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace platform;

TFormPrincipal* FormPrincipal = nullptr;

namespace {

// Fills the backdrop behind and around its picture; this fill is all that shows if the picture
// fails to load.
const QColor BackdropColor(0, 64, 128);

// One button of a module bar; moduleButton fixes the top at 8 and the height at 25, so only the
// left edge and the width vary.
struct ModuleButton {
    const char* name;
    int left;
    int width;
    const char* caption;
    QColor color;
    Glyph glyph;
    const char* hint;
};

QPushButton* moduleButton(QWidget* bar, const ModuleButton& b)
{
    QPushButton* button = bitButton(bar, QString::fromLatin1(b.name), {b.left, 8, b.width, 25},
                                    QString::fromUtf8(b.caption), Font::arial(12).bold(), b.color, b.glyph);
    // A null hint leaves the button without a tooltip, as with BBtnInvolutivoRural.
    if (b.hint)
        setHint(button, QString::fromUtf8(b.hint));
    return button;
}

} // namespace

// Loaded from the Qt resource path; a failed load leaves a null pixmap, which paintEvent skips.
Backdrop::Backdrop(QWidget* parent) : QWidget(parent), picture_(QStringLiteral(":/pictures/backdrop.jpg")) {}

void Backdrop::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), BackdropColor);
    // A single border, then the picture inside the chart's margins.
    p.setPen(Colors::black);
    // Shrunk by one pixel on the right and bottom, because a 1-pixel outline of rect() itself
    // would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // Example: the 570 x 315 chart gives an inner rectangle at (2, 1) of 566 x 313, inside the
    // border.
    const QRect inner = rect().adjusted(2, 1, -2, -1);
    if (!picture_.isNull())
        p.drawPixmap(inner, picture_);
}

TFormPrincipal::TFormPrincipal() : Form(QStringLiteral("FormPrincipal"))
{
    setCaption(QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
    setBorderIcons(BorderIcons::SystemMenuMinimize);
    setColor(Colors::navy);

    QMenuBar* bar = mainMenu();
    QMenu* procedimentos = menu(bar, QStringLiteral("Procedimentos1"), QStringLiteral("Procedimentos"));
    MenuSair = menuItem(procedimentos, QStringLiteral("Sair1"), QStringLiteral("Sair"));
    MenuVersao = menuItem(bar, QStringLiteral("MenuVersao"), QStringLiteral("Versão"));
    ParmetrosdeUtilizao1 =
        menuItem(bar, QStringLiteral("ParmetrosdeUtilizao1"), QStringLiteral("Parâmetros de Utilização"));
    setClientSize(801, 577);
    centreOnScreen();

    QWidget* c = client();
    // The x of -2 and the width of 805 carry the bar 2 pixels past both sides of the 801-wide
    // client, so its side edges don't show.
    Panel4 = panel(c, QStringLiteral("Panel4"), {-2, 2, 805, 36}, Colors::face);
    Panel4->setFont(Font::msSansSerif(19).bold());
    Panel4->hide(); // slides into view at the first showing
    RD1 = radio(Panel4, QStringLiteral("RD1"), {51, 4, 306, 25}, QStringLiteral("Avaliação de Imóveis Urbanos"),
                Font::arial(19).bold());
    RD2 = radio(Panel4, QStringLiteral("RD2"), {427, 4, 282, 25}, QStringLiteral("Avaliação de Imóveis Rurais"),
                Font::arial(19).bold());

    // Panel2 (urban) and Panel3 (rural) occupy the same place under the choice bar; RD1Click and
    // RD2Click keep only one of them visible.
    Panel2 = panel(c, QStringLiteral("Panel2"), {-2, 40, 805, 40}, Colors::face);
    Panel2->hide();
    const char* const moduleHint = "Clique aqui para acessar o Módulo Comparativo";
    const char* const exitHint = "Clique aqui para encerrar o programa";
    BBtnComparativo = moduleButton(
        Panel2, {"BBtnComparativo", 8, 149, "Módulo Comparativo", Colors::navy, Glyph::None, moduleHint});
    // Created with Glyph::None and then given the comparison icon by hand; the other module
    // buttons use their glyph directly.
    BBtnComparativo->setIcon(Icons::comparison());
    BBtnBenfeitorias = moduleButton(Panel2, {"BBtnBenfeitorias", 161, 143, "Módulo Benfeitoria", Colors::purple,
                                             Glyph::Ok, "Clique aqui para acessar o Módulo Benfeitorias"});
    BBtnInvolutivo = moduleButton(Panel2, {"BBtnInvolutivo", 308, 133, "Módulo Involutivo", Colors::black,
                                           Glyph::Ok, "Clique aqui para acessar o Módulo Involutivo"});
    BbtnRenda = moduleButton(Panel2, {"BbtnRenda", 444, 119, "Módulo Renda", Colors::green, Glyph::Ok,
                                      "Clique aqui para acessar o Módulo Renda"});
    BBtnSuporte = moduleButton(Panel2, {"BBtnSuporte", 567, 124, "Módulo Suporte", Colors::maroon, Glyph::Ok,
                                        "Clique aqui para acessar o Módulo Suporte"});
    BBtnSair = moduleButton(Panel2, {"BBtnSair", 696, 102, "Sair", Colors::red, Glyph::Close, exitHint});

    Panel3 = panel(c, QStringLiteral("Panel3"), {-2, 40, 805, 41}, Colors::face);
    Panel3->hide();
    BbtnCpRural =
        moduleButton(Panel3, {"BbtnCpRural", 8, 185, "Módulo Comparativo", Colors::navy, Glyph::None, moduleHint});
    BbtnCpRural->setIcon(Icons::comparison());
    BbtnBenfRural = moduleButton(Panel3, {"BbtnBenfRural", 197, 225, "Módulo Benfeitoria / Edificação",
                                          Colors::purple, Glyph::Ok, "Clique aqui para acessar o Módulo Benfeitorias"});
    BBtnInvolutivoRural = moduleButton(
        Panel3, {"BBtnInvolutivoRural", 426, 134, "Módulo Involutivo", Colors::black, Glyph::Ok, nullptr});
    BbtnSupRural = moduleButton(Panel3, {"BbtnSupRural", 565, 123, "Módulo Suporte", Colors::maroon, Glyph::Ok,
                                         "Clique aqui para acessar o Módulo Suporte"});
    BbtnSairRural = moduleButton(Panel3, {"BbtnSairRural", 693, 105, "Sair", Colors::red, Glyph::Close, exitHint});

    Panel1 = panel(c, QStringLiteral("Panel1"), {19, 80, 764, 481}, Colors::navy);
    Chart1 = new Backdrop(Panel1);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setGeometry(97, 40, 570, 315);
    Chart1->hide();
    // The ticker label is a child of the backdrop and starts empty; Timer2Timer fills it.
    Label1 = label(Chart1, QStringLiteral("Label1"), {19, 9}, QString(), Font::timesNewRoman(29).bold(),
                   Colors::face, Colors::skyBlue);

    Clock = new CaptionClock(this, QStringLiteral("Quintor 6.0 - Avaliação de Imóveis - "));
    Timer1 = Clock->timer();
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // Every 10 ms one more character of the title appears; the timer runs from construction on,
    // also while the window is hidden.
    Timer2->setInterval(10);
    onTimer(Timer2, this, &TFormPrincipal::Timer2Timer);
    Timer2->start();

    onSelected(RD1, this, &TFormPrincipal::RD1Click);
    onSelected(RD2, this, &TFormPrincipal::RD2Click);
    onClick(BBtnSair, this, &TFormPrincipal::BBtnSairClick);
    onClick(BbtnSairRural, this, &TFormPrincipal::BBtnSairClick);
    // Both exit buttons and the Sair menu item end in close().
    onTriggered(MenuSair, this, &TFormPrincipal::BBtnSairClick);
    onClick(BBtnComparativo, this, &TFormPrincipal::BBtnComparativoClick);
    onClick(BBtnBenfeitorias, this, &TFormPrincipal::BBtnBenfeitoriasClick);
    onClick(BBtnInvolutivo, this, &TFormPrincipal::BBtnInvolutivoClick);
    onClick(BbtnRenda, this, &TFormPrincipal::BbtnRendaClick);
    onClick(BBtnSuporte, this, &TFormPrincipal::BBtnSuporteClick);
    onClick(BbtnCpRural, this, &TFormPrincipal::BbtnCpRuralClick);
    onClick(BbtnBenfRural, this, &TFormPrincipal::BbtnBenfRuralClick);
    onClick(BBtnInvolutivoRural, this, &TFormPrincipal::BBtnInvolutivoRuralClick);
    // The rural support button opens the same support menu as the urban one.
    onClick(BbtnSupRural, this, &TFormPrincipal::BBtnSuporteClick);
    onTriggered(MenuVersao, this, &TFormPrincipal::MenuVersaoClick);
    onTriggered(ParmetrosdeUtilizao1, this, &TFormPrincipal::ParmetrosdeUtilizao1Click);
}

void TFormPrincipal::FormActivate()
{
    // The top bar slides in only once; later activations skip this.
    if (firstActivation_) {
        firstActivation_ = false;
        slideIn(Panel4, SlideDirection::TopToBottom, 1000);
    }
    // Only a hidden backdrop opens out, so this is seen at the first activation only.
    openFromCentre(Chart1, 700);
    Chart1->show();
    // Each activation restarts the ticker from an empty label, so the title is typed out again.
    tickerText_ = QStringLiteral("Quintor - Versão 6.0 - Avaliação de Imóveis");
    tickerCount_ = 0;
    setColors(Label1, QColor(), Colors::face);
    Label1->setText(QString());
}

void TFormPrincipal::Timer2Timer()
{
    // left() with a count past the end of the text returns the whole text.
    const QString shown = tickerText_.left(tickerCount_);
    // Set only on a change, so the label is not reset on every tick once the title is complete.
    if (Label1->text() != shown)
        Label1->setText(shown);
    // The count stops one past the text size: for a 5-character title it runs from 0 to 6 and then
    // stays, showing everything from "" to the whole title.
    if (tickerCount_ <= tickerText_.size())
        ++tickerCount_;
}

void TFormPrincipal::RD1Click()
{
    Panel3->hide();
    // Puts the panel back at its resting y of 40 before each slide.
    Panel2->move(Panel2->x(), 40);
    slideIn(Panel2, SlideDirection::BottomToTop, 1000);
    Panel2->show();
    // The focus goes to the exit button of the bar just shown.
    BBtnSair->setFocus(Qt::OtherFocusReason);
}

void TFormPrincipal::RD2Click()
{
    Panel2->hide();
    Panel3->move(Panel3->x(), 40);
    slideIn(Panel3, SlideDirection::BottomToTop, 1000);
    Panel3->show();
    BbtnSairRural->setFocus(Qt::OtherFocusReason);
}

void TFormPrincipal::BBtnSairClick()
{
    close();
}

// The module menus are start-up forms: showModal brings one that is already open forward and
// never opens it a second time.
void TFormPrincipal::BBtnComparativoClick()
{
    FormPrincipalCP->showModal();
}

void TFormPrincipal::BBtnBenfeitoriasClick()
{
    FormPrincipalBF->showModal();
}

void TFormPrincipal::BBtnInvolutivoClick()
{
    // The urban and rural Involutivo buttons share FormPrincipalIV, so the heading must be set
    // before every showing, since the other button rewrites it.
    FormPrincipalIV->Label2->setText(QStringLiteral(" Módulo Involutivo - Urbano"));
    FormPrincipalIV->showModal();
}

void TFormPrincipal::BbtnRendaClick()
{
    FormPrincipalRD->showModal();
}

void TFormPrincipal::BBtnSuporteClick()
{
    FormPrincipalSP->showModal();
}

void TFormPrincipal::BbtnCpRuralClick()
{
    FormPrincipalCPR->showModal();
}

void TFormPrincipal::BbtnBenfRuralClick()
{
    FormPrincipalBFR->showModal();
}

void TFormPrincipal::BBtnInvolutivoRuralClick()
{
    FormPrincipalIV->Label2->setText(QStringLiteral(" Módulo Involutivo - Rural"));
    FormPrincipalIV->showModal();
}

void TFormPrincipal::MenuVersaoClick()
{
    // The version and parameter forms are not start-up forms: each is created, shown and freed on
    // every click.
    createShowFree(FormVersao);
}

void TFormPrincipal::ParmetrosdeUtilizao1Click()
{
    createShowFree(FormPut);
}

void TFormPrincipal::FormClose()
{
    // Checked for null because DestroyStartupForms frees the start-up forms and clears their
    // pointers.
    if (FormEntrada)
        FormEntrada->close();
    host().quitApplication();
}
