// The petitions an expert appointed by a court addresses to the judge: the fee proposal, the
// filing of the report and the request for further documents, written from the texts of the
// petition tool's fields. Plain text in, plain text out; no widget.
//
// A letter is one text whose paragraphs end with a carriage return ("\r", no line feed): k
// returns in a row leave k - 1 empty lines, and none follows the last paragraph. It opens with
// the judge and the court; every paragraph after that begins with an indent of 20 blanks.
// The words are put together as a lawyer writes them: the court's number as an ordinal
// ("2ª Vara"), the fee with its currency ("R$ 1.500,00 (um mil e quinhentos reais)."), one full
// stop at the end of a sentence, and "nomeado"/"nomeada" agreeing with the appointment.
#pragma once
#include <QString>
#include <QStringList>

namespace PetitionLetters {

enum class Kind { FeeProposal, ReportFiling, FurtherDocuments };

// The field texts a letter takes, exactly as they stand in the fields (no trimming): the date
// and the taxpayer number with the slashes, points and dash of their masks.
struct Fields {
    QString salutation; // "Exmo. Sr. Juiz", "Exma. Sra. Juíza"
    QString date;       // "Data:"
    // The expert ("1) DADOS PESSOAIS:").
    QString name, nationality, maritalStatus, profession, identity, cpf;
    QString areaCode, phone1, phone2;
    QString street, number, complement, neighbourhood, city, state;
    // The case ("2) DADOS DO PROCESSO:"). The type of action follows the word "ação" as typed
    // ("de desapropriação", "renovatória").
    QString actionType, caseNumber, court, courtType, judicialDistrict, courtState;
    QString appointment, plaintiff, defendant;
    // Fee proposal: the fee in figures ("1.500,00") and in words.
    QString feeInFigures, feeInWords;
    // Report filing: the report's number of sheets.
    QString sheets;
    // Further documents: the term in days, who is summoned ("Autor", "Réu") and the documents,
    // one to eight.
    QString days, summoned;
    QStringList documents;
};

inline constexpr int IndentBlanks = 20;

// The salutation of a letter for the judge list's text: "Juiz" gives "Exmo. Sr. Juiz", any
// other text "Exma. Sra. Juíza".
QString salutation(const QString& judge);

// The court's number as the ordinal of "Vara": "2", "2º", "2o" and "2a" give "2ª"; any other
// text stays as typed.
QString courtOrdinal(const QString& court);

// Whether the appointment ("perita", "assistente técnica", "perito judicial") names a woman:
// its first word that shows a gender, before any "de", "do", "da"... ends in "a".
bool feminine(const QString& appointment);

// text with a full stop at its end, unless it already ends a sentence ("V. Exa.").
QString withFullStop(const QString& text);

// Breaks before the body and before the signature of the further-documents letter, for its
// number of documents (1 to 8): the more documents, the fewer empty lines.
int breaksBeforeBody(int documents);
int breaksBeforeSignature(int documents);

// The letter of kind from fields. The further-documents letter lists every text of
// fields.documents (one to eight).
QString letter(Kind kind, const Fields& fields);

// The fee as the fill takes it from "Valor dos Honorários:".
struct Fee {
    QString rewritten; // the field's text rewritten in the number's general form ("12,50" -> "12,5")
    QString refusal;   // the range message; empty when the fee is accepted
    QString inFigures; // "1.500,00"
    QString inWords;   // "um mil e quinhentos reais", no blank at either end
};
// Reads typed (a text that is not a number throws Calc::ConversionError), rounds it to
// centavos and checks it: no more than zero, or 10^15 and above, is refused with its message.
Fee fee(const QString& typed);

} // namespace PetitionLetters
