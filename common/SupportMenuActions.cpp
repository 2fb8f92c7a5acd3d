/*
 * Keeps the support menu in a guarded pointer that turns null once the menu is freed, and shows it
 * modally on request; the bibliography is made afresh each time.
 */
#include "common/SupportMenuActions.h"

#include "common/UBibilog.h"

#include "platform/Form.h"

#include <QPointer>

namespace SupportMenuActions {

namespace {

QPointer<platform::Form>& supportMenu()
{
    static QPointer<platform::Form> menu;
    return menu;
}

} // namespace

void SetSupportModuleMenu(platform::Form* menu)
{
    supportMenu() = menu;
}

void ShowSupportModuleMenu()
{
    if (platform::Form* menu = supportMenu())
        menu->showModal();
}

void ShowSupportModuleMenuUnlessShown()
{
    platform::Form* menu = supportMenu();
    if (menu && !menu->isVisible())
        menu->showModal();
}

void ShowBibliography()
{
    platform::createShowFree<TFormBibilog>();
}

} // namespace SupportMenuActions
