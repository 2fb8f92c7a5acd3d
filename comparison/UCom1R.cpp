/*
 * Builds the rural full report's input form. The form class holds no logic of its own: the
 * constructor passes RuralFullReportInput() to ComparisonInputForm, and that descriptor is built
 * here from scratch. It sets the eight-field identification block, the fourteen rural factor
 * names, table heads in hectares, the rural limit table, behaviour flags and the two limit-warning
 * texts. It also wires in the shared RuralFullReport data set, the rural result pages and the
 * rural menu.
 */
#include "comparison/UCom1R.h"

#include "comparison/UCom1Links.h"
#include "platform/Controls.h"

// Starts null, so nothing may reach the form through this pointer before it has been created.
TFormComparativo1R* FormComparativo1R = nullptr;

// The descriptor is rebuilt for every form constructed, so the identification block and the menu
// entries are made anew each time.
TFormComparativo1R::TFormComparativo1R() : ComparisonInputForm(RuralFullReportInput()) {}

namespace {

using Kind = IdentificationField::Kind;
using ComparisonInput::field;

// Fourteen names, passed to the descriptor as the factor names.
QStringList ruralFactorNames()
{
    return {QStringLiteral("Acesso"),           QStringLiteral("Aproveitamento"), QStringLiteral("Área"),
            QStringLiteral("Capacidade de Uso"), QStringLiteral("Circulação"),    QStringLiteral("Fonte"),
            QStringLiteral("Limitação de Uso"), QStringLiteral("Localização"),    QStringLiteral("Oferta"),
            QStringLiteral("Recursos Hídricos"), QStringLiteral("Renda"),         QStringLiteral("Situação"),
            QStringLiteral("Topografia"),       QStringLiteral("Transposição")};
}

// Eight fields, each label just left of its control and level with its text, as in the urban
// block; Enter walks them in this order, the date after the state.
std::vector<IdentificationField> ruralIdentification()
{
    std::vector<IdentificationField> fields;
    IdentificationField id = field("Ed11", Kind::Edit, "1) IDENTIFICAÇÃO:", {129, 12, 232, 21}, 21,
                                   "Digite a identificação", HeaderSlot::Identification);
    // Only the identification entry is flagged as a heading; its label is the one carrying the
    // section number.
    id.heading = true;
    fields.push_back(id);
    IdentificationField grade =
        field("CBox3", Kind::ListCombo, "Grau de fundamentação ( NBR 14653 / 2019 ):", {752, 12, 65, 21}, 1,
              "Selecione o grau de fundamentação", HeaderSlot::None);
    grade.items = ComparisonInput::Grades();
    // The grade combo opens showing "1" before the user picks anything.
    grade.initialText = QStringLiteral("1");
    fields.push_back(grade);
    // An editable combo, so the report type may be one of ReportTypes() or free text.
    IdentificationField type = field("CBox2", Kind::EditCombo, "Tipo do laudo:", {129, 44, 288, 21}, 26,
                                     "Selecione ou digite o tipo de laudo", HeaderSlot::ReportType);
    type.items = ComparisonInput::ReportTypes();
    fields.push_back(type);
    fields.push_back(field("Ed13", Kind::Edit, "Solicitante:", {488, 44, 329, 21}, 24, "Digite o solicitante",
                           HeaderSlot::Requester));
    // The location takes the street's place in the report header.
    fields.push_back(field("Ed14", Kind::Edit, "Localização:", {129, 75, 688, 21}, 79, "Digite a localização",
                           HeaderSlot::Street));
    fields.push_back(
        field("Ed18", Kind::Edit, "Cidade:", {129, 106, 504, 21}, 50, "Digite a cidade", HeaderSlot::City));
    IdentificationField state =
        field("CBox1", Kind::ListCombo, "Estado:", {688, 106, 129, 21}, 14, "Selecione o Estado", HeaderSlot::State);
    state.items = ComparisonInput::StateNames();
    fields.push_back(state);
    // Its rectangle sits on the top row, between the identification (x 129, width 232, so ending
    // at 361) and the grade at x 752. Yet it is appended last, so screen position and Enter order
    // differ.
    IdentificationField date = Identification::dateField({408, 13, 64, 21});
    fields.push_back(date);
    return fields;
}

} // namespace

ComparisonInputDescriptor RuralFullReportInput()
{
    // Built from an empty descriptor rather than OpinionBase, so every member not set below keeps
    // ComparisonInputDescriptor's default.
    ComparisonInputDescriptor d;
    d.formName = QStringLiteral("FormComparativo1R");
    d.caption = QStringLiteral("Quintor 6.0 - Comparativo de Dados de Mercado ");
    // Same text as the caption, but with a trailing " - ".
    d.clockTitle = QStringLiteral("Quintor 6.0 - Comparativo de Dados de Mercado - ");
    d.outerSize = {882, 635};
    d.bannerHeight = 75;
    // Centred on the banner, as the urban heading.
    d.banner = {{QStringLiteral("Método Comparativo de Dados de Mercado - Imóveis Rurais"), {0, 26}, 19, true}};
    d.identificationRect = {2, 109, 839, 141};
    d.identification = ruralIdentification();
    // 250 is the identification rectangle's top plus its height, 109 + 141, so the counts begin
    // where that block ends.
    d.countsTop = 250;
    d.homogenisationTop = 305;
    d.modeGroupFirst = true;
    d.abntLabel = QStringLiteral(" ( ABNT )");
    d.buttonPanelBevel = 1;
    d.namingHeading = QStringLiteral("4) NOMEAÇÃO DOS FATORES:");
    d.separatorFont = platform::Font::arial(7);
    d.separatorWidth = 556;
    d.factorNames = ruralFactorNames();
    // Markers and required fields come from the sets shared by the full reports, not from a rural
    // list.
    d.markers = ComparisonInput::FullReportMarkers;
    d.required = ComparisonInput::FullReportRequired();
    d.firstFactorMarker = QStringLiteral("Cbx25a");
    // Areas in hectares and unit values per hectare, where the urban tables use m2.
    d.table.leftHeads = {QStringLiteral("V.Ofert (R$)"), QStringLiteral("A.Equiv (ha)"), QStringLiteral("V.Unt(R$/ha)")};
    d.table.homogenisedHead = QStringLiteral("V.Hom(R$/ha)");
    d.limits = GradeLimits::RuralGradeLimitTable();
    d.gradeChoiceAppliesLimits = false;
    d.stateChoiceMovesFocus = false;
    d.markerFocusEnablesUnmark = true;
    d.avancarOnce = true;
    d.sumModeLocksOfferName = true;
    // The two warnings are the same text except that the sum-mode one ends with a note that the
    // offer factor is discarded. \r breaks the lines.
    d.setMessageProduct = QStringLiteral(
        "Atenção!!!!\rO Conjunto (Multiplicação) de Fatores Extrapola os Parâmetros Limites da Norma.\r\rO resultado "
        "da multiplicação dos fatores de uma amostra deve estar\rcontido dentro do limite recomendado pela Norma.\r( "
        "vide item 3 deste formulário ).");
    d.setMessageSum = QStringLiteral(
        "Atenção!!!!\rO Conjunto (Multiplicação) de Fatores Extrapola os Parâmetros Limites da Norma.\r\rO resultado "
        "da multiplicação dos fatores de uma amostra deve estar\rcontido dentro do limite recomendado pela Norma.\r"
        "(vide item 3 deste formulário).\r\rObs: Descartado o Fator de Oferta");
    d.storedWorkType = QStringLiteral("CMR");
    d.storedWorkDescription = QStringLiteral("Laudo Comparativo Rural");
    // The same global data set the rural result pages are built with, so input and results share
    // one store.
    d.data = &RuralFullReport;
    // Only the factory is stored here; the form calls it when it needs the pages.
    d.resultPages = RuralFullReportPages;
    d.guide = HowTo::ComparativoR;
    d.menu = RuralFullReportMenu();
    return d;
}
