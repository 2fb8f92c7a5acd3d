// A form's main menu as data: items that open a form, and menus of such items. A form builds
// its menu bar from a list of entries, so twins of one form differ only in their lists.
#pragma once
#include <QString>

#include <functional>
#include <vector>

class QAction;
namespace platform {
class Form;
}

// A main-menu entry: an item that opens a form, or a menu of such items.
struct MenuEntry {
    QString name;
    QString caption;
    std::function<void()> open;   // empty: the item is shown disabled
    std::vector<MenuEntry> items; // a menu when not empty
};

// Builds form's menu bar from entries (each item's action run through platform::guard) and
// returns every item, menus' items included, in order.
std::vector<QAction*> buildMainMenu(platform::Form& form, const std::vector<MenuEntry>& entries);
