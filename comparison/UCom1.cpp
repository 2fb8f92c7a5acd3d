/*
 * Describes the urban full-report input form of the market-comparison method as a
 * ComparisonInputDescriptor, which the ComparisonInputForm base uses to build the form.
 * urbanIdentification lists the section 1 identification fields, each with a name, a kind, a
 * caption, a rectangle, a number, a hint and a header slot, and some with list items or a starting
 * text. UrbanFullReportInput collects the captions, sizes, factor names, markers, grade limits,
 * warning texts, stored-work tags, data set, result pages, guide and menu.
 */
#include "comparison/UCom1.h"

#include "comparison/UCom1Links.h"
#include "platform/Controls.h"

TFormComparativo1* FormComparativo1 = nullptr;

// The whole form, from layout to menu, comes from the descriptor built by UrbanFullReportInput.
TFormComparativo1::TFormComparativo1() : ComparisonInputForm(UrbanFullReportInput()) {}

namespace {

using Kind = IdentificationField::Kind;
using ComparisonInput::field;

std::vector<IdentificationField> urbanIdentification()
{
    std::vector<IdentificationField> fields;
    // Only this first field is marked as a heading.
    IdentificationField id = field("Ed11", Kind::Edit, "1) IDENTIFICAÇÃO:", {129, 12, 232, 21}, 21,
                                   "Digite a identificação", HeaderSlot::Identification);
    id.heading = true;
    fields.push_back(id);
    // The grade combo is a list, starts at "1" and is tied to no header slot.
    IdentificationField grade =
        field("CBox3", Kind::ListCombo, "Grau de fundamentação ( NBR 14653 / 2011 ):", {752, 12, 65, 21}, 1,
              "Selecione o grau de fundamentação", HeaderSlot::None);
    grade.items = ComparisonInput::Grades();
    grade.initialText = QStringLiteral("1");
    fields.push_back(grade);
    // The report type is an editable combo: the user can pick one of the listed types or type
    // another.
    IdentificationField type = field("CBox2", Kind::EditCombo, "Tipo do laudo:", {129, 44, 288, 21}, 26,
                                     "Selecione ou digite o tipo de laudo", HeaderSlot::ReportType);
    type.items = ComparisonInput::ReportTypes();
    fields.push_back(type);
    fields.push_back(field("Ed13", Kind::Edit, "Solicitante:", {488, 44, 329, 21}, 24, "Digite o solicitante",
                           HeaderSlot::Requester));
    fields.push_back(field("Ed14", Kind::Edit, "Logradouro:", {129, 75, 430, 21}, 50, "Digite o nome da rua",
                           HeaderSlot::Street));
    fields.push_back(field("Ed15", Kind::Edit, "Nº:", {589, 75, 60, 21}, 6, "Digite o número", HeaderSlot::Number));
    fields.push_back(field("Ed16", Kind::Edit, "Compl.:", {706, 75, 111, 21}, 12, "Digite o complemento",
                           HeaderSlot::Complement));
    fields.push_back(
        field("Ed17", Kind::Edit, "Bairro:", {129, 106, 230, 21}, 29, "Digite o bairro", HeaderSlot::District));
    fields.push_back(
        field("Ed18", Kind::Edit, "Cidade:", {416, 106, 217, 21}, 29, "Digite a cidade", HeaderSlot::City));
    // The state is picked only from the fixed list of state names.
    IdentificationField state =
        field("CBox1", Kind::ListCombo, "Estado:", {688, 106, 129, 21}, 14, "Selecione o Estado", HeaderSlot::State);
    state.items = ComparisonInput::StateNames();
    fields.push_back(state);
    // The date field is placed on the top row between the identification and the grade (x 408, y
    // 12), but it is appended last.
    IdentificationField date = Identification::dateField({408, 12, 64, 21});
    date.last = true; // the date comes last in the form's tab order
    fields.push_back(date);
    return fields;
}

} // namespace

ComparisonInputDescriptor UrbanFullReportInput()
{
    ComparisonInputDescriptor d;
    d.formName = QStringLiteral("FormComparativo1");
    d.caption = QStringLiteral("Quintor 6.0 - Comparativo de Dados de Mercado ");
    d.clockTitle = QStringLiteral("Quintor 6.0 - Comparativo de Dados de Mercado - ");
    // The field rows sit at y 12, 44, 75 and 106, all inside the identification rectangle, which
    // is 136 px high.
    d.outerSize = {881, 635};
    d.bannerHeight = 76;
    d.banner = {{QStringLiteral("Método Comparativo de Dados de Mercado - Imóveis Urbanos"), {140, 26}}};
    d.identificationRect = {2, 111, 839, 136};
    d.identification = urbanIdentification();
    d.countsTop = 248;
    d.homogenisationTop = 304;
    d.modeGroupFirst = false;
    d.abntLabel = QStringLiteral("( ABNT )");
    d.buttonPanelBevel = 3;
    d.namingHeading = QStringLiteral("4) NOMEAÇÃO DOS FATORES:");
    d.separatorFont = platform::Font::standard().bold();
    d.separatorWidth = 834;
    d.factorNames = ComparisonInput::UrbanFactorNames();
    d.markers = ComparisonInput::FullReportMarkers;
    d.required = ComparisonInput::FullReportRequired();
    d.firstFactorMarker = QStringLiteral("Cbx25");
    // These texts become the three left head cells and the homogenised head of the SampleTable;
    // the urban pages use m2 units.
    d.table.leftHeads = {QStringLiteral("V.Ofert (R$)"), QStringLiteral("A.Equiv (m2)"), QStringLiteral("V.Unt(R$/m2)")};
    d.table.homogenisedHead = QStringLiteral("V.Hom(R$/m2)");
    // The grade limits come from the urban table; the rural form uses its own set.
    d.limits = GradeLimits::UrbanGradeLimitTable();
    // The two warnings are identical except that the second ends with a note that the offer factor
    // was discarded. Each \r starts a new line in the message.
    d.setMessageProduct = QStringLiteral(
        "Atenção!!!!\rO Conjunto (Multiplicação) de Fatores Extrapola os Parâmetros Limites da Norma.\r\rO resultado "
        "da multiplicação dos fatores de uma amostra deve estar contido\rdentro do limite recomendado pela Norma. ( "
        "vide item 3 deste formulário ).");
    d.setMessageSum = QStringLiteral(
        "Atenção!!!!\rO Conjunto (Multiplicação) de Fatores Extrapola os Parâmetros Limites da Norma.\r\rO resultado "
        "da multiplicação dos fatores de uma amostra deve estar contido\rdentro do limite recomendado pela Norma. "
        "(vide item 3 deste formulário).\r\rObs: Descartado o Fator de Oferta");
    d.storedWorkType = QStringLiteral("CMP");
    d.storedWorkDescription = QStringLiteral("Laudo Comparativo");
    // The form works on the shared UrbanFullReport data set, not on a copy.
    d.data = &UrbanFullReport;
    // The factory function itself is stored, not its result, so the result pages object is created
    // only when the form asks for it.
    d.resultPages = UrbanFullReportPages;
    d.guide = HowTo::Comparativo;
    d.menu = UrbanFullReportMenu();
    return d;
}
