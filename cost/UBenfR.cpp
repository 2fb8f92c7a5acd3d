/*
 * Builds the rural quantification form's descriptor on the base shared with the urban form, then
 * replaces its heading, identification, section headings, first cost item, enabled area numbers,
 * row colours, cost items and sample defaults. TFormBenfR hands it to CostMethodForm, and
 * BenfRResult and a lambda returning FormBenfResR join the calculation to its result page.
 */
#include "cost/UBenfR.h"

#include "cost/UBenf.h"
#include "cost/UBenfResR.h"
#include "platform/Controls.h"

TFormBenfR* FormBenfR = nullptr;
CubCost::ResultadoBenf BenfRResult;

TFormBenfR::TFormBenfR() : CostMethodForm(RuralBuildingCostForm()) {}

CostFormDescriptor RuralBuildingCostForm()
{
    // Starting from the base rather than the urban descriptor leaves out the urban settings, such
    // as firstCostValue, noteColour, twoAreasRadio and countsChosenOnShow, and the urban defaults.
    CostFormDescriptor d = BuildingCostForm();
    d.formName = QStringLiteral("FormBenfR");
    d.outerSize = {814, 625};
    // Replaces the base's upper-case header with mixed case, framed through headerBorder.
    d.header = QStringLiteral("Método da Quantificação do Custo de Edificações");
    d.headerBorder = true;
    d.identification = CostForm::RuralIdentification();
    d.enterpriseHeading = QStringLiteral("2.1) DAS CARACTERÍSTICAS DA CONSTRUÇÃO:");
    // The property heading is emptied and the enterprise heading takes the 2.1 place, so the
    // numbering runs from 2.1 to 2.5.
    d.propertyHeading.clear();
    d.depreciationHeading = QStringLiteral("2.2) DA DEPRECIAÇÃO:");
    d.predominantHeading = QStringLiteral("2.3) DA ÁREA CONSTRUÍDA PADRÃO ( PREDOMINANTE ):");
    d.otherAreasHeading = QStringLiteral("2.4) DAS ÁREAS CONSTRUÍDAS DIFERENTES DA ÁREA CONSTRUÍDA PADRÃO:");
    d.costsHeading = QStringLiteral("2.5) DOS CUSTOS NÃO INCLUÍDOS NO CUB:");
    d.firstCostItem = QStringLiteral("CBox14a");
    d.enabledAreaNumbers = {3, 4, 5, 6, 7, 8, 9};
    d.rowColours = {platform::Colors::moneyGreen, platform::Colors::cream};
    d.costItems = CostForm::RuralCostItems();
    // These are added to the base's three defaults; no key repeats them, so Ed1 keeps "CASA 01"
    // and E1A and E1B keep "0".
    d.defaults.insert({
        {QStringLiteral("Ed3"), QStringLiteral("Estrada Municipal do Retiro, km 8 - Fazenda Boa Vista")},
        {QStringLiteral("E1"), QStringLiteral("18")},
        {QStringLiteral("E4"), QStringLiteral("20")},
        {QStringLiteral("E3"), QStringLiteral("7")},
        {QStringLiteral("E2"), QStringLiteral("10")},
        {QStringLiteral("E4A"), QStringLiteral("20")},
        {QStringLiteral("E4B"), QStringLiteral("80")},
        {QStringLiteral("E5"), QStringLiteral("YYYYYYYY")},
        {QStringLiteral("CBox4"), QStringLiteral("Baixo")},
        {QStringLiteral("E7"), QStringLiteral("300,00")},
        {QStringLiteral("E8"), QStringLiteral("1000,00")},
        {QStringLiteral("E10a"), QStringLiteral("Churrasqueira")},
        {QStringLiteral("CBox5"), QStringLiteral("Normal")},
        {QStringLiteral("E11"), QStringLiteral("80,00")},
        {QStringLiteral("E12"), QStringLiteral("1300,00")},
        {QStringLiteral("E14"), QStringLiteral("Lavanderia")},
        {QStringLiteral("CBox6"), QStringLiteral("Normal")},
        {QStringLiteral("E15"), QStringLiteral("45,00")},
        {QStringLiteral("E16"), QStringLiteral("1250,00")},
        {QStringLiteral("CBox14a"), QStringLiteral("Quadras")},
        {QStringLiteral("E46"), QStringLiteral("50000,00")},
        {QStringLiteral("CBox15"), QStringLiteral("Cercas")},
        {QStringLiteral("E48"), QStringLiteral("20000,00")},
    });
    d.supportFunctions = false;
    d.tables = CostFormDescriptor::Tables::Rural;
    d.guide = HowTo::BenfR;
    d.storedWorkType = QStringLiteral("QRR");
    d.storedWorkDescription = QStringLiteral("Quantificação do Custo de Edificações - Rural");
    // Only the rural descriptor replaces the empty-item message; a carriage return splits its two
    // sentences.
    d.variant.emptyItemMessage = QStringLiteral("Campo de preenchimento obrigatório\rDigite ou selecione uma das opções");
    d.result = &BenfRResult;
    // The page is read from FormBenfResR when it is asked for, not when the descriptor is built.
    d.page = [] { return static_cast<CostResultPage*>(FormBenfResR); };
    return d;
}
