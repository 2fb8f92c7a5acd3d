// What makes one cost form differ from its twins (total value, land value, building cost urban
// and rural): headings, the identification block, the land inputs, names of a few controls,
// hints, colours, lists, defaults, where the focus goes,
// the calculation's variant, its result and its page, the guide and the stored work's kind.
// CostMethodForm is built from one.
#pragma once
#include "calc/CubCostCalculation.h"
#include "common/HowToUseForm.h"
#include "common/ItemCountSelector.h"
#include "common/IdentificationField.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <set>
#include <vector>

class CostResultPage;

struct CostFormDescriptor {
    QString formName;           // "FormCusto1"
    QSize outerSize{814, 635};
    QString header;             // Label8
    int headerPx = 13;
    bool headerBorder = false;  // a single line around the header panel

    // The identification block, its fields in tab order; the block's height.
    std::vector<IdentificationField> identification;
    int identificationHeight = 130;
    // The block comes after the calculate bar in the tab order (else first).
    bool identificationLast = false;

    // Land inputs: the first of the enterprise block, or two hidden inputs holding "0".
    QString landControl = QStringLiteral("E1A");
    QString landLabel = QStringLiteral("Valor total do terreno");
    QString landHint = QStringLiteral("Digite o valor do terreno > = 0");
    bool landHidden = false;

    // Headings of the blocks (an empty heading is no label).
    QString enterpriseHeading = QStringLiteral("2.1) DAS CARACTERÍSTICAS DO EMPREENDIMENTO:");
    QString propertyHeading = QStringLiteral("2.2) DAS CARACTERÍSTICAS DO IMÓVEL AVALIANDO:");
    QString depreciationHeading = QStringLiteral("2.2.1) DA DEPRECIAÇÃO:");
    QString predominantHeading = QStringLiteral("2.2.2) DA ÁREA CONSTRUÍDA PADRÃO ( PREDOMINANTE ):");
    QString otherAreasHeading =
        QStringLiteral("2.2.3) DAS ÁREAS CONSTRUÍDAS DIFERENTES DA ÁREA CONSTRUÍDA PADRÃO:");
    QString costsHeading = QStringLiteral("2.2.4) DOS CUSTOS NÃO INCLUÍDOS NO CUB:");

    // Names that differ between the members.
    QString twoAreasRadio = QStringLiteral("RB2a");
    QString firstCostItem = QStringLiteral("CBox14");
    QString firstCostValue = QStringLiteral("E46");
    // Novo, Sair, Abrir, Gravar, Calculadora, Calendário, Como Utilizar.
    QStringList toolButtonNames{QStringLiteral("ToolButton4"),    QStringLiteral("ToolButton6a"),
                                QStringLiteral("ToolButton8"),    QStringLiteral("TbSalvar"),
                                QStringLiteral("BtnCalendarioa"), QStringLiteral("ToolButton11a"),
                                QStringLiteral("ToolButton11")};

    // Hints that differ from the model's, by control (an empty text: no hint).
    std::map<QString, QString> hints;
    // The note's background.
    QColor noteColour;
    // Number cells enabled whatever the count (rows counted from 1).
    std::set<int> enabledAreaNumbers{1, 2};
    std::set<int> enabledCostNumbers{1, 2};
    // Colours of the table rows in use and out of use (invalid: the inputs stay cream).
    ItemCountSelector::Colours rowColours;

    // Lists.
    QStringList costItems;
    bool hiddenRuralItems = false; // CBoxApoio

    // Texts that differ from the model's design defaults, by control.
    std::map<QString, QString> defaults;
    int areaCount = 2;
    int costCount = 2;
    // The counts are chosen when the form is shown, not at design.
    bool countsChosenOnShow = false;

    // Where the focus goes when a state is chosen.
    QString stateFocus = QStringLiteral("E1A");
    // "Funções de Apoio" in the main menu.
    bool supportFunctions = true;
    // "Tabelas de Apoio": the tables of the use the form was opened for (CostMethodForm::setRuralUse),
    // or always the urban or rural.
    enum class Tables { ByUse, Urban, Rural };
    Tables tables = Tables::ByUse;
    // Clearing empties the result page's market-update factor.
    bool clearingEmptiesFactor = true;

    HowTo guide = HowTo::Custo1;
    QString storedWorkType;        // "QCB"
    QString storedWorkDescription; // "Evolutivo - Valor Total do Imóvel"

    // The calculation and where its result goes.
    CubCost::CostCalculationVariant variant;
    CubCost::ResultadoBenf* result = nullptr;
    // The form's result page (a start-up form), null until the pages exist.
    std::function<CostResultPage*()> page;
};

// What the descriptors of the cost forms share.
namespace CostForm {

// The finish standards of the predominant and other areas.
QStringList FinishStandards();
// The items of the costs not included in the CUB, urban and rural.
QStringList UrbanCostItems();
QStringList RuralCostItems();
// The identification block of the total-value form, with its district label.
std::vector<IdentificationField> UrbanIdentification(const QString& districtLabel);
// The identification block of the rural building-cost form.
std::vector<IdentificationField> RuralIdentification();

} // namespace CostForm
