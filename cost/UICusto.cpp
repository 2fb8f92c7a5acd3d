/*
 * Describes the evolutive land-value form for CostMethodForm. The land control E1AB takes the
 * property total, and the form adds hints, default entries per control name, a single cost row and
 * the residual land variant. The result is kept in ICustoResult for the page that FormICustoRes
 * supplies when d.page is called.
 */
#include "cost/UICusto.h"

#include "cost/UICustoRes.h"
#include "platform/Controls.h"

TFormICusto* FormICusto = nullptr;
CubCost::ResultadoBenf ICustoResult;

TFormICusto::TFormICusto() : CostMethodForm(LandValueForm()) {}

CostFormDescriptor LandValueForm()
{
    const QString none;
    CostFormDescriptor d;
    d.formName = QStringLiteral("FormICusto");
    d.outerSize = {814, 635};
    d.header = QStringLiteral("EVOLUTIVO - VALOR DO TERRENO = ( VALOR TOTAL DO IMÓVEL - BENFEITORIAS )");
    d.identification = CostForm::UrbanIdentification(QStringLiteral("Bairro:"));
    // The control that the descriptor treats as the land input holds the total property value
    // here, as its label and hint say.
    d.landControl = QStringLiteral("E1AB");
    d.landLabel = QStringLiteral("Valor total do imóvel ( Terreno + Benfeitorias )");
    d.landHint = QStringLiteral("Digite o valor total do imóvel ( terreno + benfeitorias )");
    d.twoAreasRadio = QStringLiteral("RB2");
    // Hints are keyed by control name. The limits they state (five digits, useful life not below
    // apparent age) are text only; nothing here enforces them.
    d.hints = {
        {QStringLiteral("E4A"), QStringLiteral("Digite a idade aparente >= 0 - Máx. 5 dígitos")},
        {QStringLiteral("E4B"), QStringLiteral("Digite a vida útil prevista >= Idade aparente - Máx 5 dígitos")},
        {QStringLiteral("E4C"), QStringLiteral("Digite o residual >= 0 - Máx. 5 dígitos")},
        {QStringLiteral("EDT1"), none},
        {QStringLiteral("EDT2"), QStringLiteral("Digite a vida útil provável >= Idade Real")},
        {QStringLiteral("RB1D"), none},
        {QStringLiteral("RB2D"), QStringLiteral("Clique para adotar o método de Ross - Heidecke ")},
    };
    d.noteColour = platform::Colors::face;
    // No area numbers are listed, and cost number 1 alone is enabled, matching costCount 1 below.
    d.enabledAreaNumbers = {};
    d.enabledCostNumbers = {1};
    d.costItems = CostForm::UrbanCostItems();
    // A sample case keyed by control name, with money written in the comma-decimal form, e.g.
    // "2000000,00" for the property total.
    d.defaults = {
        {QStringLiteral("E1AB"), QStringLiteral("2000000,00")},
        {QStringLiteral("E1"), QStringLiteral("18")},
        {QStringLiteral("E2"), QStringLiteral("25")},
        {QStringLiteral("E4A"), QStringLiteral("10")},
        {QStringLiteral("E4B"), QStringLiteral("50")},
        {QStringLiteral("E5"), QStringLiteral("XXXXXXXXX")},
        {QStringLiteral("CBox4"), QStringLiteral("Alto")},
        {QStringLiteral("E7"), QStringLiteral("300,00")},
        {QStringLiteral("E8"), QStringLiteral("2000,00")},
        {QStringLiteral("E10a"), QStringLiteral("Churrasqueira")},
        {QStringLiteral("CBox5"), QStringLiteral("Normal")},
        {QStringLiteral("E11"), QStringLiteral("50,00")},
        {QStringLiteral("E12"), QStringLiteral("1500,00")},
        {QStringLiteral("E14"), QStringLiteral("Lavanderia")},
        {QStringLiteral("CBox6"), QStringLiteral("Normal")},
        {QStringLiteral("E15"), QStringLiteral("35,00")},
        {QStringLiteral("E16"), QStringLiteral("1500,00")},
        {QStringLiteral("CBox14"), QStringLiteral("Ar Condicionado")},
        {QStringLiteral("E46"), QStringLiteral("7000,00")},
        {QStringLiteral("CBox15"), none},
        {QStringLiteral("E48"), none},
    };
    d.costCount = 1;
    // Names the same control as landControl.
    d.stateFocus = QStringLiteral("E1AB");
    d.tables = CostFormDescriptor::Tables::Urban;
    d.guide = HowTo::Custol;
    d.storedWorkType = QStringLiteral("ICB");
    d.storedWorkDescription = QStringLiteral("Evolutivo - Valor do Terreno");
    // Residual selects how the land value is calculated, as the header describes, and its check is
    // left off.
    d.variant.land = CubCost::CostCalculationVariant::Land::Residual;
    d.variant.landChecked = false;
    d.result = &ICustoResult;
    // Read when called, so FormICustoRes is taken as it is at that moment.
    d.page = [] { return static_cast<CostResultPage*>(FormICustoRes); };
    return d;
}
