/*
 * Holds the petition form's field table and derives the stored-work layout from it. rows() lists
 * every label once, with a control name per kind. storedPlaces() walks those rows kind by kind to
 * fix the stored order. storedKind() turns each place into a StoredWork field through fieldOf, and
 * adds a record check that finds the count, masked and document fields by their positions. The
 * lists, masks and focus moves serve the form that builds the panels. Every table is a
 * function-local static built on first call, and places keep pointers into the static vector of
 * rows().
 */
#include "tools/PetitionFields.h"

#include "platform/DateMask.h"

#include <QRegularExpression>

namespace PetitionFields {

namespace {

using F = PetitionLetters::Fields;
using StoredWork::Field;

// Each place takes a digit or a blank, so a CPF whose masked places are still unfilled still fits.
// The same pattern checks the stored field and fitsMask.
const char* const CpfPattern = "[0-9 ]{3}\\.[0-9 ]{3}\\.[0-9 ]{3}-[0-9 ]{2}";

QStringList states()
{
    return {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MT", "MS", "PA",
            "PB", "PR", "PE", "PI", "RJ", "RS", "RN", "RO", "RR", "SC", "SP", "SE", "TO"};
}

// Maps a stored place to its check. The kind list takes one of the three kind names; the fee in
// words and the documents are text; a date may be empty or must fit the date mask. Row places are
// chosen by their input.
Field fieldOf(const StoredPlace& place)
{
    switch (place.what) {
    case StoredPlace::KindList: return Field::item(kindNames());
    case StoredPlace::Words: return Field::text(0, 1);
    case StoredPlace::Document: return Field::text();
    case StoredPlace::Date: return Field::custom([](const QString& t) { return t.isEmpty() || fitsMask(Input::Date, t); });
    // Row falls through to the row switch. place.row is set for Row and Date places only, and Date
    // has already returned above.
    case StoredPlace::Row: break;
    }
    const FieldRow& row = *place.row;
    switch (row.input) {
    case Input::Cpf: return Field::matching(QString::fromLatin1(CpfPattern));
    case Input::Amount: return Field::typedNumber(row.limit);
    // The document count is bounded by 1 and DocumentCount.
    case Input::Count: return Field::count(1, DocumentCount);
    case Input::State:
    case Input::Judge:
    case Input::Party: return Field::item(itemsOf(row.input));
    // Text rows, and CourtType, whose list also takes typed text, get plain text bounded by the
    // row's limit.
    default: return Field::text(row.limit);
    }
}

} // namespace

QStringList kindNames()
{
    return {QStringLiteral("Proposta de Honorários"), QStringLiteral("Juntada do Laudo nos autos"),
            QStringLiteral("Documentação Complementar")};
}

const std::vector<FieldRow>& rows()
{
    // A nullptr name leaves that kind's panel without the field: "Valor dos Honorários" and "CPF"
    // exist only in the fee proposal, "Nº de Folhas do Laudo" only in the report filing. The
    // "Estado:" and "Magistrado:" rows set checkedLateInFiling, and "Tipo da Ação:" sets
    // startsCaseData. A nullptr letter member means the field has no place in Fields.
    static const std::vector<FieldRow> rows{
        {"Data:", {"MData", "MDataB", "MDataA"}, Input::Date, 10, 90, &F::date},
        {"Nome:", {"Ed1", "Ed1B", "Ed1A"}, Input::Text, 0, 350, &F::name},
        {"Nacionalidade:", {"Ed2", "Ed2B", nullptr}, Input::Text, 29, 160, &F::nationality},
        {"Estado civil:", {"Ed3", "Ed3B", nullptr}, Input::Text, 50, 170, &F::maritalStatus},
        {"Profissão:", {"Ed4", "Ed4B", "Ed19A"}, Input::Text, 50, 180, &F::profession},
        {"Nº da Identidade:", {"Ed5", "Ed5B", "Ed20A"}, Input::Text, 50, 150, &F::identity},
        {"CPF:", {"MCPF", nullptr, nullptr}, Input::Cpf, 14, 120, &F::cpf},
        {"DDD:", {"Ed7", "Ed6B", nullptr}, Input::Text, 50, 50, &F::areaCode},
        {"Telefone 1:", {"Ed8", "Ed7B", nullptr}, Input::Text, 50, 115, &F::phone1},
        {"Telefone 2:", {"Ed9", "Ed8B", nullptr}, Input::Text, 50, 115, &F::phone2},
        {"Logradouro (Rua, Av, Praça etc):", {"Ed10", "Ed9B", nullptr}, Input::Text, 29, 220, &F::street},
        {"Nº:", {"Ed11", "Ed10B", nullptr}, Input::Text, 6, 55, &F::number, "Digite o número"},
        {"Compl.:", {"Ed12", "Ed11B", nullptr}, Input::Text, 12, 100, &F::complement, "Digite o complemento"},
        {"Bairro:", {"Ed13", "Ed12B", nullptr}, Input::Text, 29, 160, &F::neighbourhood, "Digite o bairro"},
        {"Cidade:", {"Ed14", "Ed13B", "Ed2A"}, Input::Text, 29, 160, &F::city},
        {"Estado:", {"CBox1", "CBox1B", "CBox1A"}, Input::State, 0, 55, &F::state, "Selecione o Estado", true},
        {"Tipo da Ação:", {"Ed15", "Ed14B", "Ed3A"}, Input::Text, 0, 300, &F::actionType, nullptr, false, true},
        {"Nº de Identificação Processo:", {"Ed16", "Ed15B", "Ed4A"}, Input::Text, 0, 220, &F::caseNumber},
        {"Vara:", {"Ed17", "Ed16B", "Ed5A"}, Input::Text, 0, 60, &F::court},
        {"Tipo da Vara:", {"Ed18", "Ed17B", "Ed6A"}, Input::CourtType, 14, 130, &F::courtType,
         "Selecione ou digite o tipo da vara"},
        {"Comarca:", {"Ed19", "Ed18B", "Ed7A"}, Input::Text, 0, 220, &F::judicialDistrict},
        {"Estado:", {"CBox2", "CBox2B", "CBox2A"}, Input::State, 0, 55, &F::courtState, "Selecione o Estado", true},
        {"Tipo da Nomeação:", {"Ed20", "Ed19B", "Ed8A"}, Input::Text, 0, 220, &F::appointment},
        {"Nome do Autor:", {"Ed21", "Ed20B", "Ed9A"}, Input::Text, 0, 390, &F::plaintiff},
        {"Nome do Réu:", {"Ed22", "Ed21B", "Ed10A"}, Input::Text, 0, 390, &F::defendant},
        {"Magistrado:", {"CBox3", "CBox3B", "CBox4A"}, Input::Judge, 0, 90, nullptr, nullptr, true},
        {"Valor dos Honorários:", {"Ed23", nullptr, nullptr}, Input::Amount, 50, 150, nullptr},
        {"Nº de Folhas do Laudo:", {nullptr, "Ed22B", nullptr}, Input::Amount, 50, 150, &F::sheets},
        {"Prazo Estimado (dias):", {nullptr, nullptr, "Ed21A"}, Input::Text, 0, 150, &F::days},
        {"Intimação para:", {nullptr, nullptr, "CBox3AA"}, Input::Party, 0, 90, &F::summoned},
        {"Selecione o Nº de Documentos:", {nullptr, nullptr, "CBoxDoc"}, Input::Count, 0, 60, nullptr},
    };
    return rows;
}

const std::vector<FocusMove>& focusAfterChoice()
{
    // Choosing in a list moves the focus to the named control. CBox1, the client's state, goes to
    // Ed15, "Tipo da Ação:". Ed18, the court type, is the one edit name here, and it goes to Ed19,
    // "Comarca:".
    static const std::vector<FocusMove> moves{
        {"CBox1", "Ed15"},   {"Ed18", "Ed19"},    {"CBox2", "Ed20"},   {"CBox3", "Ed23"},
        {"CBox1B", "Ed14B"}, {"CBox2B", "Ed19B"}, {"CBox3B", "Ed22B"}, {"CBox1A", "Ed3A"},
        {"CBox2A", "Ed8A"},  {"CBox4A", "Ed21A"}, {"CBox3AA", "CBoxDoc"},
    };
    return moves;
}

bool isList(Input input)
{
    // CourtType counts as a list although it also takes typed text; Document and the text inputs
    // do not.
    return input == Input::State || input == Input::CourtType || input == Input::Judge || input == Input::Party ||
           input == Input::Count;
}

bool isMasked(Input input)
{
    return input == Input::Date || input == Input::Cpf;
}

QStringList itemsOf(Input input)
{
    switch (input) {
    case Input::State: return states();
    case Input::CourtType:
        return {QStringLiteral("Cível"), QStringLiteral("Criminal"), QStringLiteral("da Família"),
                QStringLiteral("da Fazenda")};
    case Input::Judge: return {QStringLiteral("Juiz"), QStringLiteral("Juíza")};
    case Input::Party: return {QStringLiteral("Autor"), QStringLiteral("Réu")};
    case Input::Count: return {"1", "2", "3", "4", "5", "6", "7", "8"};
    // Text, masked and amount inputs have no items, so they get an empty list.
    default: return {};
    }
}

QString maskOf(Input input)
{
    // Any input other than Date gets the CPF mask, so only masked inputs should be passed.
    return input == Input::Date ? QStringLiteral("!99/99/0000;1;_") : QStringLiteral("000\\.000\\.000\\-00;1;_");
}

bool fitsMask(Input input, const QString& text)
{
    // Dates go to the platform check. Every other input is tested against the anchored CPF
    // pattern, so "123.456.789-01" fits while "12345678901" does not.
    if (input == Input::Date)
        return platform::isMaskedDateText(text);
    static const QRegularExpression cpf(QRegularExpression::anchoredPattern(QString::fromLatin1(CpfPattern)));
    return cpf.match(text).hasMatch();
}

const std::vector<StoredPlace>& storedPlaces()
{
    // Built once. The kind list comes first. Then, for each kind in order, come the rows that kind
    // names except the date: the fee in words follows the fee-proposal amount, and the eight
    // documents follow the further-documents rows. The three dates come last, each pointing at the
    // date row.
    static const std::vector<StoredPlace> places = [] {
        const Kind kinds[] = {Kind::FeeProposal, Kind::ReportFiling, Kind::FurtherDocuments};
        std::vector<StoredPlace> p{{StoredPlace::KindList, Kind::FeeProposal, nullptr, -1}};
        for (Kind k : kinds) {
            for (const FieldRow& row : rows()) {
                // A row is skipped where this kind's name is nullptr; the date row is skipped
                // because dates are stored at the end.
                if (!row.names[static_cast<std::size_t>(index(k))] || row.input == Input::Date)
                    continue;
                p.push_back({StoredPlace::Row, k, &row, -1});
                // Both amount rows use Input::Amount, but only the fee-proposal one, "Valor dos
                // Honorários", is named for that kind, so exactly one words place is added.
                if (row.input == Input::Amount && k == Kind::FeeProposal)
                    p.push_back({StoredPlace::Words, k, nullptr, -1});
            }
            if (k == Kind::FurtherDocuments)
                for (int d = 0; d < DocumentCount; ++d)
                    p.push_back({StoredPlace::Document, k, nullptr, d});
        }
        for (Kind k : kinds)
            p.push_back({StoredPlace::Date, k, &rows().front(), -1});
        return p;
    }();
    return places;
}

const StoredWork::FileKind& storedKind()
{
    // Each place adds exactly one field, so an index into fields is also the index of that place
    // in storedPlaces().
    static const StoredWork::FileKind kind = [] {
        std::vector<Field> fields;
        int countField = -1, firstDocument = -1;
        std::vector<int> masked; // the dates and the taxpayer number show their places even when empty
        for (const StoredPlace& p : storedPlaces()) {
            // Only the further-documents count row uses Input::Count, so countField ends at its
            // single position.
            if (p.row && p.row->input == Input::Count)
                countField = static_cast<int>(fields.size());
            // The masked positions are the fee-proposal CPF and the three date places, since every
            // date place points at the date row.
            if (p.row && isMasked(p.row->input))
                masked.push_back(static_cast<int>(fields.size()));
            if (p.what == StoredPlace::Document && p.document == 0)
                firstDocument = static_cast<int>(fields.size());
            fields.push_back(fieldOf(p));
        }
        return StoredWork::FileKind{
            QStringLiteral("MTP"), QStringLiteral("Modelos de Petições"), fields, {},
            // The count and the masked fields are always shown; the documents beyond the count are
            // empty, as the form keeps them.
            [countField, firstDocument, masked](const StoredWork::Record& r) {
                // A record passes only with a count, every date and the CPF filled, and the
                // documents beyond the count empty. A count of "3" requires documents 4 to 8,
                // indices 3 to 7, to be empty.
                if (r.fields[countField].isEmpty())
                    return false;
                for (int m : masked)
                    if (r.fields[m].isEmpty())
                        return false;
                // A count that is not a number reads as 0 through toInt, and then every document
                // must be empty.
                const int n = r.fields[countField].toInt();
                for (int d = n; d < DocumentCount; ++d)
                    if (!r.fields[firstDocument + d].isEmpty())
                        return false;
                return true;
            }};
    }();
    return kind;
}

} // namespace PetitionFields
