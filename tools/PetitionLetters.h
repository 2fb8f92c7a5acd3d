// The petitions an expert appointed by a court addresses to the judge: the fee proposal, the
// filing of the report and the request for further documents, written from the texts of the
// petition tool's fields. Plain text in, plain text out; no widget.
//
// A letter is one text whose paragraphs end with a carriage return ("\r", no line feed): k
// returns in a row leave k - 1 empty lines, and none follows the last paragraph. Every
// paragraph but the first begins with an indent of 20 blanks. The fixed wording is kept as
// the courts have received it, odd punctuation included (" .", "V. Exa..", "Exma Sra. Juíza").
#pragma once
#include <QString>
#include <QStringList>

namespace PetitionLetters {

enum class Kind { FeeProposal, ReportFiling, FurtherDocuments };

// The field texts a letter takes, exactly as they stand in the fields (no trimming): the date
// and the taxpayer number with the slashes, points and dash of their masks.
struct Fields {
    QString salutation; // "Exmo. Sr. Juiz", "Exma Sra. Juíza", "Exma. Sra. Juíza"
    QString date;       // "Data:"
    // The expert ("1) DADOS PESSOAIS:").
    QString name, nationality, maritalStatus, profession, identity, cpf;
    QString areaCode, phone1, phone2;
    QString street, number, complement, neighbourhood, city, state;
    // The case ("2) DADOS DO PROCESSO:").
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

// The salutation of a letter for the judge list's text: "Juiz" gives "Exmo. Sr. Juiz"; any
// other text "Exma Sra. Juíza" in the fee proposal, "Exma. Sra. Juíza" in the other two.
QString salutation(Kind kind, const QString& judge);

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
// Reads typed (a text that is not a number throws platform::ConversionError), rounds it to
// centavos and checks it: no more than zero, or 10^15 and above, is refused with its message.
Fee fee(const QString& typed);

} // namespace PetitionLetters
