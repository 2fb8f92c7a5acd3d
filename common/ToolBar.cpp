/*
 * Builds tool bars whose buttons take their icon and hint from their role, and wires the roles
 * every window shares. lookOf maps each role to an icon maker and a UTF-8 hint. The constructor
 * makes the buttons in layout order and keeps each one with its role, and the lookups, keepButtons
 * and onClick search that list.
 */
#include "common/ToolBar.h"

#include "common/StoredWorkController.h"
#include "common/UCalendario.h"
#include "common/UFuncao.h"
#include "platform/Form.h"
#include "platform/Guard.h"
#include "platform/Icons.h"

#include <QToolBar>
#include <QToolButton>

using namespace platform;

namespace {

struct RoleLook {
    QIcon (*icon)();
    const char* hint; // UTF-8
};

RoleLook lookOf(ToolRole role)
{
    switch (role) {
    case ToolRole::Novo: return {Icons::newFile, "Novo"};
    case ToolRole::Sair: return {Icons::exit, "Sair"};
    case ToolRole::Abrir: return {Icons::open, "Abrir"};
    case ToolRole::Gravar: return {Icons::save, "Gravar"};
    case ToolRole::Imprimir: return {Icons::print, "Imprimir"};
    case ToolRole::Calculadora: return {Icons::calculator, "Calculadora"};
    case ToolRole::Calendario: return {Icons::calendar, "Calendário"};
    case ToolRole::ComoUtilizar: return {Icons::help, "Como Utilizar"};
    }
    // Every role has its case; only a value outside the enumeration could reach here.
    Q_UNREACHABLE();
}

} // namespace

QString toolHint(ToolRole role)
{
    return QString::fromUtf8(lookOf(role).hint);
}

std::vector<ToolBarButton> workTools(const QStringList& names)
{
    std::vector<ToolRole> roles{ToolRole::Novo,   ToolRole::Sair,        ToolRole::Abrir,
                                ToolRole::Gravar, ToolRole::Calculadora, ToolRole::Calendario,
                                ToolRole::ComoUtilizar};
    // Eight names put Imprimir after Gravar, at index 4; seven names give the bar without it.
    if (names.size() == 8)
        roles.insert(roles.begin() + 4, ToolRole::Imprimir);
    Q_ASSERT(names.size() == static_cast<qsizetype>(roles.size()));
    std::vector<ToolBarButton> tools;
    for (std::size_t i = 0; i < roles.size(); ++i)
        tools.push_back({roles[i], names[static_cast<qsizetype>(i)]});
    return tools;
}

ToolBar::ToolBar(QWidget* parent, const ToolBarLayout& layout)
    : bar_(toolBar(parent, layout.name, layout.rect, layout.colour))
{
    for (const ToolBarButton& b : layout.buttons) {
        // A separator goes before every button but the first, since buttons_ is still empty then.
        if (layout.separators && !buttons_.empty())
            bar_->addSeparator();
        const QString hint = b.hint.isEmpty() ? toolHint(b.role) : b.hint;
        buttons_.emplace_back(b.role, toolButton(bar_, b.name, lookOf(b.role).icon(), hint));
    }
}

QToolButton* ToolBar::button(ToolRole role) const
{
    for (const auto& [r, b] : buttons_)
        if (r == role)
            return b;
    return nullptr;
}

QToolButton* ToolBar::button(const QString& name) const
{
    for (const auto& [r, b] : buttons_)
        if (b->objectName() == name)
            return b;
    return nullptr;
}

void ToolBar::keepButtons(std::initializer_list<QToolButton**> members) const
{
    Q_ASSERT(members.size() == buttons_.size());
    std::size_t i = 0;
    for (QToolButton** member : members)
        *member = i < buttons_.size() ? buttons_[i++].second : nullptr;
}

void ToolBar::onClick(ToolRole role, std::function<void()> handler) const
{
    // A role the bar lacks is skipped without notice, so a window may bind roles its bar does not
    // have.
    if (QToolButton* b = button(role))
        onSignal(b, &QToolButton::clicked, b, std::move(handler));
}

void ToolBar::bindCommon(platform::Form& window, std::optional<HowTo> guide) const
{
    // A bar with a Como Utilizar button needs a guide, or that button would do nothing.
    Q_ASSERT(guide || !button(ToolRole::ComoUtilizar));
    onClick(ToolRole::Sair, [&window] { window.close(); });
    onClick(ToolRole::Calculadora, UFuncao::LaunchCalculator);
    onClick(ToolRole::Calendario, [] { createShowFree(FormCalendario); });
    if (guide)
        onClick(ToolRole::ComoUtilizar, [guide = *guide] { HowToUseForm::open(guide); });
}

void ToolBar::bindStoredWork(StoredWorkController& stored) const
{
    // The buttons ignore the returned flags; only callers that go on afterwards need them.
    onClick(ToolRole::Novo, [&stored] { stored.Novo(); });
    onClick(ToolRole::Abrir, [&stored] { stored.Abrir(); });
    onClick(ToolRole::Gravar, [&stored] { stored.Gravar(); });
}
