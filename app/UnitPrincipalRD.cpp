/*
 * Builds the urban income menu: a layout table of five method buttons and an exit, plus a map from
 * button names to openers, both passed to the ModuleMenu base. Every opener here names its form
 * type through createShowFree<T>(), with no global form pointer.
 */
#include "app/UnitPrincipalRD.h"

#include "income/UCParticulares.h"
#include "income/UFComercio.h"
#include "income/ULocativo.h"
#include "income/UPontoComercial.h"
#include "income/UVenal.h"
#include "platform/Controls.h"

using namespace platform;

// Starts null; nothing in this file assigns it.
TFormPrincipalRD* FormPrincipalRD = nullptr;

namespace {

ModuleMenuLayout menuLayout()
{
    // The six controls tile the rect's width at y 6 with 3-pixel gaps: 18+117+3=138,
    // 138+100+3=241, 241+142+3=386, 386+128+3=517, 517+142+3=662, and the exit ends at
    // 662+121=783, the right edge of {18, 56, 765, 505}.
    return {
        "FormPrincipalRD", "Módulo Renda - Urbano", 48, 8, {18, 56, 765, 505}, "BBtnLocativo", nullptr,
        {
            {"BBtnLocativo", 18, 6, 117, "Valor Locativo", Colors::black, 12,
             "Clique aqui para calcular o valor locativo", "Valor Locativo", MenuGlyph::Ok},
            {"BbtnVenal", 138, 6, 100, "Valor Venal", Colors::maroon, 12, "Clique aqui para calcular o valor venal",
             "Valor Venal", MenuGlyph::Ok},
            {"BbtnPonto", 241, 6, 142, "Fundo de Comércio", Colors::blue, 12,
             "Clique aqui para calcular o Valor do Ponto Comercial", "Fundo de Comércio", MenuGlyph::Ok},
            {"BBtnPComercial", 386, 6, 128, "Ponto Comercial", Colors::green, 12,
             "Clique aqui para calcular o Valor do Ponto Comercial", "Ponto Comercial", MenuGlyph::Ok},
            {"BbtnParticular", 517, 6, 142, "Casos Particulares", Colors::navy, 12,
             "Clique aqui para calcular os casos particulares", "Casos Particulares", MenuGlyph::Ok},
        },
        // A sizeable window of outer size 809 x 623, its font navy.
        {"BBtnSair", 662, 6, 121}, {809, 623}, Colors::navy};
}

// What the method buttons open (create, show modally, free); each menu item opens what its button
// opens. An empty entry (a form not in the program) disables both.
FormOpeners openers()
{
    // Five entries, one per method button; the exit button BBtnSair has none.
    return {
        {QStringLiteral("BBtnLocativo"), [] { createShowFree<TFormLocativo>(); }},
        {QStringLiteral("BbtnVenal"), [] { createShowFree<TFormVenal>(); }},
        {QStringLiteral("BbtnPonto"), [] { createShowFree<TFormFComercio>(); }},
        {QStringLiteral("BBtnPComercial"), [] { createShowFree<TFormPontoComercial>(); }},
        {QStringLiteral("BbtnParticular"), [] { createShowFree<TFormCParticulares>(); }},
    };
}

} // namespace

TFormPrincipalRD::TFormPrincipalRD() : ModuleMenu(menuLayout(), openers()) {}
