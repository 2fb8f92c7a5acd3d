// The three petition letters, word for word as a lawyer writes them, the mending of what the
// fields bring, and the fee as the fee proposal takes it.
#include "platform/Errors.h"
#include "tools/PetitionLetters.h"

#include <gtest/gtest.h>

using namespace PetitionLetters;

namespace {

// k carriage returns, then the indent of the next paragraph.
QString br(int k)
{
    // Paragraphs in the letters are parted by carriage returns alone, never a line feed, and every
    // paragraph after the first starts with 20 spaces; br(2), for example, gives two '\r' followed
    // by the 20 spaces, 22 characters in all.
    return QString(k, u'\r') + QString(20, u' ');
}

// One filled-in set of fields that each test copies and then changes only where it checks
// something; with these values the expected text of a letter can be written out in full.
Fields expert()
{
    Fields f;
    f.date = QStringLiteral("14/12/2026");
    f.name = QStringLiteral("Maria da Silva");
    f.nationality = QStringLiteral("brasileira");
    f.maritalStatus = QStringLiteral("casada");
    f.profession = QStringLiteral("engenheira civil");
    f.identity = QStringLiteral("CREA 12345/D-SP");
    f.cpf = QStringLiteral("123.456.789-09");
    f.areaCode = QStringLiteral("11");
    f.phone1 = QStringLiteral("3333-4444");
    f.phone2 = QStringLiteral("99999-8888");
    f.street = QStringLiteral("Rua das Flores");
    f.number = QStringLiteral("120");
    f.complement = QStringLiteral("sala 4");
    f.neighbourhood = QStringLiteral("Centro");
    f.city = QStringLiteral("Campinas");
    f.state = QStringLiteral("SP");
    f.actionType = QStringLiteral("de desapropriação");
    f.caseNumber = QStringLiteral("0001234-56.2026");
    f.court = QStringLiteral("2"); // "2ª Vara" in the letters
    f.courtType = QStringLiteral("da Fazenda");
    f.judicialDistrict = QStringLiteral("Jundiaí");
    f.courtState = QStringLiteral("SP");
    f.appointment = QStringLiteral("perita judicial");
    f.plaintiff = QStringLiteral("Município de Jundiaí");
    f.defendant = QStringLiteral("João Souza");
    return f;
}

// The fee proposal is checked against its whole text, so any change in wording, punctuation or
// break count fails the test. "perita judicial" makes the signatory feminine ("à signatária"), and
// the salutation for "Juíza" gives "Exma. Sra.".
TEST(PetitionLettersTest, TheFeeProposalWordForWord)
{
    Fields f = expert();
    f.salutation = salutation(QStringLiteral("Juíza"));
    f.feeInFigures = QStringLiteral("1.500,00");
    f.feeInWords = QStringLiteral("um mil e quinhentos reais");
    // The court line is the salutation, then "da", the ordinal from courtOrdinal ("2" becomes
    // "2ª"), "Vara", the court type and district/state; twenty breaks separate it from the body.
    const QString expected =
        QStringLiteral("Exma. Sra. Juíza da 2ª Vara da Fazenda de Jundiaí/SP") + br(20) +
        QStringLiteral("Maria da Silva, brasileira, casada, engenheira civil, CREA 12345/D-SP, CPF nº 123.456.789-09, "
                       "com escritório à Rua das Flores, 120, sala 4, bairro Centro, Campinas/SP, telefones (11) "
                       "3333-4444 / 99999-8888, comunica a V. Exa. que tomou conhecimento de sua nomeação para atuar "
                       "como perita judicial na ação de desapropriação movida por Município de Jundiaí contra João "
                       "Souza nos autos de nº 0001234-56.2026.") +
        br(2) +
        QStringLiteral("Nesta oportunidade, vem apresentar a V. Exa. sua proposta de honorários de R$ 1.500,00 (um mil e "
                       "quinhentos reais).") +
        br(2) + QStringLiteral("Requer que as intimações à signatária abaixo sejam feitas no endereço supramencionado.") +
        br(2) +
        QStringLiteral("Agradecendo a confiança, solicita que os honorários referidos sejam depositados em conta "
                       "judicial remunerada, ficando a importância à disposição de V. Exa. para levantamentos após a "
                       "entrega do laudo.") +
        br(4) + QStringLiteral("Pede Deferimento,") + br(4) + QStringLiteral("Campinas, 14/12/2026.") + br(9) +
        QStringLiteral("Maria da Silva") + br(1) + QStringLiteral("engenheira civil - CREA 12345/D-SP");
    EXPECT_EQ(letter(Kind::FeeProposal, f), expected);
    // A man appointed is the signatory; a case number typed with its full stop gets no second one.
    f.appointment = QStringLiteral("perito");
    f.caseNumber = QStringLiteral("0001234-56.2026.");
    const QString male = letter(Kind::FeeProposal, f);
    EXPECT_TRUE(male.contains(QStringLiteral("as intimações ao signatário abaixo")));
    // The case number is followed directly by br(2), which proves withFullStop added no second
    // stop to "0001234-56.2026.".
    EXPECT_TRUE(male.contains(QStringLiteral("nos autos de nº 0001234-56.2026.") + br(2)));
}

// The report filing writes the address differently from the fee proposal: no "bairro", city and
// state parted by commas, and the phones as "11 - ... e ...". It also puts 22 breaks after the
// salutation, not 20.
TEST(PetitionLettersTest, TheReportFilingWordForWord)
{
    Fields f = expert();
    f.salutation = salutation(QStringLiteral("Juiz"));
    // The letter groups the thousands, so "1250" appears as "1.250 folhas".
    f.sheets = QStringLiteral("1250"); // a number of sheets in Brazilian form
    const QString expected =
        QStringLiteral("Exmo. Sr. Juiz da 2ª Vara da Fazenda de Jundiaí/SP") + br(22) +
        QStringLiteral("Maria da Silva, brasileira, casada, engenheira civil, com escritório à Rua das Flores, 120, "
                       "sala 4, Centro, Campinas, SP, telefones 11 - 3333-4444 e 99999-8888, nomeada perita judicial "
                       "nos autos da ação de desapropriação, nº 0001234-56.2026, movida por Município de Jundiaí "
                       "contra João Souza, vem apresentar o seu laudo pericial em anexo, contendo 1.250 folhas "
                       "devidamente rubricadas e numeradas, requerendo a V. Exa. que se digne determinar a sua "
                       "juntada aos referidos autos, para apreciação das partes e de V. Exa.") +
        br(6) + QStringLiteral("Pede Deferimento.") + br(4) + QStringLiteral("Campinas, 14/12/2026.") + br(9) +
        QStringLiteral("Maria da Silva") + br(1) + QStringLiteral("engenheira civil - CREA 12345/D-SP");
    EXPECT_EQ(letter(Kind::ReportFiling, f), expected);
}

// Each case gives a number of documents and the breaks expected before the body and before the
// signature. For n = 3 these are 19 and 6, and the signature's 6 match every n above one.
TEST(PetitionLettersTest, FurtherDocumentsShrinkTheirEmptyLinesAsTheListGrows)
{
    const struct {
        int n;
        int body;
        int signature;
        const char* summoned;
        const char* appointment;
        const char* appointed;
    } cases[] = {{1, 20, 9, "Réu", "perito avaliador", "nomeado"},
                 {3, 19, 6, "Autor", "perita judicial", "nomeada"},
                 {8, 15, 6, "Réu", "assistente técnica do juízo", "nomeada"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        Fields f = expert();
        f.salutation = salutation(QStringLiteral("Juíza"));
        f.summoned = QString::fromUtf8(c.summoned);
        f.appointment = QString::fromUtf8(c.appointment);
        f.days = QStringLiteral("15");
        // Fields the letter leaves out: the nationality and the personal state.
        f.nationality = QStringLiteral("NÃO USADO");
        f.state = QStringLiteral("XX");
        QString items;
        // The loop fills the document list and the expected items together: each item is br(2), "-
        // ", the name, and ';' except after the last, which takes '.'.
        for (int k = 1; k <= c.n; ++k) {
            f.documents << QStringLiteral("Documento %1").arg(k);
            items += br(2) + QStringLiteral("- Documento %1").arg(k) + (k < c.n ? u';' : u'.');
        }
        const QString expected =
            QStringLiteral("Exma. Sra. Juíza da 2ª Vara da Fazenda de Jundiaí/SP") + br(c.body) +
            QStringLiteral("Maria da Silva, %1 %2 na ação de desapropriação movida por Município de Jundiaí contra "
                           "João Souza, nos autos de nº 0001234-56.2026, solicita a V. Exa. que se digne determinar a "
                           "intimação do ")
                .arg(QString::fromUtf8(c.appointed), QString::fromUtf8(c.appointment)) +
            QString::fromUtf8(c.summoned) +
            QStringLiteral(", para, no prazo de 15 dias, apresentar os documentos abaixo relacionados, sendo estes de "
                           "suma importância para a conclusão do Laudo Pericial e resposta aos quesitos "
                           "apresentados.") +
            items + br(4) + QStringLiteral("Pede Deferimento,") + br(4) + QStringLiteral("Campinas, 14/12/2026.") +
            br(c.signature) + QStringLiteral("Maria da Silva") + br(1) +
            QStringLiteral("engenheira civil - CREA 12345/D-SP");
        EXPECT_EQ(letter(Kind::FurtherDocuments, f), expected);
        // The last document typed with its full stop gets no second one.
        f.documents.last() += u'.';
        EXPECT_TRUE(letter(Kind::FurtherDocuments, f).contains(QStringLiteral("Documento %1.").arg(c.n) + br(4)));
    }
    // Breaks before the body fall in pairs, 20 for one or two documents down to 15 for seven or
    // eight; the signature gets 9 breaks only when there is a single document.
    const int body[] = {20, 20, 19, 19, 18, 18, 15, 15};
    const int signature[] = {9, 6, 6, 6, 6, 6, 6, 6};
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(breaksBeforeBody(n), body[n - 1]) << n;
        EXPECT_EQ(breaksBeforeSignature(n), signature[n - 1]) << n;
    }
}

// Nothing is trimmed or capitalised on the way into the letter.
TEST(PetitionLettersTest, FieldsEnterTheLetterAsTheyStand)
{
    // Blank places of a half-typed date, blanks around a name and lower case stay.
    Fields f = expert();
    f.date = QStringLiteral("  /12/2026");
    f.name = QStringLiteral(" maria ");
    f.salutation = salutation(QStringLiteral("Juiz"));
    const QString text = letter(Kind::ReportFiling, f);
    EXPECT_TRUE(text.contains(QStringLiteral("Campinas,   /12/2026.")));
    EXPECT_TRUE(text.contains(br(9) + QStringLiteral(" maria ") + br(1)));
    // The last paragraph, the signatory's identity line, ends the text with no trailing break, and
    // the line feed never appears.
    EXPECT_FALSE(text.endsWith(u'\r'));
    EXPECT_FALSE(text.contains(u'\n'));
}

TEST(PetitionLettersTest, WhatTheFieldsBringIsMendedAsALawyerWouldWriteIt)
{
    // The title alone chooses the form of address: "Juíza" gives the feminine "Exma. Sra.".
    EXPECT_EQ(salutation(QStringLiteral("Juiz")), QStringLiteral("Exmo. Sr. Juiz"));
    EXPECT_EQ(salutation(QStringLiteral("Juíza")), QStringLiteral("Exma. Sra. Juíza"));

    // A bare number gets "ª", and a trailing "º", "o" or "a" after the digits becomes "ª". A word,
    // a number followed by a space, or an empty field passes through unchanged.
    const struct {
        const char* typed;
        const char* letter;
    } courts[] = {{"2", "2ª"}, {"12", "12ª"}, {"2º", "2ª"}, {"2o", "2ª"}, {"2a", "2ª"}, {"2ª", "2ª"},
                  {"Segunda", "Segunda"}, {"2 ", "2 "}, {"", ""}};
    for (const auto& c : courts)
        EXPECT_EQ(courtOrdinal(QString::fromUtf8(c.typed)), QString::fromUtf8(c.letter)) << c.typed;

    // From these cases, case does not matter ("PERITA"), and any role ending in a feminine form
    // counts, including "engenheira avaliadora" and "assistente técnica". "assistente da perícia",
    // "especialista" and an empty field are masculine.
    const struct {
        const char* appointment;
        bool feminine;
    } appointments[] = {{"perita", true},           {"Perita Judicial", true},       {"PERITA", true},
                        {"perito", false},          {"perito avaliador", false},     {"engenheira avaliadora", true},
                        {"assistente técnica", true}, {"assistente técnico", false}, {"assistente da perícia", false},
                        {"especialista", false},    {"", false}};
    for (const auto& c : appointments)
        EXPECT_EQ(feminine(QString::fromUtf8(c.appointment)), c.feminine) << c.appointment;

    EXPECT_EQ(withFullStop(QStringLiteral("de V. Exa")), QStringLiteral("de V. Exa."));
    EXPECT_EQ(withFullStop(QStringLiteral("de V. Exa.")), QStringLiteral("de V. Exa."));
    // A text whose stop is followed by a space is left as it stands; no stop is added after the
    // space.
    EXPECT_EQ(withFullStop(QStringLiteral("nº 12. ")), QStringLiteral("nº 12. "));
}

// Each case gives the typed fee, the form the field is rewritten to, the refusal message (empty
// when accepted), and the figures and words the letter uses, which stay empty on refusal.
TEST(PetitionLettersTest, TheFeeIsRewrittenRoundedToCentavosAndChecked)
{
    // Refusals are compared as exact strings, so their spelling is part of the contract.
    const QString zero = QStringLiteral("Valor dos Honorários inválido < = ZERO!!!!");
    const QString tooBig = QStringLiteral("Valor dos Honorários > 999999999999999,99!!!!");
    const struct {
        const char* typed;
        const char* rewritten;
        QString refusal;
        const char* figures;
        const char* words;
    } cases[] = {
        {"0", "0", zero, "", ""},
        {"12,50", "12,5", {}, "12,50", "doze reais e cinquenta centavos"},
        // A fraction of a centavo is no fee.
        {"0,001", "0,001", zero, "", ""},
        {"0,005", "0,005", {}, "0,01", "um centavo"},
        {"999999999999999,99", "1E15", tooBig, "", ""},
        // Shown as "1E15", yet below the bound: a double holds it as 999999999999999,75.
        {"999999999999999,8", "1E15", {}, "999.999.999.999.999,75", nullptr},
        {"1500", "1500", {}, "1.500,00", "um mil e quinhentos reais"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The qualification is needed here: inside its own initializer, the bare name fee would
        // mean the Fee variable being declared.
        const Fee fee = PetitionLetters::fee(QString::fromUtf8(c.typed));
        EXPECT_EQ(fee.rewritten, QString::fromUtf8(c.rewritten));
        EXPECT_EQ(fee.refusal, c.refusal);
        EXPECT_EQ(fee.inFigures, QString::fromUtf8(c.figures));
        // A null words entry means the amount in words is too long to write out, so the test only
        // checks that it is not empty.
        if (c.words)
            EXPECT_EQ(fee.inWords, QString::fromUtf8(c.words));
        else
            EXPECT_FALSE(fee.inWords.isEmpty());
    }
    // Text that cannot be read as a number throws rather than giving a refusal message; "1,2,3"
    // has two decimal commas and "," has no digits at all.
    EXPECT_THROW(PetitionLetters::fee(QStringLiteral("1,2,3")), Calc::ConversionError);
    EXPECT_THROW(PetitionLetters::fee(QStringLiteral(",")), Calc::ConversionError);
}

} // namespace
