#include "app/UnitPrincipalCPR.h"

#include "comparison/UCom1R.h"
#include "comparison/UCom1Rpt.h"
#include "platform/Controls.h"

using namespace platform;

TFormPrincipalCPR* FormPrincipalCPR = nullptr;

namespace {

const char* const ComparisonHint = "Clique aqui para acessar o Método Comparativo de Dados de Mercado";

ModuleMenuLayout menuLayout()
{
    return {
        "FormPrincipalCPR", "Módulo Comparativo - Rural", 48, 8, {18, 56, 765, 505}, "BBtnComp", nullptr,
        {
            {"BBtnComp", 18, 3, 307, "Laudo - Comparativo", Colors::navy, 15, ComparisonHint,
             "Laudo - Comparativo", MenuGlyph::Ok},
            {"BtnPtam", 328, 3, 307, "Parecer Técnico - Comparativo", Colors::blue, 15, ComparisonHint,
             "Parecer Técnico - Comparativo", MenuGlyph::Ok},
        },
        {"BBtnSair", 640, 3, 143}, {}, {}};
}

// What the method buttons open (create, show modally, free); each menu item opens what its button
// opens. An empty entry (a form not in the program) disables both.
FormOpeners openers()
{
    return {
        {QStringLiteral("BBtnComp"), [] { createShowFree(FormComparativo1R); }},
        {QStringLiteral("BtnPtam"), [] { createShowFree(FormComparativo1Rpt); }},
    };
}

} // namespace

TFormPrincipalCPR::TFormPrincipalCPR() : ModuleMenu(menuLayout(), openers()) {}
