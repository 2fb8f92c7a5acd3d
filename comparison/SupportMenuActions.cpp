#include "comparison/SupportMenuActions.h"

// The support menu and the bibliography are forms of the program's shell; these two functions
// are the only place the comparison's support forms reach them.
#if __has_include("app/UnitPrincipalSP.h")
#include "app/UnitPrincipalSP.h"
#define QUINTOR_HAS_SUPPORT_MENU 1
#endif
#if __has_include("common/UBibilog.h")
#include "common/UBibilog.h"
#define QUINTOR_HAS_BIBLIOGRAPHY 1
#endif

#include "platform/Form.h"

namespace SupportMenuActions {

void ShowSupportModuleMenu()
{
#ifdef QUINTOR_HAS_SUPPORT_MENU
    if (FormPrincipalSP)
        FormPrincipalSP->showModal();
#endif
}

void ShowBibliography()
{
#ifdef QUINTOR_HAS_BIBLIOGRAPHY
    platform::createShowFree<TFormBibilog>();
#endif
}

} // namespace SupportMenuActions
