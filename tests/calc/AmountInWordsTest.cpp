// Amounts in words as the reports write them, and the range a total written out must lie in.
#include "calc/AmountInWords.h"
#include "calc/Errors.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Words;

namespace {

struct WordsCase {
    double amount;
    const char* expected; // blanks exactly as written out
};

TEST(AmountInWords, WritesEveryAmountAsTheReportsDo)
{
    const WordsCase cases[] = {
        {1250.50, " um mil, duzentos e cinquenta reais e cinquenta centavos"},
        {1.00, " um real "},
        {1.50, " um real e cinquenta centavos"},
        {0.50, " cinquenta centavos"},
        {0.01, " um centavo"},
        {100.00, "cem reais "},
        {110.00, "cento e dez reais "},
        {1001.01, " um mil, um reais e um centavo"},
        {100100.00, "cem mil, cem reais "},
        {2000000.00, " dois milhões, reais "},
        {123456789.12, "cento e vinte e três milhões, quatrocentos e cinquenta e seis mil, setecentos e oitenta e "
                       "nove reais e doze centavos"},
        {0.996, " um real "},
        {1.996, " dois reais "},
        {0, " "},
        {-5, " "},
        {15.00, " quinze reais "},
        {1000000000000.00, " um trilhão, reais "},
        // the largest amount in reach of a double below 10^15 with cents
        {999999999999999.75, "novecentos e noventa e nove trilhões, novecentos e noventa e nove bilhões, novecentos e "
                             "noventa e nove milhões, novecentos e noventa e nove mil, novecentos e noventa e nove "
                             "reais e setenta e cinco centavos"},
    };
    for (const WordsCase& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(AmountInWords(c.amount).toStdString(), c.expected);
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
