#include "common/PageFrame.h"

#include "common/SupportMenuActions.h"
#include "common/UFuncao.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/Icons.h"

#include <QAction>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

using namespace platform;

PageFrame::PageFrame(const QString& formName, const PageFrameLayout& layout) : Form(formName)
{
    setCaption(layout.caption);
    setBorderIcons(BorderIcons::SystemMenu);
    if (layout.colour.isValid())
        setColor(layout.colour);
    if (layout.font.resolveMask() != 0)
        setFont(layout.font);
    const auto buildMenu = [&] {
        for (const PageFrameLayout::MenuItem& item : layout.menu) {
            QAction* action = menuItem(mainMenu(), item.name, item.caption);
            if (item.open)
                QObject::connect(action, &QAction::triggered, this, [open = item.open] { guard(open); });
            MenuItems.push_back(action);
        }
    };
    if (!layout.menuAfterSize)
        buildMenu();
    if (!layout.outerSize.isEmpty())
        setOuterSize(layout.outerSize.width(), layout.outerSize.height());
    if (layout.scrollStep > 0)
        setScrollable(layout.scrollStep);
    setWheelScroll(true);
    if (layout.pageKeys != PageFrameLayout::PageKeys::None)
        setPageKeyScroll(true, layout.pageKeys == PageFrameLayout::PageKeys::FormOnly ? PageKeys::FormOnly
                                                                                        : PageKeys::FromAnyControl);
    if (!layout.outerSize.isEmpty())
        centreOnScreen();
    if (layout.menuAfterSize) {
        buildMenu();
        // The window keeps its size: the client, pushed down by the bar, loses as much at its
        // bottom.
        if (!layout.outerSize.isEmpty())
            setOuterSize(layout.outerSize.width(), layout.outerSize.height());
    }
    if (layout.clientText.isValid())
        setColors(client(), Colors::face, layout.clientText);

    const int width = layout.toolBarWidth > 0 ? layout.toolBarWidth
                                              : layout.outerSize.width() - 16 - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    ToolBar1 = toolBar(client(), QStringLiteral("ToolBar1"), {0, 0, width, layout.toolBarHeight},
                       layout.toolBarColour.isValid() ? layout.toolBarColour : Colors::face);
    for (const PageFrameLayout::Tool& t : layout.tools) {
        if (layout.toolSeparators && !tools_.empty())
            ToolBar1->addSeparator();
        const bool calculator = t.kind == PageTool::Calculator;
        QToolButton* b = toolButton(ToolBar1, t.name, calculator ? Icons::calculator() : Icons::print(),
                                    calculator ? QStringLiteral("Calculadora") : QStringLiteral("Imprimir"));
        if (calculator)
            QObject::connect(b, &QToolButton::clicked, this, [] { guard(UFuncao::LaunchCalculator); });
        else
            QObject::connect(b, &QToolButton::clicked, this, [this] { guard([this] { printReport(); }); });
        tools_.push_back(b);
    }
}

QToolButton* PageFrame::tool(const QString& name) const
{
    for (QToolButton* b : tools_)
        if (b->objectName() == name)
            return b;
    return nullptr;
}

namespace {

PageFrameLayout withSupportMenu(PageFrameLayout layout)
{
    layout.menu = {{QStringLiteral("MduloSuporte1"), QStringLiteral("Módulo Suporte"),
                    SupportMenuActions::ShowSupportModuleMenu},
                   {QStringLiteral("Bibliografia1"), QStringLiteral("Bibliografia"), SupportMenuActions::ShowBibliography}};
    layout.menuAfterSize = false;
    return layout;
}

} // namespace

SupportCalculatorFrame::SupportCalculatorFrame(const QString& formName, PageFrameLayout layout)
    : PageFrame(formName, withSupportMenu(std::move(layout))), MduloSuporte1(MenuItems[0]), Bibliografia1(MenuItems[1])
{
}
