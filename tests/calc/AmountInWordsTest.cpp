// Amounts in words as the reports write them, and the range a total written out must lie in.
#include "calc/AmountInWords.h"
#include "calc/Errors.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Words;

namespace {

struct WordsCase {
    double amount;
    const char* reports;   // blanks exactly as written out
    const char* petitions; // the petitions' copy ("mil" without its comma); nullptr: as the reports
};

// The words as Portuguese writes them: the last group above zero joined by "e" when it is below
// one hundred or a whole hundred, the others by commas, "de" before the currency after whole
// millions, no comma before the currency.
TEST(AmountInWords, WritesEveryAmountAsPortugueseWritesIt)
{
    const WordsCase cases[] = {
        {1250.50, " um mil, duzentos e cinquenta reais e cinquenta centavos",
         " um mil duzentos e cinquenta reais e cinquenta centavos"},
        {1.00, " um real ", nullptr},
        {1.50, " um real e cinquenta centavos", nullptr},
        {0.50, " cinquenta centavos", nullptr},
        {0.01, " um centavo", nullptr},
        {100.00, "cem reais ", nullptr},
        {110.00, "cento e dez reais ", nullptr},
        {15.00, " quinze reais ", nullptr},
        {0.996, " um real ", nullptr}, // the picture reads 1,00
        {1.996, " dois reais ", nullptr},
        {0, " ", nullptr},
        {-5, " ", nullptr},
        // round values, as an appraiser arbitrates them
        {300000.00, "trezentos mil reais ", nullptr},
        {1000.01, " um mil reais e um centavo", nullptr},
        {1200.00, " um mil e duzentos reais ", nullptr},
        {1001.01, " um mil e um reais e um centavo", nullptr},
        {100100.00, "cem mil e cem reais ", nullptr},
        {8500.00, " oito mil e quinhentos reais ", nullptr},
        {94053.00, " noventa e quatro mil e cinquenta e três reais ", nullptr},
        {423076.00, "quatrocentos e vinte e três mil e setenta e seis reais ", nullptr},
        {18038017.00, " dezoito milhões, trinta e oito mil e dezessete reais ", nullptr},
        {1250000.00, " um milhão, duzentos e cinquenta mil reais ", nullptr},
        {1001250.00, " um milhão, um mil, duzentos e cinquenta reais ", " um milhão, um mil duzentos e cinquenta reais "},
        {1000100.00, " um milhão e cem reais ", nullptr},
        {2500000.00, " dois milhões e quinhentos mil reais ", nullptr},
        {1000000.00, " um milhão de reais ", nullptr},
        {2000000.00, " dois milhões de reais ", nullptr},
        {2000000.50, " dois milhões de reais e cinquenta centavos", nullptr},
        {3000000000.00, " três bilhões de reais ", nullptr},
        {1000000000000.00, " um trilhão de reais ", nullptr},
        {123456789.12, "cento e vinte e três milhões, quatrocentos e cinquenta e seis mil, setecentos e oitenta e "
                       "nove reais e doze centavos",
         "cento e vinte e três milhões, quatrocentos e cinquenta e seis mil setecentos e oitenta e nove reais e "
         "doze centavos"},
        // the largest amount in reach of a double below 10^15 with cents
        {999999999999999.75,
         "novecentos e noventa e nove trilhões, novecentos e noventa e nove bilhões, novecentos e noventa e nove "
         "milhões, novecentos e noventa e nove mil, novecentos e noventa e nove reais e setenta e cinco centavos",
         "novecentos e noventa e nove trilhões, novecentos e noventa e nove bilhões, novecentos e noventa e nove "
         "milhões, novecentos e noventa e nove mil novecentos e noventa e nove reais e setenta e cinco centavos"},
    };
    for (const WordsCase& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(AmountInWords(c.amount).toStdString(), c.reports);
        EXPECT_EQ(AmountInWords(c.amount, ThousandsWord::WithoutComma).toStdString(),
                  c.petitions ? c.petitions : c.reports);
    }
}

// Stored work keeps the words its version wrote: an earlier version's words of the same amount
// are the amount's words; another amount's are not.
TEST(AmountInWords, WordsKeptByEarlierVersionsAreTheAmountsWords)
{
    const struct {
        const char* words;
        double amount;
        ThousandsWord thousands;
        bool agree;
    } cases[] = {
        {"trezentos mil reais", 300000, ThousandsWord::WithComma, true},
        {"trezentos mil, reais", 300000, ThousandsWord::WithComma, true},
        {" dois milhões, reais ", 2000000, ThousandsWord::WithComma, true},
        {"dois mil, noventa e cinco reais e vinte centavos", 2095.20, ThousandsWord::WithComma, true},
        {"dois mil e noventa e cinco reais e vinte centavos", 2095.20, ThousandsWord::WithComma, true},
        {"oito mil quinhentos reais", 8500, ThousandsWord::WithoutComma, true},
        {"oito mil e quinhentos reais", 8500, ThousandsWord::WithoutComma, true},
        {"trezentos reais", 300000, ThousandsWord::WithComma, false},
        {"dois mil, noventa e cinco reais", 2095.20, ThousandsWord::WithComma, false},
        {"oito mil, quinhentos reais", 8500, ThousandsWord::WithoutComma, false},
        {"", 300000, ThousandsWord::WithComma, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        EXPECT_EQ(AreWordsOf(QString::fromUtf8(c.words), c.amount, c.thousands), c.agree);
    }
}

TEST(AmountInWords, AmountsFromTenToTheFifteenthDoNotFit)
{
    EXPECT_THROW(AmountInWords(1e15), Calc::ConversionError);
    EXPECT_THROW(AmountInWords(999999999999999.99), Calc::ConversionError); // is 10^15 as a double
    EXPECT_NO_THROW(AmountInWords(999999999999999.9));
}

TEST(HundredsInWords, KeepsTheBlanksAmountInWordsCollapses)
{
    EXPECT_EQ(HundredsInWords(QStringLiteral("100")).toStdString(), "cem ");
    EXPECT_EQ(HundredsInWords(QStringLiteral("115")).toStdString(), "cento e quinze ");
    EXPECT_EQ(HundredsInWords(QStringLiteral("021")).toStdString(), " vinte e um ");
    EXPECT_EQ(HundredsInWords(QStringLiteral("000")).toStdString(), " ");
    EXPECT_EQ(HundredsInWords(QStringLiteral("010")).toStdString(), " dez   ");
    EXPECT_EQ(HundredsInWords(QStringLiteral("200")).toStdString(), "duzentos   ");
}

// ----- total value ----------------------------------------------------------------------

TEST(TotalValue, RangeCheck)
{
    const struct {
        double total;
        TotalCheck expected;
    } cases[] = {
        {0, TotalCheck::NotPositive},
        {-0.01, TotalCheck::NotPositive},
        {0.01, TotalCheck::Valid},
        {999999999999999.875, TotalCheck::Valid},   // the largest double below 10^15
        {999999999999999.99, TotalCheck::TooLarge}, // is 10^15 as a double
        {1e15, TotalCheck::TooLarge},
        {std::numeric_limits<double>::infinity(), TotalCheck::TooLarge},
        {std::numeric_limits<double>::quiet_NaN(), TotalCheck::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(CheckTotalValue(c.total), c.expected);
    }
}

} // namespace
