/*
 * Builds a method form's common frame from the MethodFrame kept in f_. The constructor sets up the
 * window and menu. The form then calls the build functions in its own tab order and
 * bindStoredWork() last. Buttons are created by role through lookOf(), which names the member each
 * is stored in. bindStoredWork() connects handlers only for the members that were filled.
 */
#include "common/MethodForm.h"

#include "common/UFuncao.h"
#include "platform/Animation.h"
#include "platform/CaptionClock.h"
#include "platform/Guard.h"
#include "platform/Icons.h"

#include <QAction>
#include <QFontMetrics>
#include <QFrame>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

using namespace platform;

namespace {

// A role's look: its icon function, its hint and the MethodForm member its button is stored in.
struct ToolLook {
    QIcon (*icon)();
    const char* hint;
    QToolButton* MethodForm::*member;
};

ToolLook lookOf(MethodTool role)
{
    switch (role) {
    case MethodTool::Novo: return {Icons::newFile, "Novo", &MethodForm::TbNovo};
    case MethodTool::Sair: return {Icons::exit, "Sair", &MethodForm::TbSair};
    case MethodTool::Abrir: return {Icons::open, "Abrir", &MethodForm::TbAbrir};
    case MethodTool::Gravar: return {Icons::save, "Gravar", &MethodForm::TbSalvar};
    case MethodTool::Imprimir: return {Icons::print, "Imprimir", &MethodForm::TbImprimir};
    case MethodTool::Calculadora: return {Icons::calculator, "Calculadora", &MethodForm::TbCalculadora};
    case MethodTool::Calendario: return {Icons::calendar, "Calendário", &MethodForm::TbCalendario};
    case MethodTool::ComoUtilizar: return {Icons::help, "Como Utilizar", &MethodForm::TbComoUtilizar};
    }
    // This is reached only for a value outside the enumerators, and it falls back to the help icon
    // with no hint.
    return {Icons::help, "", &MethodForm::TbComoUtilizar};
}

constexpr int TitleMargin = 8; // between a centred title and its band's edge

// The title's font, or a smaller one where the title is wider than room.
QFont fittedTitleFont(QFont font, const QString& title, int room)
{
    // The size shrinks a pixel at a time until the title fits or the size reaches 8. A font sized
    // in points has pixelSize -1 and comes back unchanged.
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(title) > room)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace

MethodFrame MethodFrame::window(const QString& formName, const QString& caption, const QString& clockTitle,
                                QSize outerSize, const QFont& font)
{
    MethodFrame f;
    f.formName = formName;
    f.caption = caption;
    f.clockTitle = clockTitle;
    f.outerSize = outerSize;
    f.font = font;
    return f;
}

std::vector<MethodFrame::Tool> MethodFrame::toolsNamed(const QStringList& names)
{
    std::vector<MethodTool> roles{MethodTool::Novo,        MethodTool::Sair,       MethodTool::Abrir,
                                  MethodTool::Gravar,      MethodTool::Calculadora, MethodTool::Calendario,
                                  MethodTool::ComoUtilizar};
    // Seven names give the tools without Imprimir. Eight names insert it fifth, after Gravar, so
    // the fifth name becomes the print button.
    if (names.size() == 8)
        roles.insert(roles.begin() + 4, MethodTool::Imprimir);
    Q_ASSERT(names.size() == static_cast<qsizetype>(roles.size()));
    std::vector<Tool> tools;
    for (std::size_t i = 0; i < roles.size(); ++i)
        tools.push_back({roles[i], names[static_cast<qsizetype>(i)]});
    return tools;
}

// The base takes frame.formName before frame is moved into f_, since bases are built before
// members.
MethodForm::MethodForm(MethodFrame frame) : Form(frame.formName), f_(std::move(frame))
{
    setCaption(f_.caption);
    setBorderIcons(BorderIcons::SystemMenu);
    setColor(Colors::skyBlue);
    setFont(f_.font);
    MenuItems = buildMainMenu(*this, f_.menu);
    setOuterSize(f_.outerSize.width(), f_.outerSize.height());
    centreOnScreen();
    setScrollable(f_.scrollStep);
    setWheelScroll(true);
    setPageKeyScroll(f_.pageKeys);
    setKeyPreview(f_.keyPreview);
}

QAction* MethodForm::menuAction(const QString& name) const
{
    for (QAction* a : MenuItems)
        if (a->objectName() == name)
            return a;
    return nullptr;
}

QToolBar* MethodForm::buildToolBar()
{
    // Width 0 means the outer width less 16 and the style's scroll bar extent. An 800-wide window
    // with an extent of 17 gets a 767-wide bar.
    const int width = f_.toolBarWidth > 0 ? f_.toolBarWidth
                                          : f_.outerSize.width() - 16 - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    ToolBar1 = toolBar(client(), QStringLiteral("ToolBar1"), {0, 0, width, 29},
                       f_.toolBarColour.isValid() ? f_.toolBarColour : Colors::face);
    bool first = true;
    for (const MethodFrame::Tool& t : f_.tools) {
        if (!first)
            ToolBar1->addSeparator();
        first = false;
        const ToolLook look = lookOf(t.role);
        // The button is stored through the role's member pointer, so Gravar lands in TbSalvar;
        // roles left out stay nullptr.
        this->*look.member = toolButton(ToolBar1, t.name, look.icon(), QString::fromUtf8(look.hint));
    }
    return ToolBar1;
}

QFrame* MethodForm::buildHeading()
{
    const MethodFrame::Heading& h = f_.heading;
    heading_ = panel(client(), h.name, h.rect, Colors::navy, Bevel::Raised);
    if (h.box) {
        heading_->setFrameShape(QFrame::Box);
        heading_->setLineWidth(1);
    } else if (h.lineWidth >= 0) {
        heading_->setLineWidth(h.lineWidth);
    }
    // The room for a centred title is the band's width less its frame and an 8-pixel margin on
    // each side: 600 wide with frame width 1 leaves 582.
    for (const MethodFrame::HeadingLine& line : h.lines) {
        // A centred title keeps clear of the band's edges.
        const QFont font = line.pos.x() < 0
                               ? fittedTitleFont(line.font, line.text,
                                                 h.rect.width() - 2 * (heading_->frameWidth() + TitleMargin))
                               : line.font;
        Label* l = label(heading_, line.name, {0, 0}, line.text, font, Colors::silver);
        // A negative coordinate centres the label on that axis: a 200-wide label in a 600-wide
        // band gets x 200.
        l->place({line.pos.x() < 0 ? (h.rect.width() - l->textSize().width()) / 2 : line.pos.x(),
                  line.pos.y() < 0 ? (h.rect.height() - l->textSize().height()) / 2 : line.pos.y()});
    }
    heading_->hide(); // slides into view when the form is activated
    return heading_;
}

std::vector<QWidget*> MethodForm::buildIdentification(bool last)
{
    const MethodFrame::IdentificationBlock& b = f_.identification;
    // The panel is made once, by whichever call comes first, so the later call for the last fields
    // adds to the same panel.
    if (!identificationPanel_) {
        identificationPanel_ = panel(client(), b.name, b.rect, b.colour, b.bevel);
        if (!b.titleName.isEmpty())
            label(identificationPanel_, b.titleName, b.titlePos, b.title, b.headingFont, Colors::navy);
    }
    std::vector<QWidget*> controls;
    for (const IdentificationField& f : b.fields) {
        if (f.last != last)
            continue;
        // headingFieldFont counts as set when any of its attributes was set; otherwise a heading
        // field uses the block's font.
        const QFont& font = f.heading && b.headingFieldFont.resolveMask() != 0 ? b.headingFieldFont : b.font;
        QWidget* control = Identification::build(identificationPanel_, f, font, b.headingFont);
        // Each control is registered by name for identificationControl(); a repeated name keeps
        // the later control.
        identification_.insert(f.name, control);
        controls.push_back(control);
    }
    return controls;
}

void MethodForm::slideHeadingIn()
{
    // After the first slide, later calls return at once unless everyActivation is set.
    if (headingShown_ && !f_.heading.everyActivation)
        return;
    headingShown_ = true;
    slideIn(heading_, SlideDirection::BottomToTop, 1000);
}

void MethodForm::bindStoredWork(StoredWorkController::Binding binding)
{
    Clock = new CaptionClock(this, f_.clockTitle);
    Timer1 = Clock->timer();
    // This must run after buildToolBar(). The controller receives TbSalvar, and the table below
    // skips any button still nullptr.
    stored_ = new StoredWorkController(*this, TbSalvar, std::move(binding));
    const struct {
        QToolButton* button;
        void (MethodForm::*handler)();
    } handlers[] = {{TbNovo, &MethodForm::TbNovoClick},           {TbSair, &MethodForm::TbSairClick},
                    {TbAbrir, &MethodForm::TbAbrirClick},         {TbImprimir, &MethodForm::TbImprimirClick},
                    {TbCalculadora, &MethodForm::TbCalculadoraClick}, {TbCalendario, &MethodForm::TbCalendarioClick},
                    {TbComoUtilizar, &MethodForm::TbComoUtilizarClick}};
    for (const auto& h : handlers)
        if (h.button)
            onClick(h.button, this, h.handler);
    // TbSalvarClick returns bool, so it cannot sit in the table of void handlers and is connected
    // on its own.
    if (TbSalvar)
        onClick(TbSalvar, this, &MethodForm::TbSalvarClick);
}

bool MethodForm::isModified() const
{
    // stored_ exists only once bindStoredWork() has run.
    return stored_->unsaved();
}

const QString& MethodForm::fileName() const
{
    return stored_->fileName();
}

void MethodForm::TbNovoClick()
{
    stored_->Novo();
}

void MethodForm::TbAbrirClick()
{
    stored_->Abrir();
}

bool MethodForm::TbSalvarClick()
{
    return stored_->Gravar();
}

void MethodForm::TbSairClick()
{
    close();
}

void MethodForm::TbCalculadoraClick()
{
    UFuncao::LaunchCalculator();
}

void MethodForm::TbCalendarioClick()
{
    // Without a calendar callback in the frame, the button does nothing; Como Utilizar below works
    // the same way.
    if (f_.calendar)
        f_.calendar();
}

void MethodForm::TbComoUtilizarClick()
{
    if (f_.howToUse)
        f_.howToUse();
}
