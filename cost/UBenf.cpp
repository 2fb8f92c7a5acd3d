/*
 * Builds the descriptors of the building-cost quantification forms: a base shared by the urban and
 * rural forms, and the urban one made from it. TFormBenf hands the urban descriptor to
 * CostMethodForm, which builds the form from it. The descriptor also points at BenfResult and at a
 * lambda returning FormBenfRes, so the calculation and its result page are joined through these
 * two globals.
 */
#include "cost/UBenf.h"

#include "cost/UBenfRes.h"
#include "platform/Controls.h"

TFormBenf* FormBenf = nullptr;
CubCost::ResultadoBenf BenfResult;

TFormBenf::TFormBenf() : CostMethodForm(UrbanBuildingCostForm()) {}

CostFormDescriptor BuildingCostForm()
{
    CostFormDescriptor d;
    d.header = QStringLiteral("MÉTODO DA QUANTIFICAÇÃO DO CUSTO DE EDIFICAÇÕES");
    d.headerPx = 16;
    d.landHidden = true;
    // TbImprimir is not among these names, unlike the tool bar of the improvements cost list.
    d.toolButtonNames = {QStringLiteral("TbNovo"),        QStringLiteral("TbSair"),       QStringLiteral("TbAbrir"),
                         QStringLiteral("TbSalvar"),      QStringLiteral("TbCalculadora"),
                         QStringLiteral("TbCalendario"), QStringLiteral("ToolButton4")};
    d.hints = {
        {QStringLiteral("EDT2"), QStringLiteral("Digite a vida útil provável >= Idade Real")},
        {QStringLiteral("RB1D"), QStringLiteral("Clique para adotar o método da Linha Reta")},
        {QStringLiteral("RB2D"), QStringLiteral("Clique para adotar o método de Ross - Heidecke ")},
    };
    // With the land hidden, E1A and E1B default to "0", while Ed1 starts with a sample
    // identification.
    d.defaults = {
        {QStringLiteral("Ed1"), QStringLiteral("CASA 01")},
        {QStringLiteral("E1A"), QStringLiteral("0")},
        {QStringLiteral("E1B"), QStringLiteral("0")},
    };
    d.stateFocus = QStringLiteral("E1");
    d.clearingEmptiesFactor = false;
    return d;
}

CostFormDescriptor UrbanBuildingCostForm()
{
    // Copying the base first keeps its header, hints, tool bar and land defaults unless they are
    // replaced below.
    CostFormDescriptor d = BuildingCostForm();
    d.formName = QStringLiteral("FormBenf");
    d.outerSize = {812, 635};
    d.identification = CostForm::UrbanIdentification(QStringLiteral("Bairro:"));
    d.identificationLast = true;
    d.twoAreasRadio = QStringLiteral("RB2");
    d.firstCostValue = QStringLiteral("E46a");
    d.noteColour = platform::Colors::face;
    d.enabledCostNumbers = {};
    d.costItems = CostForm::UrbanCostItems();
    // The urban sample values are added to the base's three defaults; none of their keys repeats
    // the base's, so none of those is replaced.
    d.defaults.insert({
        {QStringLiteral("E4A"), QStringLiteral("15")},
        {QStringLiteral("E4C"), QStringLiteral("20")},
        {QStringLiteral("E5"), QStringLiteral("XXXXX")},
        {QStringLiteral("CBox4"), QStringLiteral("Normal")},
        {QStringLiteral("E7"), QStringLiteral("500,00")},
        {QStringLiteral("E8"), QStringLiteral("1500,00")},
        {QStringLiteral("E10a"), QStringLiteral("Churrasqueira")},
        {QStringLiteral("CBox5"), QStringLiteral("Baixo")},
        {QStringLiteral("E11"), QStringLiteral("50,00")},
        {QStringLiteral("E12"), QStringLiteral("1000,00")},
        {QStringLiteral("E14"), QStringLiteral("Lavanderia")},
        {QStringLiteral("CBox6"), QStringLiteral("Baixo")},
        {QStringLiteral("E15"), QStringLiteral("30,00")},
        {QStringLiteral("E16"), QStringLiteral("900,00")},
        {QStringLiteral("CBox14"), QStringLiteral("Ar Condicionado")},
        {QStringLiteral("E46a"), QStringLiteral("5000,00")},
        {QStringLiteral("CBox15"), QStringLiteral("Telefone Interno")},
        {QStringLiteral("E48"), QStringLiteral("1500,00")},
    });
    // Showing the form chooses two other areas and two costs.
    d.countsChosenOnShow = true;
    d.tables = CostFormDescriptor::Tables::Urban;
    d.guide = HowTo::Benf;
    // The stored-work type and description tag this form's saved files.
    d.storedWorkType = QStringLiteral("QBD");
    d.storedWorkDescription = QStringLiteral("Quantificação do Custo de Edificações");
    d.result = &BenfResult;
    // A lambda reads FormBenfRes when the page is asked for, not when the descriptor is built.
    d.page = [] { return static_cast<CostResultPage*>(FormBenfRes); };
    return d;
}
