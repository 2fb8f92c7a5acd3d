// Every link of the involutive input forms to forms of other units sits here.
#include "involutive/InvolutiveLinks.h"

#include "common/SupportMenuActions.h"
#include "common/UCalendario.h"
#include "common/UFoto.h"
#include "involutive/UResInvCom.h"
#include "involutive/UResInvSim.h"
#include "involutive/URotinaInv.h"
#include "involutive/UTabGleba.h"
#include "platform/Form.h"

void ShowSimplifiedInvolutiveResult()
{
    platform::createShowFree(FormResInvSim);
}

void ShowCompleteInvolutiveResult()
{
    platform::createShowFree(FormResInvCom);
}

std::vector<MenuEntry> InvolutiveMenu(const QString& tablesItem)
{
    // Openers, in menu order: TFormRotinaInv, TFormFoto, TFormTabGleba, the support menu
    // FormPrincipalSP (not freed).
    return {
        {QStringLiteral("FunesdeApoio1"), QStringLiteral("Funções de Apoio"),
         [] { platform::createShowFree<TFormRotinaInv>(); }, {}},
        {QStringLiteral("AnexoFotogrfico1"), QStringLiteral("Anexo Fotográfico"),
         [] { platform::createShowFree<TFormFoto>(); }, {}},
        {tablesItem, QStringLiteral("Tabelas de Apoio"), [] { platform::createShowFree<TFormTabGleba>(); }, {}},
        {QStringLiteral("MduloSuporte1"), QStringLiteral("Módulo Suporte"), SupportMenuActions::ShowSupportModuleMenu,
         {}},
    };
}
