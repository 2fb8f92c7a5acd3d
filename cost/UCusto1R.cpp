/*
 * Describes the rural improvements cost list for the ImprovementsCostList base, which builds the
 * form from these values, and opens it. RuralImprovementsList sets control names, colours, item
 * lists, bar geometry and a menu whose entries open the photo, depreciation, table and support
 * forms. OpenFormCusto1R hands the global FormCusto1R to platform::createShowFree.
 */
#include "cost/UCusto1R.h"

#include "common/IdentificationField.h"
#include "common/SupportMenuActions.h"
#include "common/UFoto.h"
#include "cost/UImpressaoCusto1R.h"
#include "cost/UTabBenfR.h"
#include "cost/UnitLReta.h"
#include "cost/UnitRoss.h"
#include "platform/Controls.h"

TFormCusto1R* FormCusto1R = nullptr;

TFormCusto1R::TFormCusto1R() : ImprovementsCostList(RuralImprovementsList()) {}

ImprovementsCostDescriptor RuralImprovementsList()
{
    ImprovementsCostDescriptor d;
    d.formName = QStringLiteral("FormCusto1R");
    d.caption = QStringLiteral("Quintor 6.0 - Avaliações de Imóveis");
    d.clockTitle = QStringLiteral("Quintor 6.0 - Avaliação de Imóveis - ");
    d.outerSize = {813, 635};
    d.title = QStringLiteral("Valor de Custo de Benfeitorias");
    d.printHeading = QStringLiteral("Valor do Custo de Benfeitorias - Imóveis Rurais");
    // The list prints through showPrintDialog instantiated for the rural sheet dialog.
    d.printDialog = &showPrintDialog<TFormImpCusto1R>;
    // These control names differ from the urban list's (CBox14a, Rbt0a, Rbt3a, Rbt4a), so any
    // lookup by name must use the rural ones here.
    d.firstIdentification = QStringLiteral("CBox14");
    d.radio0 = QStringLiteral("Rbt0A");
    d.radio3 = QStringLiteral("Rbt3A");
    d.radio4 = QStringLiteral("Rbt4");
    d.radioColour = platform::Colors::navy;
    // In this order, not sorted.
    d.identificationItems = {
        QStringLiteral("Balança"),      QStringLiteral("Barragem"),          QStringLiteral("Cerca"),
        QStringLiteral("Contenção"),    QStringLiteral("Cultura"),           QStringLiteral("Estrada"),
        QStringLiteral("Embarcadouro"), QStringLiteral("Instalação Especial"), QStringLiteral("Irrigação"),
        QStringLiteral("Muro"),         QStringLiteral("Obra Complementar"), QStringLiteral("Playground"),
        QStringLiteral("Pasto"),        QStringLiteral("Pavimentação"),      QStringLiteral("Piscina"),
        QStringLiteral("Pomar"),        QStringLiteral("Porteira"),          QStringLiteral("Projeto"),
        QStringLiteral("Rede Elétrica"), QStringLiteral("Silo"),             QStringLiteral("Tanque"),
        QStringLiteral("Tronco")};
    // The urban units plus "ha", so a rural row can be measured in hectares.
    d.unitItems = {QStringLiteral("ud"), QStringLiteral("m"), QStringLiteral("m2"), QStringLiteral("m3"),
                   QStringLiteral("ha")};
    d.stateNames = Identification::StateNames();
    d.resultColour = platform::Colors::cream;
    // Unlike the urban list, the first number is disabled and, further down, there is no print
    // button.
    d.firstNumberEnabled = false;
    d.barTop = 1279;
    d.barHeight = 49;
    d.printButton = false;
    // Each entry reads as object name, caption, action, sub-items. Depreciação has no action of
    // its own and only carries its two sub-items.
    d.menu = {
        // No support calculator belongs to a list of improvements (nor has the urban list one):
        // the item stays in its place, disabled.
        {QStringLiteral("FunesdeApoio1"), QStringLiteral("Funções de Apoio"), {}, {}},
        {QStringLiteral("AnexoFotogrfico1"), QStringLiteral("Anexo Fotográfico"),
         [] { platform::createShowFree<TFormFoto>(); }, {}},
        {QStringLiteral("DepreciaoMtododaLinhaReta1"),
         QStringLiteral("Depreciação"),
         {},
         {{QStringLiteral("MtododaLinhaReta1"), QStringLiteral("Critério da Linha Reta"), OpenFormLReta, {}},
          {QStringLiteral("Mtodo1"), QStringLiteral("Critério de Ross - Heidecke"), OpenFormRoss, {}}}},
        {QStringLiteral("abelasdeApoio1"), QStringLiteral("Tabelas de Apoio"), OpenFormTabBenfR, {}},
        {QStringLiteral("MduloSuporte1"), QStringLiteral("Módulo Suporte"), SupportMenuActions::ShowSupportModuleMenu,
         {}},
    };
    // "QCR" and its description set this list's stored work apart from the urban list's "QBU".
    d.storedWorkType = QStringLiteral("QCR");
    d.storedWorkDescription = QStringLiteral("Custo de Benfeitorias - Rural");
    d.guide = HowTo::Custo1R;
    return d;
}

void OpenFormCusto1R()
{
    platform::createShowFree(FormCusto1R);
}
