/*
 * Describes the urban improvements cost list for ImprovementsCostList and opens it. It is the
 * rural list's counterpart, with urban control names, urban improvements, units without hectares,
 * a print button, an enabled first number and a menu without a photo item. OpenFormCusto2 creates,
 * shows and frees it through the global FormCusto2.
 */
#include "cost/UCusto2.h"

#include "common/IdentificationField.h"
#include "common/SupportMenuActions.h"
#include "cost/UImpressaoCusto2.h"
#include "cost/UTabBenf.h"
#include "cost/UnitLReta.h"
#include "cost/UnitRoss.h"
#include "platform/Controls.h"

TFormCusto2* FormCusto2 = nullptr;

TFormCusto2::TFormCusto2() : ImprovementsCostList(UrbanImprovementsList()) {}

ImprovementsCostDescriptor UrbanImprovementsList()
{
    ImprovementsCostDescriptor d;
    d.formName = QStringLiteral("FormCusto2");
    d.caption = QStringLiteral("Quintor 6.0 - Avaliação de Imóveis");
    d.clockTitle = QStringLiteral("Quintor 6.0 - Avaliação de Imóveis - ");
    d.outerSize = {808, 635};
    d.title = QStringLiteral("VALOR DO CUSTO DE BENFEITORIAS");
    d.printHeading = QStringLiteral("Valor do Custo de Benfeitorias - Imóveis Urbanos");
    // The list prints through showPrintDialog instantiated for the urban sheet dialog.
    d.printDialog = &showPrintDialog<TFormImpCusto2>;
    d.firstIdentification = QStringLiteral("CBox14a");
    d.radio0 = QStringLiteral("Rbt0a");
    d.radio3 = QStringLiteral("Rbt3a");
    d.radio4 = QStringLiteral("Rbt4a");
    // Blue here, where the rural list uses navy.
    d.radioColour = platform::Colors::blue;
    d.identificationItems = {QStringLiteral("Aquecimento Solar"), QStringLiteral("Cascata"),
                             QStringLiteral("Cerca Elétrica"),    QStringLiteral("Churrasqueira"),
                             QStringLiteral("Instalação de Gás"), QStringLiteral("Instalação Especial"),
                             QStringLiteral("Jardim"),            QStringLiteral("Muro"),
                             QStringLiteral("Obra Complementar"), QStringLiteral("Playground"),
                             QStringLiteral("Pavimentação"),      QStringLiteral("Piscina"),
                             QStringLiteral("Projeto"),           QStringLiteral("Sistema de Segurança")};
    d.unitItems = {QStringLiteral("ud"), QStringLiteral("m"), QStringLiteral("m2"), QStringLiteral("m3")};
    d.stateNames = Identification::StateNames();
    d.resultColour = platform::Colors::face;
    d.firstNumberEnabled = true;
    // The urban bar sits one pixel higher and is 66 tall, against the rural list's 1279 and 49.
    d.barTop = 1278;
    d.barHeight = 66;
    d.printButton = true;
    // The Depreciação item has the object name AnexoFotogrfico1, and its Ross sub-item is
    // MtododeRossHeideck1 rather than the rural Mtodo1. Lookups by name must use these names.
    d.menu = {
        {QStringLiteral("AnexoFotogrfico1"),
         QStringLiteral("Depreciação"),
         {},
         {{QStringLiteral("MtododaLinhaReta1"), QStringLiteral("Critério da Linha Reta"), OpenFormLReta, {}},
          {QStringLiteral("MtododeRossHeideck1"), QStringLiteral("Critério de Ross-Heidecke"), OpenFormRoss, {}}}},
        {QStringLiteral("abeladeApoio1"), QStringLiteral("Tabela de Apoio"), OpenFormTabBenf, {}},
        {QStringLiteral("MduloSuporte1"), QStringLiteral("Módulo Suporte"), SupportMenuActions::ShowSupportModuleMenu,
         {}},
    };
    // "QBU" and its description set this list's stored work apart from the rural list's "QCR".
    d.storedWorkType = QStringLiteral("QBU");
    d.storedWorkDescription = QStringLiteral("Custo de Benfeitorias - Urbano");
    d.guide = HowTo::Custo2;
    return d;
}

void OpenFormCusto2()
{
    platform::createShowFree(FormCusto2);
}
