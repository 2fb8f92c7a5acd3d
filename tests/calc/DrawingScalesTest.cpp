// The drawing tool's scales: every factor between two of the 37 scales against whole-number
// arithmetic, the telling rows, and real measures on paper.
#include "calc/DrawingScales.h"
#include "calc/Numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using namespace DrawingScales;

// Looks up a scale by its text. A miss records a failure and falls back to the first scale, so the
// row still runs.
Scale scale(const char* text)
{
    const std::optional<Scale> s = scaleOf(QString::fromLatin1(text));
    EXPECT_TRUE(s.has_value()) << text;
    return s.value_or(scales().front());
}

// num / den with seven decimals, rounded half up, written with a comma: the text the factor must
// show, computed in whole numbers.
std::string exactFactor(std::int64_t num, std::int64_t den)
{
    // Adding den before dividing by 2·den rounds half up. For 1:1 → 1:3, the hundredths are 100
    // and 300: (2 000 000 000 + 300) / 600 = 3 333 333, shown as "0,3333333".
    const std::int64_t scaled = (num * 10000000 * 2 + den) / (2 * den);
    std::string decimals = std::to_string(scaled % 10000000);
    // Pads to seven digits. For 1:1 → 1:10000, the scaled value is 1000, which is padded to
    // "0001000" and shown as "0,0001000".
    decimals.insert(0, 7 - decimals.size(), '0');
    return std::to_string(scaled / 10000000) + "," + decimals;
}

TEST(DrawingScales, TheListedScales)
{
    const QStringList texts = scaleTexts();
    ASSERT_EQ(texts.size(), 37);
    EXPECT_EQ(texts.first(), "1:1");
    EXPECT_EQ(texts[8], "1:7,5");
    EXPECT_EQ(texts.last(), "1:10000");
    // each text names its own denominator
    for (const Scale& s : scales()) {
        SCOPED_TRACE(s.text);
        // Drops the "1:" and reads the rest with a decimal comma, so "1:7,5" must give 7,5.
        EXPECT_DOUBLE_EQ(Calc::StrToFloat(QString::fromLatin1(s.text).mid(2)), s.denominator());
    }
    EXPECT_FALSE(scaleOf("").has_value());
    // Only the comma is accepted as the decimal sign.
    EXPECT_FALSE(scaleOf("1:7.5").has_value());
}

TEST(DrawingScales, EveryFactorAgainstWholeNumbers)
{
    for (const Scale& from : scales())
        for (const Scale& to : scales()) {
            SCOPED_TRACE(std::string(from.text) + " -> " + to.text);
            // Checks all 37 × 37 pairs against the exact quotient of their hundredths.
            EXPECT_EQ(scaleFactor(from, to).toStdString(), exactFactor(from.hundredths, to.hundredths));
        }
}

TEST(DrawingScales, TellingFactors)
{
    const char* rows[][3] = {
        {"1:1", "1:1", "1,0000000"},       {"1:1", "1:1,25", "0,8000000"},      {"1:1", "1:1,5", "0,6666667"},
        {"1:1,5", "1:1,25", "1,2000000"},  {"1:100", "1:50", "2,0000000"},      {"1:50", "1:100", "0,5000000"},
        {"1:7,5", "1:3", "2,5000000"},     {"1:3000", "1:7,5", "400,0000000"},  {"1:1", "1:750", "0,0013333"},
        {"1:1", "1:10000", "0,0001000"},   {"1:10000", "1:1", "10000,0000000"}, {"1:40", "1:1", "40,0000000"},
        {"1:1", "1:3", "0,3333333"},       {"1:3", "1:1", "3,0000000"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r[0]) + " -> " + r[1]);
        EXPECT_EQ(scaleFactor(scale(r[0]), scale(r[1])).toStdString(), r[2]);
    }
}

TEST(DrawingScales, RealMeasuresOnPaper)
{
    struct Case {
        double metres;
        const char* scale;
        const char* shown;
    };
    const Case cases[] = {
        {2.5, "1:50", "5,0000"},    {1, "1:1", "100,0000"},      {12, "1:7,5", "160,0000"},
        {1, "1:3", "33,3333"},      {3, "1:10000", "0,0300"},    {1234.5, "1:1", "123.450,0000"},
        {7.25, "1:100", "7,2500"},  {0, "1:25", "0,0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        // Converts metres to centimetres and divides by the scale's denominator. For example, 2,5
        // m at 1:50 is 250 / 50 = 5. Thousands are grouped with dots, as in 123.450,0000.
        EXPECT_EQ(Calc::FormatFloat(centimetresMask(), paperCentimetres(c.metres, scale(c.scale))).toStdString(),
                  c.shown);
    }
}

} // namespace
