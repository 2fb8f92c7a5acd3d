// The fields of the petition tool's three panels (fee proposal, report filing, further
// documents) as one table: a row per label, with each kind's control name, the kind of input,
// its limit, width and hint, and what the field is in a letter. The form builds its panels from
// it; the stored work (".MTP") declares its fields from it.
#pragma once
#include "common/StoredWork.h"
#include "tools/PetitionLetters.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace PetitionFields {

using Kind = PetitionLetters::Kind;
inline constexpr int KindCount = 3;
inline constexpr int DocumentCount = 8;
inline int index(Kind kind) { return static_cast<int>(kind); }

// "Proposta de Honorários", "Juntada do Laudo nos autos", "Documentação Complementar".
QStringList kindNames();

enum class Input {
    Date,      // masked "dd/mm/aaaa"
    Text,      // free text
    Cpf,       // masked taxpayer number
    State,     // the 27 states
    CourtType, // the court types, or a text typed
    Judge,     // "Juiz", "Juíza"
    Amount,    // the fee, the report's sheets: numeric keys
    Party,     // "Autor", "Réu"
    Count,     // number of documents, "1" to "8"
    Document,  // documents 1 to 8, no label
};

struct FieldRow {
    const char* label;                // UTF-8
    std::array<const char*, 3> names; // fee proposal, report filing, further documents; nullptr: none
    Input input;
    int limit;                        // characters that can be typed; 0: no limit
    int width;                        // of the input
    QString PetitionLetters::Fields::*letter; // what it is in a letter; nullptr: none
    const char* hint = nullptr;       // UTF-8
    // The report filing checks this list after the field that follows it.
    bool checkedLateInFiling = false;
    bool startsCaseData = false;      // first field of "2) DADOS DO PROCESSO:"
};

// The rows in the panels' tab order.
const std::vector<FieldRow>& rows();

// The list whose choice moves the focus on, and where to.
struct FocusMove {
    const char* list;
    const char* target;
};
const std::vector<FocusMove>& focusAfterChoice();

bool isList(Input input);
bool isMasked(Input input);
QStringList itemsOf(Input input);
// The mask of a masked input, written as in the forms ("!99/99/0000;1;_").
QString maskOf(Input input);
// Whether text has the shape of input's mask: digits or blanks in its places.
bool fitsMask(Input input, const QString& text);

// The work as stored, in order: the kind list; the fields of each kind but its date (the fee
// in words after the fee), fee proposal, report filing, further documents, the documents last;
// then the three dates.
struct StoredPlace {
    enum What { KindList, Row, Words, Document, Date } what;
    Kind kind;
    const FieldRow* row; // Row and Date
    int document;        // Document: 0 to 7
};
const std::vector<StoredPlace>& storedPlaces();
const StoredWork::FileKind& storedKind();

} // namespace PetitionFields
