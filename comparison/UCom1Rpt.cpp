/*
 * Builds the rural technical opinion's input form. The constructor hands RuralOpinionInput() to
 * ComparisonInputForm. That function starts from ComparisonInput::OpinionBase() and overrides only
 * the form name, the two-line banner, a six-field identification block with no grade or report
 * type, seven rural factor names with their slot order, hectare table heads, stored-work tags, the
 * RuralOpinion data set, the pages, the guide and the menu.
 */
#include "comparison/UCom1Rpt.h"

#include "comparison/OpinionDataSet.h"
#include "comparison/UCom1ptLinks.h"

TFormComparativo1Rpt* FormComparativo1Rpt = nullptr;

TFormComparativo1Rpt::TFormComparativo1Rpt() : ComparisonInputForm(RuralOpinionInput()) {}

namespace {

using Kind = IdentificationField::Kind;
using ComparisonInput::field;

// Identification, date and requester; the location across the block; city and state. Enter
// walks identification, requester, location, city, state and date, after every other control
// of the form.
std::vector<IdentificationField> ruralIdentification()
{
    std::vector<IdentificationField> fields;
    IdentificationField id = field("Ed11", Kind::Edit, "1) IDENTIFICAÇÃO:", {139, 14, 220, 21}, 21,
                                   "Digite a identificação", HeaderSlot::Identification);
    id.heading = true;
    fields.push_back(id);
    fields.push_back(field("Ed13", Kind::Edit, "Solicitante:", {588, 14, 229, 21}, 24, "Digite o solicitante",
                           HeaderSlot::Requester));
    // The location takes the street's place in the report header.
    fields.push_back(field("Ed14", Kind::Edit, "Localização:", {139, 54, 678, 21}, 79, "Digite a localização",
                           HeaderSlot::Street));
    fields.push_back(
        field("Ed18", Kind::Edit, "Cidade:", {139, 94, 494, 21}, 50, "Digite a cidade", HeaderSlot::City));
    IdentificationField state =
        field("CBox1", Kind::ListCombo, "Estado:", {688, 94, 129, 21}, 14, "Selecione o Estado", HeaderSlot::State);
    state.items = ComparisonInput::StateNames();
    fields.push_back(state);
    IdentificationField date = Identification::dateField({410, 14, 72, 21});
    fields.push_back(date);
    // Run after all six entries are pushed, so the flag reaches the date as well.
    for (IdentificationField& f : fields)
        f.last = true;
    return fields;
}

// Seven names, against the fourteen of the rural full report.
QStringList ruralFactorNames()
{
    return {QStringLiteral("Acesso"),      QStringLiteral("Aproveitamento"), QStringLiteral("Circulação"),
            QStringLiteral("Localização"), QStringLiteral("Oferta"),         QStringLiteral("Renda"),
            QStringLiteral("Topografia")};
}

} // namespace

ComparisonInputDescriptor RuralOpinionInput()
{
    // OpinionBase supplies everything not overridden below, such as the caption and the sizes.
    ComparisonInputDescriptor d = ComparisonInput::OpinionBase();
    d.formName = QStringLiteral("FormComparativo1Rpt");
    d.banner = {{QStringLiteral("PTAM - Parecer Técnico de Avaliação Mercadológica"), {120, 8}, 24},
                {QStringLiteral("Método Comparativo de Dados de Mercado - Imóveis Rurais"), {148, 44}, 19}};
    d.identification = ruralIdentification();
    // Overrides the base value; the urban opinion leaves it as OpinionBase sets it.
    d.stateChoiceMovesFocus = false;
    d.factorNames = ruralFactorNames();
    // F10, F9, F8, F7, F6, F1, F2, F3, F4, F5.
    d.factorNameOrder = {9, 8, 7, 6, 5, 0, 1, 2, 3, 4};
    d.table.leftHeads = {QStringLiteral("V.Ofert (R$)"), QStringLiteral("A.Equiv (ha)"), QStringLiteral("V.Unt(R$/ha)")};
    d.table.homogenisedHead = QStringLiteral("V.Hom(R$/ha)");
    d.storedWorkType = QStringLiteral("CTR");
    d.storedWorkDescription = QStringLiteral("Parecer Técnico Rural");
    // The opinion writes into RuralOpinion, not RuralFullReport, so the two rural forms keep
    // separate data.
    d.data = &RuralOpinion;
    d.resultPages = RuralOpinionPages;
    d.guide = HowTo::ComparativoRpt;
    d.menu = RuralOpinionMenu();
    return d;
}
