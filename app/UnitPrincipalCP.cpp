#include "app/UnitPrincipalCP.h"

#include "comparison/UCom1.h"
#include "comparison/UCom1pt.h"
#include "platform/Controls.h"
#include "platform/Form.h"

using namespace platform;

TFormPrincipalCP* FormPrincipalCP = nullptr;

namespace {

const char* const ComparisonHint = "Clique aqui para acessar o Método Comparativo de Dados de Mercado";

ModuleMenuLayout menuLayout()
{
    return {
        "FormPrincipalCP", "Módulo Comparativo - Urbano", 48, 8, {22, 48, 757, 513}, "BBtnComp", nullptr,
        {
            {"BBtnComp", 22, 3, 307, "Laudo - Comparativo", Colors::navy, 15, ComparisonHint,
             "Laudo - Comparativo", MenuGlyph::Ok},
            {"BtnPtam", 333, 3, 304, "Parecer Técnico - Comparativo", Colors::blue, 15, ComparisonHint,
             "Parecer Técnico - Comparativo", MenuGlyph::Ok},
        },
        {"BBtnSair", 640, 3, 145}, {}, {}};
}

// What the method buttons open (create, show modally, free); each menu item opens what its button
// opens. An empty entry (a form not in the program) disables both.
FormOpeners openers()
{
    return {
        {QStringLiteral("BBtnComp"), [] { createShowFree(FormComparativo1); }},
        {QStringLiteral("BtnPtam"), [] { createShowFree(FormComparativo1pt); }},
    };
}

} // namespace

TFormPrincipalCP::TFormPrincipalCP() : ModuleMenu(menuLayout(), openers()) {}
