/*
 * Defines the urban improvements module menu as data. menuLayout gives the heading, the panel,
 * four method buttons with their Métodos items, and the exit button. openers maps each button name
 * to the cost form it creates and shows. The constructor passes both to ModuleMenu, which builds
 * the whole screen.
 */
#include "app/UnitPrincipalBF.h"

#include "cost/UBenf.h"
#include "cost/UCusto1.h"
#include "cost/UCusto2.h"
#include "cost/UICusto.h"
#include "platform/Controls.h"

using namespace platform;

TFormPrincipalBF* FormPrincipalBF = nullptr;

namespace {

ModuleMenuLayout menuLayout()
{
    // The two empty braces at the end leave the outer size and the font colour invalid, so the
    // window keeps the fixed 801 x 577 client and the default font colour. The buttons form two
    // rows, at y 4 and y 32. The exit button's 553 + 230 = 783 lines up its right edge with
    // BBtnIBenf's 400 + 383.
    return {
        "FormPrincipalBF", "Módulo Benfeitorias - Urbano", 48, 0, {18, 80, 765, 481}, "BBtnCusto", nullptr,
        {
            {"BBtnCusto", 18, 4, 379, "Evolutivo = Valor Total Imóvel", Colors::green, 12,
             "Clique aqui para acessar o Método evolutivo - Valor do Imóvel = Terreno + Benfeitorias",
             "Evolutivo = Valor Total do Imóvel", MenuGlyph::Ok},
            {"BBtnIBenf", 400, 4, 383, "Evolutivo = Valor Terreno", Colors::purple, 12,
             "Clique aqui para acessar o critério Residual - Valor do terreno = Valor Total do Imóvel - Benfeitorias",
             "Evolutivo = Valor do Terreno", MenuGlyph::Ok},
            {"BBtnBenf", 18, 32, 230, "Custo de Benfeitorias", Colors::navy, 12,
             "Clique aqui para acessar o Método da Quantificação do Custo de Benfeitorias",
             "Custo de Benfeitorias", MenuGlyph::Ok},
            {"BBtnEdif", 252, 32, 297, "Custo de Edificações", Colors::black, 12,
             "Clique aqui para acessar o Método da Quantificação do Custo de Edificações",
             "Custo de Edificações", MenuGlyph::Ok},
        },
        {"BBtnSair", 553, 32, 230}, {}, {}};
}

// What the method buttons open (create, show modally, free); each menu item opens what its button
// opens. An empty entry (a form not in the program) disables both.
FormOpeners openers()
{
    return {
        {QStringLiteral("BBtnCusto"), [] { platform::createShowFree(FormCusto1); }},
        {QStringLiteral("BBtnIBenf"), [] { platform::createShowFree(FormICusto); }},
        {QStringLiteral("BBtnBenf"), OpenFormCusto2}, // TFormCusto2, cost of improvements
        {QStringLiteral("BBtnEdif"), [] { platform::createShowFree(FormBenf); }},
    };
}

} // namespace

TFormPrincipalBF::TFormPrincipalBF() : ModuleMenu(menuLayout(), openers()) {}
