#include "app/UnitPrincipalIV.h"

#include "involutive/UInvCom.h"
#include "involutive/UInvSim.h"
#include "platform/Controls.h"

using namespace platform;

TFormPrincipalIV* FormPrincipalIV = nullptr;

namespace {

ModuleMenuLayout menuLayout()
{
    return {
        "FormPrincipalIV", "Módulo Involutivo - Urbano", 48, 8, {19, 59, 764, 502}, "BBtnInvCom",
        "&Involutivo p/ Glebas Urbanizáveis",
        {
            {"BBtnInvCom", 19, 3, 281, "Involutivo Completo p/ Glebas Urbanizáveis", Colors::maroon, 12,
             "Clique aqui para acessar o Método Involutivo Completo p/ glebas urbanizáveis", "Co&mpleto",
             MenuGlyph::Involutive},
            {"BBtnInvSim", 304, 3, 307, "Involutivo Simplificado p/ Glebas Urbanizáveis", Colors::blue, 12,
             "Clique aqui para acessar o Método Involutivo Simplificado p/ glebas urbanizáveis",
             "Sim&plificado", MenuGlyph::Ok},
        },
        {"BBtnSair", 615, 3, 168}, {}, {}};
}

// What the method buttons open (create, show modally, free); each menu item opens what its button
// opens. An empty entry (a form not in the program) disables both.
FormOpeners openers()
{
    return {
        {QStringLiteral("BBtnInvCom"), [] { createShowFree(FormInvolutivoCompleto); }},
        {QStringLiteral("BBtnInvSim"), [] { createShowFree(FormInvolutivoSimplificado); }},
    };
}

} // namespace

TFormPrincipalIV::TFormPrincipalIV() : ModuleMenu(menuLayout(), openers()) {}
