/*
 * Assembles the text of the three petition letters from the form's fields and checks the typed
 * fee. Each letter is a list of paragraphs, and each paragraph is a count of carriage returns plus
 * pieces. A piece is fixed text, a member of Fields, or a text derived from the fields, and append
 * expands them in order into one string. letter() writes the head, the kind's body and the
 * signature, and for further documents puts the document list between them, spaced by the document
 * count. fee() parses the typed fee, keeps it to centavos, and refuses values not above zero or
 * too large.
 */
#include "tools/PetitionLetters.h"

#include "calc/Numbers.h"
#include "common/Printing.h"
#include "common/UFuncao1.h"

#include <QRegularExpression>

#include <array>
#include <vector>

namespace PetitionLetters {

namespace {

// A piece of a paragraph: a fixed text (UTF-8), the text of a field, or a text worked out from
// the fields.
struct Piece {
    // The t, f and d helpers set exactly one member each.
    const char* fixed = nullptr;
    QString Fields::*field = nullptr;
    QString (*derived)(const Fields&) = nullptr;
};
Piece t(const char* fixed) { return {fixed, nullptr, nullptr}; }
Piece f(QString Fields::*field) { return {nullptr, field, nullptr}; }
Piece d(QString (*derived)(const Fields&)) { return {nullptr, nullptr, derived}; }

// The words that agree with the expert: "nomeado" or "nomeada", "ao signatário" or "à signatária".
QString appointed(const Fields& fields)
{
    // Gender follows feminine(), which reads the appointment text.
    return feminine(fields.appointment) ? QStringLiteral("nomeada") : QStringLiteral("nomeado");
}
QString toTheSignatory(const Fields& fields)
{
    return feminine(fields.appointment) ? QStringLiteral("à signatária") : QStringLiteral("ao signatário");
}
QString court(const Fields& fields)
{
    // Digits with an optional ordinal mark become "2ª"; any other court text is kept.
    return courtOrdinal(fields.court);
}
QString caseNumberClosed(const Fields& fields)
{
    // The case number closes the fee proposal's first paragraph, so it gets a full stop unless it
    // already ends a sentence.
    return withFullStop(fields.caseNumber);
}
QString sheetsCount(const Fields& fields)
{
    // The sheet count is printed as a whole number through PrintedNumbers.
    return PrintedNumbers::printedNumber(fields.sheets, PrintedNumbers::NumberKind::Whole);
}

// A paragraph: the carriage returns between the end of the previous one and its start, then
// its pieces in order.
struct Paragraph {
    // With zero breaks the paragraph continues the text directly, with no indent. Otherwise the
    // returns are followed by IndentBlanks blanks.
    int breaks;
    std::vector<Piece> pieces;
};
using Paragraphs = std::vector<Paragraph>;

using F = Fields;

// The head of every letter: the judge and the court.
Paragraphs head()
{
    // The head opens the letter, so its zero breaks put it at the very start.
    return {{0,
             {f(&F::salutation), t(" da "), d(court), t(" Vara "), f(&F::courtType), t(" de "),
              f(&F::judicialDistrict), t("/"), f(&F::courtState)}}};
}

// The place and date, the empty lines of the signature, the name, the profession and identity.
Paragraphs signature(int breaksBeforeName)
{
    // The place and date always follow four returns. The name's break count is 9 for the fee
    // proposal and report filing, and depends on the document count for further documents.
    return {{4, {f(&F::city), t(", "), f(&F::date), t(".")}},
            {breaksBeforeName, {f(&F::name)}},
            {1, {f(&F::profession), t(" - "), f(&F::identity)}}};
}

Paragraphs feeProposalBody()
{
    return {
        {20,
         {f(&F::name), t(", "), f(&F::nationality), t(", "), f(&F::maritalStatus), t(", "), f(&F::profession), t(", "),
          f(&F::identity), t(", "), t("CPF nº "), f(&F::cpf), t(", "), t("com escritório à "), f(&F::street), t(", "),
          f(&F::number), t(", "), f(&F::complement), t(", bairro "), f(&F::neighbourhood), t(", "), f(&F::city),
          t("/"), f(&F::state), t(", telefones ("), f(&F::areaCode), t(") "), f(&F::phone1), t(" / "), f(&F::phone2),
          t(", "), t("comunica a V. Exa. que tomou conhecimento de sua nomeação para atuar como "),
          f(&F::appointment), t(" na ação "), f(&F::actionType), t(" movida por "), f(&F::plaintiff), t(" contra "),
          f(&F::defendant), t(" nos autos de nº "), d(caseNumberClosed)}},
        {2,
         {t("Nesta oportunidade, vem apresentar a V. Exa. sua proposta de honorários de R$ "), f(&F::feeInFigures),
          t(" ("), f(&F::feeInWords), t(").")}},
        {2, {t("Requer que as intimações "), d(toTheSignatory), t(" abaixo sejam feitas no endereço supramencionado.")}},
        {2,
         {t("Agradecendo a confiança, solicita que os honorários referidos sejam depositados em conta judicial "
            "remunerada, ficando a importância à disposição de V. Exa. para levantamentos após a entrega do laudo.")}},
        {4, {t("Pede Deferimento,")}},
    };
}

Paragraphs reportFilingBody()
{
    return {
        {22,
         {f(&F::name), t(", "), f(&F::nationality), t(", "), f(&F::maritalStatus), t(", "), f(&F::profession),
          t(", com escritório à "), f(&F::street), t(", "), f(&F::number), t(", "), f(&F::complement), t(", "),
          f(&F::neighbourhood), t(", "), f(&F::city), t(", "), f(&F::state), t(", telefones "), f(&F::areaCode),
          t(" - "), f(&F::phone1), t(" e "), f(&F::phone2), t(", "), d(appointed), t(" "), f(&F::appointment),
          t(" nos autos da ação "), f(&F::actionType), t(", nº "), f(&F::caseNumber), t(", movida por "),
          f(&F::plaintiff), t(" contra "), f(&F::defendant), t(", vem apresentar o seu laudo "),
          t("pericial em anexo, contendo "), d(sheetsCount),
          t(" folhas devidamente rubricadas e numeradas, requerendo a V. Exa. que se digne determinar a sua juntada "
            "aos referidos autos, para "),
          t("apreciação das partes e de V. Exa.")}},
        {6, {t("Pede Deferimento.")}},
    };
}

Paragraphs furtherDocumentsBody(int documents)
{
    return {{breaksBeforeBody(documents),
             {f(&F::name), t(", "), d(appointed), t(" "), f(&F::appointment), t(" na ação "), f(&F::actionType),
              t(" movida por "), f(&F::plaintiff), t(" contra "), f(&F::defendant), t(", "), t("nos autos de nº "),
              f(&F::caseNumber), t(", solicita a V. Exa. que se digne determinar a intimação do "), f(&F::summoned),
              t(", para, no prazo de "), f(&F::days), t(" dias, apresentar os documentos abaixo "),
              t("relacionados, sendo estes de suma importância para a conclusão do Laudo Pericial e resposta aos "
                "quesitos apresentados.")}}};
}

void append(QString& text, const Paragraphs& paragraphs, const Fields& fields)
{
    for (const Paragraph& p : paragraphs) {
        if (p.breaks > 0)
            text += QString(p.breaks, u'\r') + QString(IndentBlanks, u' ');
        for (const Piece& piece : p.pieces)
            text += piece.field     ? fields.*piece.field
                    : piece.derived ? piece.derived(fields)
                                    : QString::fromUtf8(piece.fixed);
    }
}

// G(n) and S(n) for n = 1 to 8.
constexpr std::array<int, 8> BodyBreaks{20, 20, 19, 19, 18, 18, 15, 15};
// Tables are read at index n - 1. With 3 documents the body starts after 19 returns and the name
// after 6; with 1 document, after 20 and 9.
constexpr std::array<int, 8> SignatureBreaks{9, 6, 6, 6, 6, 6, 6, 6};

int clampedCount(int documents)
{
    // Counts below 1 read as 1 and counts above 8 as 8, so the table index stays within 0 to 7; 0
    // documents are spaced like 1.
    return documents < 1 ? 1 : documents > 8 ? 8 : documents;
}

} // namespace

QString salutation(const QString& judge)
{
    // Anything other than exactly "Juiz", including an empty choice, gets the feminine salutation.
    return judge == QLatin1String("Juiz") ? QStringLiteral("Exmo. Sr. Juiz") : QStringLiteral("Exma. Sra. Juíza");
}

QString courtOrdinal(const QString& court)
{
    // Only digits followed by at most one ordinal mark match: "2", "2º" and "2a" all become "2ª",
    // and "2ª Cível" is kept as typed.
    static const QRegularExpression number(QStringLiteral("^(\\d+)[ºo°aª]?$"));
    const QRegularExpressionMatch m = number.match(court);
    return m.hasMatch() ? m.captured(1) + u'ª' : court;
}

bool feminine(const QString& appointment)
{
    // The lowercased text is split on blanks and punctuation, and the first deciding word wins. A
    // joining word stops the search as masculine, and words ending in "ista" or "e" are skipped.
    // "assistente técnica" is feminine through "técnica"; "perito de" is masculine.
    static const QStringList joins{"de", "da", "do", "das", "dos", "e", "em", "na", "no", "para", "junto"};
    for (const QString& word : appointment.toLower().split(QRegularExpression(QStringLiteral("[\\s,;:./()-]+")),
                                                           Qt::SkipEmptyParts)) {
        if (joins.contains(word))
            break;
        if (word.endsWith(QLatin1String("ista")) || word.endsWith(u'e'))
            continue; // "assistente", "especialista": either
        return word.endsWith(u'a');
    }
    return false;
}

QString withFullStop(const QString& text)
{
    // Trailing blanks are ignored when checking the end, and text that already ends a sentence
    // comes back exactly as given.
    const QString end = text.trimmed();
    return end.endsWith(u'.') || end.endsWith(u'!') || end.endsWith(u'?') ? text : text + u'.';
}

int breaksBeforeBody(int documents)
{
    return BodyBreaks[static_cast<std::size_t>(clampedCount(documents) - 1)];
}

int breaksBeforeSignature(int documents)
{
    return SignatureBreaks[static_cast<std::size_t>(clampedCount(documents) - 1)];
}

QString letter(Kind kind, const Fields& fields)
{
    QString text;
    text.reserve(3000);
    append(text, head(), fields);
    switch (kind) {
    case Kind::FeeProposal:
        append(text, feeProposalBody(), fields);
        append(text, signature(9), fields);
        break;
    case Kind::ReportFiling:
        append(text, reportFilingBody(), fields);
        append(text, signature(9), fields);
        break;
    case Kind::FurtherDocuments: {
        // The list uses the true count n, while the break tables clamp it to the range 1 to 8.
        const int n = static_cast<int>(fields.documents.size());
        append(text, furtherDocumentsBody(n), fields);
        // Each document gets its own indented line after two returns. All but the last end with
        // ";", and the last ends with a full stop unless it already closes a sentence, so ["A",
        // "B"] gives "- A;" and "- B.".
        for (int k = 0; k < n; ++k)
            text += QString(2, u'\r') + QString(IndentBlanks, u' ') + QStringLiteral("- ") +
                    (k + 1 < n ? fields.documents[k] + u';' : withFullStop(fields.documents[k]));
        // The closing is written here rather than in the body because the document list must come
        // between them.
        append(text, {{4, {t("Pede Deferimento,")}}}, fields);
        append(text, signature(breaksBeforeSignature(n)), fields);
        break;
    }
    }
    return text;
}

Fee fee(const QString& typed)
{
    const double value = Calc::StrToFloat(typed);
    Fee fee;
    // rewritten holds the parsed value written back through FloatToStr.
    fee.rewritten = Calc::FloatToStr(value);
    // The fee is proposed in centavos: a fraction of a centavo is no part of it.
    const double cents =
        value < 1e15 ? Calc::StrToFloat(Calc::FormatFloat(QStringLiteral("0.00"), value)) : value;
    // Written as !(cents > 0) so that NaN is refused too, along with zero and negatives.
    if (!(cents > 0)) {
        fee.refusal = QStringLiteral("Valor dos Honorários inválido < = ZERO!!!!");
        return fee;
    }
    if (cents >= 1e15) {
        fee.refusal = QStringLiteral("Valor dos Honorários > 999999999999999,99!!!!");
        return fee;
    }
    // The same mask as the cash book's balances: grouped thousands, two decimals, negatives in
    // parentheses.
    fee.inFigures = Calc::FormatFloat(QStringLiteral("#,##0.00;(#,##0.00);#,##0.00"), cents);
    // Trimmed so that the words sit directly inside the letter's parentheses.
    fee.inWords = UFuncao1::AmountInWords(cents).trimmed();
    return fee;
}

} // namespace PetitionLetters
