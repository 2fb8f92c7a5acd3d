/*
 * Builds a menu bar from MenuEntry data and collects each item's action in order, bar items and
 * menu items alike. Menus themselves are not collected.
 */
#include "common/MainMenu.h"

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Guard.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

std::vector<QAction*> buildMainMenu(platform::Form& form, const std::vector<MenuEntry>& entries)
{
    std::vector<QAction*> actions;
    QMenuBar* bar = form.mainMenu();
    const auto connectItem = [&](QAction* action, const MenuEntry& e) {
        actions.push_back(action);
        if (e.open)
            platform::onSignal(action, &QAction::triggered, &form, e.open);
        else
            action->setEnabled(false); // nothing to open: shown, but not offered
    };
    for (const MenuEntry& entry : entries) {
        // An entry with no items becomes an item on the bar itself. A menu's entries are taken as
        // items only, so their own items are never read.
        if (entry.items.empty()) {
            connectItem(platform::menuItem(bar, entry.name, entry.caption), entry);
            continue;
        }
        QMenu* m = platform::menu(bar, entry.name, entry.caption);
        for (const MenuEntry& item : entry.items)
            connectItem(platform::menuItem(m, item.name, item.caption), item);
    }
    return actions;
}
