#include "common/SupportMenuActions.h"

// The support menu and the bibliography are forms of the program's shell; these two functions
// are the only place the methods' support forms reach them.
#include "app/UnitPrincipalSP.h"
#include "common/UBibilog.h"

#include "platform/Form.h"

namespace SupportMenuActions {

void ShowSupportModuleMenu()
{
    if (FormPrincipalSP)
        FormPrincipalSP->showModal();
}

void ShowBibliography()
{
    platform::createShowFree<TFormBibilog>();
}

} // namespace SupportMenuActions
