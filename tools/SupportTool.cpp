/*
 * Holds the frame that every support tool window shares. A table of ToolFrame rows, one per form
 * name, gives each window's caption, size, title band, tool-bar buttons, scrolling, guide and
 * activation rule. The SupportTool constructor builds the window from the row that toolFrame
 * finds. Novo, Abrir and Gravar reach the StoredWorkController that keepWork creates, and do
 * nothing until it exists. Show and resize events keep the tool bar and title band as wide as the
 * visible client, and FormActivate runs ToolActivate as the row's activation rule allows.
 */
#include "tools/SupportTool.h"

#include "common/UCalendario.h"
#include "common/UFuncao.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/Icons.h"

#include <QFrame>
#include <QShowEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

#include <stdexcept>

using namespace platform;

namespace {

// Most rows use this caption. FormEstatistica's row has the same text with a trailing blank and
// FormDesenho's a longer text, so those two are typed out in full.
const char* const Caption = "Quintor 6.0 - Avaliação de Imóveis";

using A = ToolAction;
using S = ToolScroll;

// The short hints.
ToolBarButton sair(const char* name, const char* hint = "Sair") { return {A::Sair, name, hint}; }
ToolBarButton calculadora(const char* name, const char* hint = "Calculadora") { return {A::Calculadora, name, hint}; }
ToolBarButton calendario(const char* name, const char* hint = "Calendário") { return {A::Calendario, name, hint}; }
ToolBarButton comoUtilizar(const char* name, const char* hint = "Como Utilizar") { return {A::ComoUtilizar, name, hint}; }
ToolBarButton novo(const char* name, const char* hint = "Novo") { return {A::Novo, name, hint}; }
ToolBarButton abrir(const char* name, const char* hint = "Abrir") { return {A::Abrir, name, hint}; }
ToolBarButton gravar(const char* name, const char* hint = "Gravar") { return {A::Gravar, name, hint}; }
// Only the FormHoras and FormPeticao1 rows use a print button.
ToolBarButton imprimir(const char* name, const char* hint = "Imprimir") { return {A::Imprimir, name, hint}; }

// Sair, Calculadora and Como Utilizar as most tools have them.
std::vector<ToolBarButton> threeButtons()
{
    // The object names ToolButton2, 4 and 6 fit most rows. Rows whose buttons carry other names
    // list their buttons in full.
    return {sair("ToolButton2"), calculadora("ToolButton4"), comoUtilizar("ToolButton6")};
}
// The same with the long hints.
std::vector<ToolBarButton> threeButtonsLongHints()
{
    // Como Utilizar keeps its short hint; only Sair and Calculadora get the long text.
    return {sair("ToolButton2", "Clique aqui para sair"),
            calculadora("ToolButton4", "Clique aqui para acionar a calculadora"), comoUtilizar("ToolButton6")};
}

constexpr int WindowLine = 8; // the scroll line of a form that scrolls by keys and wheel

} // namespace

const std::vector<ToolFrame>& toolFrames()
{
    // Built on the first call. A row's buttons appear on the tool bar in the order they are
    // listed. A row with a null panel name gets no title band, so its body starts right under the
    // tool bar. FormArea's row is the only one that passes a title colour.
    static const std::vector<ToolFrame> rows{
        {"FormDepreciacao", Caption, "Panel1", "Depreciação de Edificações/Benfeitorias", {786, 553}, true, false,
         "TB1",
         {sair("TbSair"), calculadora("TbCalculadora"), calendario("TbCalendario"), comoUtilizar("TbUtilizar")},
         HowTo::Depreciacao, S::None, 0, ToolActivation::OncePerOpening},
        {"FormFideal", Caption, nullptr, nullptr, {827, 552}, true, false, "ToolBar1",
         {sair("ToolButton3"), calculadora("ToolButton2"), comoUtilizar("ToolButton4")}, HowTo::Fideal, S::ScrollBar,
         30, ToolActivation::OncePerOpening},
        {"FormHidraulica", Caption, "Panel1", "HIDRÁULICA", {784, 635}, true, false, "ToolBar1",
         {novo("Tbn2"), sair("TBtn1"), abrir("Tbn3"), gravar("Tbn4"), calculadora("Tbn5"), comoUtilizar("ToolButton5")},
         HowTo::Hidraulica, S::KeysAndWheel, WindowLine, ToolActivation::OncePerOpening},
        {"FormConcreto", Caption, "Panel1", "Concreto Armado", {758, 572}, true, false, "ToolBar1", threeButtons(),
         HowTo::Concreto, S::KeysAndWheel, WindowLine, ToolActivation::OncePerOpening},
        {"FormTraco", Caption, "Panel1", "Cálculo de Traços de Concreto", {801, 581}, false, false, "ToolBar1",
         threeButtonsLongHints(), HowTo::Traco, S::None, 0, ToolActivation::OncePerOpening},
        {"FormFundacao", Caption, "Panel1", "Fundações - Dimensionamentos Geométricos", {792, 543}, true, true,
         "ToolBar1", threeButtons(), HowTo::Fundacao, S::None, 0, ToolActivation::OncePerOpening},
        {"FormMateriais", Caption, "Panel1", "Características Físicas dos Materiais", {499, 534}, false, false,
         "ToolBar1", threeButtons(), HowTo::Materiais, S::None, 0, ToolActivation::OncePerOpening},
        {"FormPiscina", Caption, "Panel1", "Reservatórios e Piscinas", {827, 542}, true, false, "ToolBar1",
         threeButtons(), HowTo::Area, S::None, 0, ToolActivation::OncePerOpening},
        {"FormVolume", Caption, "Panel1", "Volumes - Sólidos", {795, 534}, false, false, "ToolBar1", threeButtons(),
         HowTo::Volume, S::None, 0, ToolActivation::OncePerOpening},
        {"FormTrigonometria", Caption, "Panel1", "Funções Trigonométricas", {682, 480}, false, false, "ToolBar1",
         threeButtonsLongHints(), HowTo::Trigo, S::None, 0, ToolActivation::OncePerOpening},
        {"FormEstatistica", "Quintor 6.0 - Avaliação de Imóveis ", "Panel1", "Funções Estatísticas", {648, 600}, false,
         false, "ToolBar1",
         {novo("BtnLimpar"), sair("ToolButton2"), calculadora("ToolButton4"), calendario("ToolButton6"),
          comoUtilizar("ToolButton8")},
         HowTo::Estatistica, S::KeysAndWheel, WindowLine, ToolActivation::OncePerOpening},
        {"FormArea", Caption, "Panel1", "Áreas - Figuras Planas", {800, 560}, false, false, "TB1",
         threeButtonsLongHints(), HowTo::Area, S::None, 0, ToolActivation::OncePerOpening, Colors::white},
        {"FormDesenho", "Quintor 6.0 - Avaliação de Imóveis - Desenho Técnico", nullptr, nullptr, {754, 557}, false,
         false, "ToolBar1", threeButtons(), HowTo::Desenho, S::None, 0, ToolActivation::OncePerOpening},
        {"FormCaixa", Caption, "Panel2", "Livro Caixa", {798, 513}, true, false, "ToolBar1",
         {sair("ToolButton2", "Clique aqui para sair"), novo("ToolButton4", "Clique aqui para criar uma nova ficha"),
          abrir("ToolButton6", "Clique aqui para abrir um arquivo"), gravar("ToolButton8", "Clique aqui para salvar"),
          calculadora("ToolButton12", "Clique aqui para acionar a calculadora"),
          calendario("ToolButton14", "Clique aqui para acionar o calendário"), comoUtilizar("ToolButton11")},
         HowTo::Caixa, S::KeysAndWheel, WindowLine, ToolActivation::OncePerOpening},
        {"FormHoras", Caption, "Panel1", "CÁLCULO DE HORAS", {779, 635}, false, false, "ToolBar1",
         {novo("TBn1"), sair("Tbn4"), abrir("Tbn2"), gravar("Tbn3"), imprimir("TBn6"), calculadora("Tbn7"),
          calendario("ToolButton5"), comoUtilizar("ToolButton8")},
         HowTo::Horas, S::KeysAndWheel, 30, ToolActivation::EveryReturn},
        {"FormPeticao1", Caption, "Panel5A", "MODELOS DE PETIÇÕES JUDICIAIS", {857, 635}, true, false, "ToolBar1",
         {novo("TbNovo"), sair("TbSair"), abrir("TbAbrir"), gravar("TbSalvar"), imprimir("TbImprimir"),
          calculadora("TbCalculadora"), calendario("TbCalendario"), comoUtilizar("TbUtilizar")},
         HowTo::Peticao, S::WheelOnly, WindowLine, ToolActivation::OncePerOpening},
        {"FormFinanceiro", Caption, "Panel1", "Cálculos Financeiros", {800, 600}, false, false, "ToolBar1",
         {sair("ToolButton2"), calculadora("ToolButton4"), calendario("ToolButton6"), comoUtilizar("ToolButton8")},
         HowTo::Financeiro, S::WheelOnly, WindowLine, ToolActivation::EveryReturn},
        {"FormBDI", Caption, nullptr, nullptr, {790, 540}, true, false, "ToolBar1",
         {sair("ToolButton3"), calculadora("ToolButton2"), comoUtilizar("ToolButton4")}, HowTo::Bdi, S::None, 0,
         ToolActivation::EveryReturn},
        {"FormConversao", Caption, "Panel1", "Conversor de Unidades", {880, 600}, false, false, "ToolBar1",
         threeButtons(), HowTo::Conversor, S::None, 0, ToolActivation::OncePerOpening},
    };
    // A function-local static, so the reference returned here, and every row reference handed out
    // by toolFrame, stays valid for the rest of the program.
    return rows;
}

// Searches the rows in a line by exact name. A form without a row is treated as a programming
// error and throws, rather than getting a default frame.
const ToolFrame& toolFrame(const char* formName)
{
    for (const ToolFrame& row : toolFrames())
        if (qstrcmp(row.formName, formName) == 0)
            return row;
    throw std::logic_error(std::string("support tool without a frame row: ") + formName);
}

namespace {

// The empty icon at the end is reached only by a value outside the enum's eight actions.
QIcon iconOf(ToolAction action)
{
    switch (action) {
    case A::Sair: return Icons::exit();
    case A::Calculadora: return Icons::calculator();
    case A::Calendario: return Icons::calendar();
    case A::ComoUtilizar: return Icons::help();
    case A::Novo: return Icons::newFile();
    case A::Abrir: return Icons::open();
    case A::Gravar: return Icons::save();
    case A::Imprimir: return Icons::print();
    }
    return QIcon();
}

} // namespace

// Applies the row in order: caption, border icons (all boxes or the system menu only), colour and
// outer size, then centring, then the scrolling that the row's scroll kind asks for.
SupportTool::SupportTool(const ToolFrame& frame) : Form(QString::fromLatin1(frame.formName)), frame_(frame)
{
    setCaption(QString::fromUtf8(frame.caption));
    setBorderIcons(frame.allBoxes ? BorderIcons::Standard : BorderIcons::SystemMenu);
    setSizeable(true);
    setColor(Colors::face);
    setOuterSize(frame.outerSize.width(), frame.outerSize.height());
    // With one screen the desktop and the screen are one rectangle.
    centreOnScreen();
    // ScrollBar only makes the client scrollable. KeysAndWheel adds key preview, page-key
    // scrolling and the wheel, and WheelOnly adds just the wheel. scrollStep is 30 for some rows
    // and WindowLine for the others.
    switch (frame.scroll) {
    case S::None:
        break;
    case S::ScrollBar:
        setScrollable(frame.scrollStep);
        break;
    case S::KeysAndWheel:
        setScrollable(frame.scrollStep);
        setKeyPreview(true);
        setPageKeyScroll(true);
        setWheelScroll(true);
        break;
    case S::WheelOnly:
        setScrollable(frame.scrollStep);
        setWheelScroll(true);
        break;
    }

    // Taken once, after the scroll setup, so fitBandsToView can work out the visible client size
    // from size() alone.
    frameDelta_ = size() - client()->size();
    const int width = client()->width();
    toolBar_ = platform::toolBar(client(), QString::fromLatin1(frame.toolBarName), {0, 0, width, ToolBarHeight});
    for (const ToolBarButton& b : frame.buttons) {
        // buttons_ is still empty for the first button, so a separator goes only between buttons.
        if (!buttons_.empty())
            toolBar_->addSeparator();
        QToolButton* button = platform::toolButton(toolBar_, QString::fromLatin1(b.name), iconOf(b.action),
                                                   QString::fromUtf8(b.hint));
        buttons_.emplace_back(b.action, button);
        // The action is captured by value. Each click runs the matching handler inside guard.
        QObject::connect(button, &QToolButton::clicked, this, [this, action = b.action] {
            guard([&] {
                switch (action) {
                case A::Sair: Sair(); break;
                case A::Calculadora: Calculadora(); break;
                case A::Calendario: Calendario(); break;
                case A::ComoUtilizar: ComoUtilizar(); break;
                case A::Novo: Novo(); break;
                case A::Abrir: Abrir(); break;
                case A::Gravar: Gravar(); break;
                case A::Imprimir: Imprimir(); break;
                }
            });
        });
        // Save and print start disabled. Gravar's button is the one keepWork hands to the
        // StoredWorkController.
        if (b.action == A::Gravar || b.action == A::Imprimir)
            button->setEnabled(false);
    }

    // Only rows that name a title panel get the navy band under the tool bar. The title is centred
    // in it: a 400-pixel text in a width of 800 is placed at x 200.
    if (frame.titlePanel) {
        titlePanel_ = panel(client(), QString::fromLatin1(frame.titlePanel), {0, ToolBarHeight, width, TitleHeight},
                            Colors::navy, Bevel::Raised);
        Label* title = label(titlePanel_, titlePanel_->objectName() + QStringLiteral("Title"), {0, 0},
                             QString::fromUtf8(frame.title), Font::arial(24).bold(), frame.titleColour);
        title->place({(width - title->textSize().width()) / 2, (TitleHeight - title->textSize().height()) / 2});
    }
}

int SupportTool::bodyTop() const
{
    return ToolBarHeight + (titlePanel_ ? TitleHeight : 0);
}

// Returns the first button with the action, or nullptr. keepWork passes this nullptr on for rows
// that have no Gravar button.
QToolButton* SupportTool::toolButton(ToolAction action) const
{
    for (const auto& [a, button] : buttons_)
        if (a == action)
            return button;
    return nullptr;
}

// A tool calls this to give Novo, Abrir and Gravar any effect. The controller is told at once that
// the work starts afresh.
StoredWorkController& SupportTool::keepWork(StoredWorkController::Binding binding)
{
    storedWork_ = new StoredWorkController(*this, toolButton(A::Gravar), std::move(binding));
    storedWork_->startedAfresh();
    return *storedWork_;
}

void SupportTool::Novo()
{
    if (storedWork_)
        storedWork_->Novo();
}

void SupportTool::Abrir()
{
    if (storedWork_)
        storedWork_->Abrir();
}

void SupportTool::Gravar()
{
    if (storedWork_)
        storedWork_->Gravar();
}

void SupportTool::Sair()
{
    close();
}

void SupportTool::Calculadora()
{
    UFuncao::LaunchCalculator();
}

void SupportTool::Calendario()
{
    createShowFree<TFormCalendario>(FormCalendario);
}

void SupportTool::ComoUtilizar()
{
    HowToUseForm::open(frame_.guide);
}

void SupportTool::focusToolBar()
{
    toolBar_->setFocus(Qt::OtherFocusReason);
}

// A non-spontaneous show comes from the program rather than the window system. Clearing activated_
// here lets a OncePerOpening tool run ToolActivate again on its next activation.
void SupportTool::showEvent(QShowEvent* event)
{
    // A new showing is a new opening.
    if (!event->spontaneous()) {
        activated_ = false;
        fitBandsToView();
    }
    Form::showEvent(event);
}

void SupportTool::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    fitBandsToView();
}

// Fits the tool bar, and the title band, to the visible client width. When a scrollable client's
// children reach below the visible height, the width of the vertical scroll bar is taken off. For
// example, a visible width of 800 with a 17-pixel bar gives 783.
void SupportTool::fitBandsToView()
{
    if (!toolBar_)
        return;
    const QSize visible = size() - frameDelta_;
    const bool tall = isScrollable() && client()->childrenRect().bottom() + 1 > visible.height();
    const int width = visible.width() - (tall ? scrollArea()->verticalScrollBar()->sizeHint().width() : 0);
    // Returns on a width that is not positive, or one the tool bar already has. This also keeps
    // every resize from recomputing the scroll range.
    if (width <= 0 || toolBar_->width() == width)
        return;
    // The band is resized only while it still matches the tool bar's width. Its direct children
    // are re-centred across the new width and keep their y.
    if (titlePanel_ && titlePanel_->width() == toolBar_->width()) {
        titlePanel_->resize(width, titlePanel_->height());
        for (QWidget* child : titlePanel_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (auto* title = qobject_cast<Label*>(child))
                title->place({(width - title->textSize().width()) / 2, title->placed().y()});
            else
                child->move((width - child->width()) / 2, child->y());
        }
    }
    toolBar_->resize(width, toolBar_->height());
    updateScrollRange();
}

// A hidden window is left as it is; the non-spontaneous show that displays it fits the bands then.
void SupportTool::clientFitted()
{
    if (isVisible())
        fitBandsToView();
}

// A OncePerOpening row runs ToolActivate only on the first activation after each programmatic
// show. An EveryReturn row runs it on every activation.
void SupportTool::FormActivate()
{
    if (activated_ && frame_.activation == ToolActivation::OncePerOpening)
        return;
    activated_ = true;
    ToolActivate();
}
