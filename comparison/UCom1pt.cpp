/*
 * Builds the urban technical opinion's input form from ComparisonInput::OpinionBase(). It adds a
 * nine-field identification block in three rows with street, number, complement and district. It
 * also sets the shared urban factor names, a ten-slot order that interleaves them, m2 table heads,
 * stored-work tags, and the UrbanOpinion data set, pages, guide and menu. The constructor only
 * passes this descriptor to ComparisonInputForm.
 */
#include "comparison/UCom1pt.h"

#include "comparison/OpinionDataSet.h"
#include "comparison/UCom1ptLinks.h"

TFormComparativo1pt* FormComparativo1pt = nullptr;

TFormComparativo1pt::TFormComparativo1pt() : ComparisonInputForm(UrbanOpinionInput()) {}

namespace {

using Kind = IdentificationField::Kind;
using ComparisonInput::field;

// Three rows: identification, date and requester; street, number and complement; district,
// city and state. Enter walks them in this order.
std::vector<IdentificationField> urbanIdentification()
{
    std::vector<IdentificationField> fields;
    IdentificationField id = field("Ed11", Kind::Edit, "1) IDENTIFICAÇÃO:", {139, 14, 250, 21}, 35,
                                   "Digite a identificação", HeaderSlot::Identification);
    id.heading = true;
    fields.push_back(id);
    // Second in the vector, so Enter reaches the date right after the identification, unlike the
    // rural opinion where it comes last.
    IdentificationField date = Identification::dateField({436, 14, 72, 21});
    fields.push_back(date);
    fields.push_back(field("Ed13", Kind::Edit, "Solicitante:", {598, 14, 219, 21}, 38, "Digite o solicitante",
                           HeaderSlot::Requester));
    fields.push_back(field("Ed14", Kind::Edit, "Logradouro:", {139, 54, 420, 21}, 50, "Digite o Logradouro",
                           HeaderSlot::Street));
    fields.push_back(field("Ed15", Kind::Edit, "Nº:", {589, 54, 60, 21}, 6, "Digite o número", HeaderSlot::Number));
    fields.push_back(field("Ed16", Kind::Edit, "Compl.:", {706, 54, 111, 21}, 12, "Digite o complemento",
                           HeaderSlot::Complement));
    fields.push_back(
        field("Ed17", Kind::Edit, "Bairro:", {139, 94, 220, 21}, 29, "Digite o bairro", HeaderSlot::District));
    fields.push_back(
        field("Ed18", Kind::Edit, "Cidade:", {416, 94, 217, 21}, 29, "Digite a cidade", HeaderSlot::City));
    IdentificationField state =
        field("CBox1", Kind::ListCombo, "Estado:", {688, 94, 129, 21}, 14, "Selecione o Estado", HeaderSlot::State);
    state.items = ComparisonInput::StateNames();
    fields.push_back(state);
    return fields;
}

} // namespace

ComparisonInputDescriptor UrbanOpinionInput()
{
    // Unlike the rural opinion, stateChoiceMovesFocus is not set below, so the base value stands.
    ComparisonInputDescriptor d = ComparisonInput::OpinionBase();
    d.formName = QStringLiteral("FormComparativo1pt");
    d.banner = {{QStringLiteral("PTAM - Parecer Técnico de Avaliação Mercadológica"), {120, 8}, 24},
                {QStringLiteral("Método Comparativo de Dados de Mercado - Imóveis Urbanos"), {140, 44}, 19}};
    d.identification = urbanIdentification();
    d.factorNames = ComparisonInput::UrbanFactorNames();
    // F1, F6, F2, F7, F3, F8, F9, F4, F10, F5.
    d.factorNameOrder = {0, 5, 1, 6, 2, 7, 8, 3, 9, 4};
    // Areas in m2 and unit values per m2.
    d.table.leftHeads = {QStringLiteral("V.Ofert (R$)"), QStringLiteral("A.Equiv (m2)"), QStringLiteral("V.Unt(R$/m2)")};
    d.table.homogenisedHead = QStringLiteral("V.Hom(R$/m2)");
    d.storedWorkType = QStringLiteral("CTU");
    d.storedWorkDescription = QStringLiteral("Parecer Técnico Urbano");
    d.data = &UrbanOpinion;
    d.resultPages = UrbanOpinionPages;
    d.guide = HowTo::Comparativopt;
    d.menu = UrbanOpinionMenu();
    return d;
}
