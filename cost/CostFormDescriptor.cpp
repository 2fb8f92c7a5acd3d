/*
 * Supplies the lists and identification blocks that the cost-form descriptors share. Each
 * identification field is made by a local helper that adds the label's control name to
 * Identification::field, with no header slot. The fields that feed the report header then get
 * their slot set. Both blocks start from the same five first-row fields and append their own
 * address rows, in tab order, so the urban block has eleven fields and the rural one eight.
 */
#include "cost/CostFormDescriptor.h"

namespace CostForm {

namespace {

using Kind = IdentificationField::Kind;

// Every field starts with HeaderSlot::None; callers overwrite the slot only for fields whose text
// goes into a header slot, so the grade field keeps None.
IdentificationField field(const char* labelName, const char* name, Kind kind, const char* label, QRect rect,
                              int maxLength, const char* hint)
{
    IdentificationField f = Identification::field(name, kind, label, rect, maxLength, hint, HeaderSlot::None);
    f.labelName = QString::fromLatin1(labelName);
    return f;
}

// The fields every member has in its first two rows: identification, date, grade, report type,
// requester.
std::vector<IdentificationField> firstRows()
{
    // Only the identification is marked as a heading, and its label is placed explicitly at (8,
    // 10), to the left of its edit at x 158.
    IdentificationField id =
        field("Label47", "Ed1", Kind::Edit, "1) IDENTIFICAÇÃO:", {158, 10, 178, 21}, 21, "Digite a identificação");
    id.heading = true;
    id.labelPos = {8, 10};
    id.slot = HeaderSlot::Identification;
    // Built by Identification::dateField, so only its label's control name is changed here.
    IdentificationField date = Identification::dateField({384, 10, 80, 21});
    date.labelName = QStringLiteral("Label38");
    IdentificationField grade = field("Label39", "CBox3", Kind::ListCombo, "Grau de fundamentação ( NBR 14653 ):",
                                          {722, 10, 45, 21}, 1, "Selecione o grau de fundamentação");
    // Each item is one character long, which fits the field's maxLength of 1.
    grade.items = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    IdentificationField type = field("Label48", "CBox2", Kind::EditCombo, "Tipo do laudo:", {112, 40, 250, 21}, 26,
                                         "Selecione ou digite o tipo de laudo");
    type.items = Identification::ReportTypes();
    type.slot = HeaderSlot::ReportType;
    IdentificationField requester =
        field("Label49", "Ed2", Kind::Edit, "Solicitante:", {458, 40, 309, 21}, 24, "Digite o solicitante");
    requester.slot = HeaderSlot::Requester;
    return {id, date, grade, type, requester};
}

IdentificationField stateField(QRect rect)
{
    // Every field that ends a row stops at x 767: state 642 + 125, grade 722 + 45, requester 458 +
    // 309, urban complement 612 + 155 and rural location 112 + 655.
    IdentificationField state =
        field("Label55", "CBox1", Kind::ListCombo, "Estado:", rect, 14, "Selecione o Estado");
    state.items = Identification::StateNames();
    state.slot = HeaderSlot::State;
    return state;
}

} // namespace

// Nine grades, best first; the predominant-area combo and every other-area row list them.
QStringList FinishStandards()
{
    return {QStringLiteral("Alto luxo"), QStringLiteral("Alto luxo / Alto"), QStringLiteral("Alto"),
            QStringLiteral("Alto / Normal"), QStringLiteral("Normal"), QStringLiteral("Normal / Baixo"),
            QStringLiteral("Baixo"), QStringLiteral("Baixo / Mínimo"), QStringLiteral("Mínimo")};
}

// Sixteen items for eighteen cost rows; the rows' combos also accept free text.
QStringList UrbanCostItems()
{
    return {QStringLiteral("Ar Condicionado"), QStringLiteral("Aquecedores"), QStringLiteral("Calafetação"),
            QStringLiteral("Constituição Condomínio"), QStringLiteral("Corretagem e Publicidade"),
            QStringLiteral("Elevadores"), QStringLiteral("Equipamentos de Garagem"), QStringLiteral("Fogões"),
            QStringLiteral("Fundações Especiais"), QStringLiteral("Impostos e Taxas"),
            QStringLiteral("Instalação Contra Incêndio"), QStringLiteral("Instalações Especiais"),
            QStringLiteral("Obras Complementares"), QStringLiteral("Playgrounds"), QStringLiteral("Projetos"),
            QStringLiteral("Telefone Interno")};
}

// Also sixteen items, in alphabetical order, partly shared with the urban list.
QStringList RuralCostItems()
{
    return {QStringLiteral("Aquecedores"), QStringLiteral("Ar Condicionado"), QStringLiteral("Arrimos"),
            QStringLiteral("Cercas"), QStringLiteral("Fundações Especiais"), QStringLiteral("Impermeabilizações"),
            QStringLiteral("Impostos e Taxas"), QStringLiteral("Instalações Especiais"), QStringLiteral("Muros"),
            QStringLiteral("Obras Complementares"), QStringLiteral("Piscina"), QStringLiteral("Playgrounds"),
            QStringLiteral("Projetos"), QStringLiteral("Quadras"), QStringLiteral("Quiosques"),
            QStringLiteral("Reservatórios de Água")};
}

std::vector<IdentificationField> UrbanIdentification(const QString& districtLabel)
{
    std::vector<IdentificationField> fields = firstRows();
    IdentificationField street =
        field("Label50", "Ed3", Kind::Edit, "Logradouro:", {112, 70, 330, 21}, 50, "Digite o nome da rua");
    street.slot = HeaderSlot::Street;
    IdentificationField number = field("Label51", "Ed4", Kind::Edit, "Nº:", {478, 70, 70, 21}, 6, "Digite o número");
    number.slot = HeaderSlot::Number;
    IdentificationField complement =
        field("Label52", "Ed5", Kind::Edit, "Compl.:", {612, 70, 155, 21}, 12, "Digite o complemento");
    complement.slot = HeaderSlot::Complement;
    // Created with an empty label, which the caller's districtLabel then replaces.
    IdentificationField district = field("Label53", "Ed6", Kind::Edit, "", {112, 100, 230, 21}, 29, "Digite o bairro");
    district.label = districtLabel;
    district.slot = HeaderSlot::District;
    IdentificationField city = field("Label54", "Ed7", Kind::Edit, "Cidade:", {412, 100, 170, 21}, 29, "");
    city.slot = HeaderSlot::City;
    fields.insert(fields.end(), {street, number, complement, district, city, stateField({642, 100, 125, 21})});
    return fields;
}

std::vector<IdentificationField> RuralIdentification()
{
    // Keeps the urban block's Ed3 and Ed7 control names and its Street and City slots, so the same
    // header slots are filled. It drops the number, complement and district, and the location
    // field's 79-character limit and 655-pixel width cover the whole row.
    std::vector<IdentificationField> fields = firstRows();
    IdentificationField location =
        field("Label50", "Ed3", Kind::Edit, "Localização:", {112, 70, 655, 21}, 79, "Digite o nome da rua");
    location.slot = HeaderSlot::Street;
    IdentificationField city = field("Label54", "Ed7", Kind::Edit, "Cidade:", {112, 100, 400, 21}, 50, "");
    city.slot = HeaderSlot::City;
    fields.insert(fields.end(), {location, city, stateField({642, 100, 125, 21})});
    return fields;
}

} // namespace CostForm
