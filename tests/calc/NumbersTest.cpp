/*
 * Checks Calc's number conversions against fixed cases in Brazilian form, where a point groups
 * thousands and a comma marks decimals. FormatFloat applies a mask with up to three sections to a
 * double. StrToFloat and StrToInt read typed text. FloatToStr writes the shortest form of a
 * double. Each table-driven test loops over its cases under SCOPED_TRACE, so a failure names its
 * input. Non-finite values and text that is not a number must raise ConversionError, and the last
 * test feeds FloatToStr output back through StrToFloat.
 */
#include "calc/Errors.h"
#include "calc/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Calc;

namespace {

// One formatting expectation: a mask, the double to format and the exact text FormatFloat must
// return.
struct FormatCase {
    const char* mask;
    double value;
    const char* expected;
};

TEST(FormatFloat, MasksOfTheProgram)
{
    // Sections split by semicolons are positive, negative and zero; the negative one uses
    // parentheses instead of a minus sign, and a value that rounds to zero takes the zero section.
    const char* money = "#,##0.00;(#,##0.00);#,##0.00";
    // The zero section has three required integer digits and a second point; the case for 0 below
    // prints nine decimals, so every zero after the first point counts as a decimal place.
    const char* deviation = "#,######0.000000;(#,######0.000000);#,######000.000.000000";
    const FormatCase cases[] = {
        {money, 1500, "1.500,00"},
        {money, 300, "300,00"},
        {money, 1234567.891, "1.234.567,89"},
        {money, -1234.5, "(1.234,50)"},
        {money, 0, "0,00"},
        {money, 0.004, "0,00"},
        {money, -0.004, "0,00"},              // rounds to zero: the zero section, no minus
        {money, 0.125, "0,13"},               // exact tie: away from zero
        {money, -0.125, "(0,13)"},
        {money, 2.675, "2,67"},               // 2,675 is 2,67499999... in binary
        {money, 1.005, "1,00"},               // 1,00499999...
        {money, 999.995, "1.000,00"},         // carry through the grouping
        {money, 999999999999999.0, "999.999.999.999.999,00"},
        {deviation, 158.11388300841898, "158,113883"},
        {deviation, 1234.5, "1.234,500000"},
        {deviation, 0, "000,000000000"},      // the zero section's second point is ignored
        {"000000000000000.00", 1250.5, "000000000001250,50"},
        {"000000000000000.00", 0.996, "000000000000001,00"},
        {"000", 7, "007"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"#,#0.##", 1234.5, "1.234,5"},
        {"#,#0.##", 1234, "1.234"},
        {"#,0.;(#,0.);#,0.", 1234567, "1.234.567"},
        {"##0.##%", 12.345, "12,35%"},
        {"#,###0.000;(#,###0.000);#,###0.0000", 0, "0,0000"},
        {"#,##0.00", -5, "-5,00"},            // one section: a minus sign
        {"#,##0.00", 1e15, "1.000.000.000.000.000,00"},
    };
    // One test body covers every case, so SCOPED_TRACE tags a failure with its mask and value.
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + std::to_string(c.value));
        // The masks are plain ASCII, so fromLatin1 reads them byte for byte.
        EXPECT_EQ(FormatFloat(QString::fromLatin1(c.mask), c.value).toStdString(), c.expected);
    }
}

TEST(FormatFloat, RefusesValuesThatAreNotNumbers)
{
    // NaN and infinity have no digit form, so FormatFloat must throw instead of returning text.
    EXPECT_THROW(FormatFloat(QStringLiteral("0.00"), std::nan("")), ConversionError);
    EXPECT_THROW(FormatFloat(QStringLiteral("0.00"), INFINITY), ConversionError);
}

TEST(StrToFloat, ReadsWhatTheUserTypes)
{
    // Typed text and the double it must read as; a comma is the decimal mark, surrounding spaces
    // are allowed and an exponent takes E or e.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"0", 0},       {"12", 12},      {"12,5", 12.5},  {" 12,5 ", 12.5}, {"-3,25", -3.25},
        {"+4", 4},      {",5", 0.5},     {"7,", 7},       {"1,5E3", 1500},  {"2e-2", 0.02},
        {"0,30", 0.3},  {"1500,00", 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so results such as 0,02 from
        // "2e-2" need not be bit-exact.
        EXPECT_DOUBLE_EQ(StrToFloat(QString::fromUtf8(c.text)), c.value);
    }
}

TEST(StrToFloat, RefusesEverythingElseWithTheTextInTheMessage)
{
    // Refused forms include a point as the decimal mark, grouped thousands, a lone comma, an
    // exponent without digits, overflow to infinity, nan and inf words, and hexadecimal.
    const char* bad[] = {"", " ", "abc", "1,2,3", "1.234,50", "12.5", "1 000", "--1", ",", "1e", "R$ 10", "1e999",
                         "nan", "inf", "0x10"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        try {
            StrToFloat(QString::fromUtf8(text));
            // Reached only when StrToFloat returns instead of throwing.
            ADD_FAILURE() << "accepted";
        } catch (const ConversionError& e) {
            // The message must quote the rejected text exactly as it was given.
            EXPECT_EQ(e.text(), QStringLiteral("'%1' não é um valor numérico válido").arg(QString::fromUtf8(text)));
        }
    }
}

TEST(StrToInt, ReadsWholeNumbersOnly)
{
    EXPECT_EQ(StrToInt(QStringLiteral("24")), 24);
    EXPECT_EQ(StrToInt(QStringLiteral(" -7 ")), -7);
    // The largest 32-bit int is accepted, and 2147483648 below must throw, so the range limit is
    // exact.
    EXPECT_EQ(StrToInt(QStringLiteral("2147483647")), 2147483647);
    // Decimals, exponents, letters, empty text and int overflow are all refused.
    for (const char* text : {"", "2,5", "a", "2147483648", "1e3"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(StrToInt(QString::fromUtf8(text)), ConversionError);
    }
}

TEST(FloatToStr, ShortestFormUpTo15Digits)
{
    // At most 15 significant digits: 1/3 stops at fifteen threes and 123456789012345678 rounds to
    // 1,23456789012346E17; from 1E15 up and below 0,00001 the exponent form is used.
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0, "0"},          {1, "1"},           {0.1, "0,1"},       {-2.5, "-2,5"},
        {1234.5, "1234,5"}, {1.0 / 3, "0,333333333333333"},      {100, "100"},
        {1e14, "100000000000000"}, {1e15, "1E15"}, {1.5e20, "1,5E20"}, {0.0001, "0,0001"},
        {0.00001, "0,00001"}, {0.000001, "1E-6"}, {123456789012345678.0, "1,23456789012346E17"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FloatToStr(c.value).toStdString(), c.expected);
    }
}

TEST(FloatToStr, ReadsBackWhatItWrites)
{
    // 158.113883008419 already has 15 significant digits, so FloatToStr keeps all of them and the
    // round trip matches.
    for (double v : {0.1, 12.75, -3.125, 158.113883008419, 1e-3}) {
        SCOPED_TRACE(v);
        EXPECT_DOUBLE_EQ(StrToFloat(FloatToStr(v)), v);
    }
}

} // namespace
