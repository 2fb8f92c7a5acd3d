/*
 * Builds the shared page window from a PageFrameLayout: each setting applies only where the layout
 * gives it, and then the tool bar goes along the client's top. One lambda builds the menu, either
 * before the size is set or after it, and that choice decides whether the outer size includes the
 * bar. SupportCalculatorFrame replaces the layout's menu with two fixed items before handing it to
 * PageFrame, then reads them back from MenuItems.
 */
#include "common/PageFrame.h"

#include "common/SupportMenuActions.h"
#include "platform/Controls.h"
#include "platform/Guard.h"

#include <QAction>
#include <QMenuBar>
#include <QStyle>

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
                onSignal(action, &QAction::triggered, this, item.open);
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
    // Centring waits until size and scrolling are set, so the window is centred at its final size.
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

    // Without a set width, the bar spans the outer width less 16 and the scroll bar's extent: 800
    // wide with a 17-pixel extent gives 767.
    const int width = layout.toolBarWidth > 0 ? layout.toolBarWidth
                                              : layout.outerSize.width() - 16 - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    tools_ = ToolBar(client(), {QStringLiteral("ToolBar1"), {0, 0, width, layout.toolBarHeight},
                                layout.toolBarColour.isValid() ? layout.toolBarColour : Colors::face, layout.tools,
                                layout.toolSeparators});
    ToolBar1 = tools_.bar();
    tools_.bindCommon(*this);
    // The Imprimir tool calls the virtual printReport, which does nothing unless the page
    // overrides it.
    tools_.onClick(ToolRole::Imprimir, [this] { printReport(); });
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

// The base constructor has already pushed the two support items, so MenuItems[0] and MenuItems[1]
// exist when these members are set.
SupportCalculatorFrame::SupportCalculatorFrame(const QString& formName, PageFrameLayout layout)
    : PageFrame(formName, withSupportMenu(std::move(layout))), MduloSuporte1(MenuItems[0]), Bibliografia1(MenuItems[1])
{
}
