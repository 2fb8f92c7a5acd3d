/*
 * Checks shared helpers: an amount in Portuguese words, picking one of two values by a condition,
 * the text cipher's key, round trip, hexadecimal form and errors, and launching a calculator
 * through a scripted host that records the programs tried and the messages shown.
 */
#include "common/UFuncao.h"
#include "common/UFuncao1.h"
#include "platform/Errors.h"
#include "tests/support/ScriptedHost.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

TEST(AmountInWords, PetitionCopyWritesMilWithoutComma)
{
    // The words open with a space, and 1000 is written "um mil" with no comma before the hundreds.
    EXPECT_EQ(UFuncao1::AmountInWords(1250.50).toStdString(),
              " um mil duzentos e cinquenta reais e cinquenta centavos");
    // A whole amount ends with "reais " and its trailing space, and it names no centavos.
    EXPECT_EQ(UFuncao1::AmountInWords(8500.00).toStdString(), " oito mil e quinhentos reais ");
}

TEST(Choose, PicksByCondition)
{
    EXPECT_EQ(UFuncao::ChooseString(true, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a"));
    EXPECT_EQ(UFuncao::ChooseString(false, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("b"));
    EXPECT_EQ(UFuncao::ChooseInteger(true, 1, 2), 1);
    EXPECT_EQ(UFuncao::ChooseInteger(false, 1, 2), 2);
}

TEST(TextCipher, KeyIsNinetyFourCapitalsAndDigits)
{
    const QString key = QString::fromLatin1(UFuncao::CipherKey);
    EXPECT_EQ(key.size(), 94);
    for (QChar c : key)
        EXPECT_TRUE((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) << c.toLatin1();
}

TEST(TextCipher, EveryCodeFrom1To254ReadsBackAfterEveryByte)
{
    // The start value is the byte before the first character: every pair (previous byte, code).
    for (int start = 0; start <= 255; ++start)
        for (int code = 1; code <= 254; ++code) {
            const QString text(QChar(static_cast<char16_t>(code)));
            // "C" enciphers and "D" deciphers; the third argument is the start value, which the
            // enciphered text carries in its first two digits.
            const QString back = UFuncao::TextCipher(QStringLiteral("D"), UFuncao::TextCipher(QStringLiteral("C"), text, start));
            ASSERT_EQ(back, text) << "code " << code << " after " << start;
        }
    // Codes 0 and 255 share one byte: "ÿ" after an FF comes back as U+0000 (which is why stored
    // work refuses both), and U+0000 comes back as "ÿ".
    EXPECT_EQ(UFuncao::TextCipher(QStringLiteral("D"), UFuncao::TextCipher(QStringLiteral("C"), QStringLiteral("ÿ"), 255)),
              QString(QChar(0)));
    EXPECT_EQ(UFuncao::TextCipher(QStringLiteral("D"), UFuncao::TextCipher(QStringLiteral("C"), QString(QChar(0)), 7)),
              QStringLiteral("ÿ"));

    QString all;
    for (int code = 1; code <= 254; ++code)
        all += QChar(code);
    // With start 0xAB, the text opens with "AB" and then has two hexadecimal digits per character:
    // 2 + 2 × 254 = 510 characters.
    const QString enciphered = UFuncao::TextCipher(QStringLiteral("C"), all, 0xAB);
    EXPECT_EQ(enciphered.size(), 2 + 2 * all.size());
    EXPECT_EQ(enciphered.left(2), QStringLiteral("AB"));
    EXPECT_EQ(UFuncao::TextCipher(QStringLiteral("D"), enciphered), all);
    // Random start values still read back.
    const QString text = QStringLiteral("Avaliação de Imóveis - São João, nº 12");
    EXPECT_EQ(UFuncao::TextCipher(QStringLiteral("D"), UFuncao::TextCipher(QStringLiteral("C"), text)), text);
}

TEST(TextCipher, ThreeLettersGiveEightHexDigits)
{
    // Three characters give 2 start digits plus 3 × 2 digits, 8 in all, in capital hexadecimal.
    const QString out = UFuncao::TextCipher(QStringLiteral("C"), QStringLiteral("abc"));
    EXPECT_EQ(out.size(), 8);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}$")).match(out).hasMatch()) << out.toStdString();
    EXPECT_EQ(UFuncao::TextCipher(QStringLiteral("D"), out), QStringLiteral("abc"));
}

TEST(TextCipher, EmptyTextAndUnknownModesGiveEmptyText)
{
    // Empty text gives empty text in every mode; modes are matched exactly, so lowercase or
    // unknown modes give nothing even for "abc".
    for (const char* mode : {"C", "D", "x", "c", "d", ""}) {
        SCOPED_TRACE(mode);
        EXPECT_TRUE(UFuncao::TextCipher(QString::fromLatin1(mode), QString()).isEmpty());
    }
    for (const char* mode : {"x", "c", "d", ""})
        EXPECT_TRUE(UFuncao::TextCipher(QString::fromLatin1(mode), QStringLiteral("abc")).isEmpty());
}

TEST(TextCipher, MalformedCipherTextFailsWithConversionError)
{
    // "A" is one digit short of a pair, and "AB" is a start value with no character after it. The
    // others hold a digit that is not hexadecimal.
    for (const char* text : {"A", "AB", "ZZ12", "12G4", "12 4", "12+4"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(UFuncao::TextCipher(QStringLiteral("D"), QString::fromLatin1(text)), Calc::ConversionError);
    }
}

TEST(TextCipher, RefusesCharactersBeyondLatin1)
{
    // € lies beyond Latin-1, so enciphering throws instead of dropping it.
    EXPECT_THROW(UFuncao::TextCipher(QStringLiteral("C"), QStringLiteral("preço €"), 0), Calc::ConversionError);
}

TEST(LaunchCalculator, StartsTheFirstCalculatorFound)
{
    testing_support::HostScope scope;
    // Candidates are tried in a fixed order until one starts: gnome-calculator fails, galculator
    // starts, and xcalc is never tried.
    scope->setStartablePrograms({QStringLiteral("galculator"), QStringLiteral("xcalc")});
    UFuncao::LaunchCalculator();
    EXPECT_EQ(scope->programsTried, (QStringList{QStringLiteral("gnome-calculator"), QStringLiteral("galculator")}));
    EXPECT_TRUE(scope->messages.isEmpty());
}

TEST(LaunchCalculator, SaysSoWhenThereIsNone)
{
    testing_support::HostScope scope;
    UFuncao::LaunchCalculator();
    // With no program that starts, all six candidates are tried and one message is shown.
    EXPECT_EQ(scope->programsTried.size(), 6);
    ASSERT_EQ(scope->messages.size(), 1);
    EXPECT_TRUE(scope->messages[0].startsWith(QStringLiteral("Não foi encontrada uma calculadora")));
}

} // namespace
