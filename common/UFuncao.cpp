/*
 * Holds the small shared helpers the forms call: choosing between two values, starting a desktop
 * calculator and the text cipher of stored work. Enciphering writes a start byte and then one
 * hexadecimal pair per character, each pair chained to the previous one and mixed with a cycling
 * key character. Deciphering reads the pairs back and undoes both steps in the same order.
 */
#include "common/UFuncao.h"

#include "calc/Errors.h"
#include "platform/Host.h"

#include <QRandomGenerator>

namespace UFuncao {

QString ChooseString(bool cond, const QString& whenTrue, const QString& whenFalse)
{
    return cond ? whenTrue : whenFalse;
}

int ChooseInteger(bool cond, int whenTrue, int whenFalse)
{
    return cond ? whenTrue : whenFalse;
}

void LaunchCalculator()
{
    static const char* const candidates[] = {"gnome-calculator", "galculator", "kcalc", "mate-calc",
                                             "qalculate-gtk", "xcalc"};
    // The first program the host manages to start ends the search, so the list order is the order
    // of preference; the message appears only when every one of them fails.
    for (const char* program : candidates)
        if (platform::host().startProgram(QString::fromLatin1(program), {}))
            return;
    platform::host().message(
        QStringLiteral("Não foi encontrada uma calculadora neste computador.\r"
                       "Instale uma calculadora (por exemplo, gnome-calculator ou galculator) "
                       "e tente novamente."));
}

namespace {

// The error for a text that is not cipher text; a long text is cut in the message.
Calc::ConversionError invalidCipherText(const QString& text)
{
    // The text quoted in the message is cut after 24 characters and followed by "...".
    const QString shown = text.size() > 24 ? text.left(24) + QStringLiteral("...") : text;
    return Calc::ConversionError(QStringLiteral("'%1' não é um texto cifrado válido").arg(shown));
}

int keyCode(int j)
{
    return static_cast<unsigned char>(CipherKey[j - 1]);
}

// Reads the two characters at 1-based position and position + 1 as one byte, e.g. "3F" gives 3 ×
// 16 + 15 = 63; a pair running past the end or any non-hex character throws.
int hexPair(const QString& text, int position)
{
    // position is 1-based, as the pairs are counted in the stored text.
    if (position + 1 > text.size())
        throw invalidCipherText(text);
    int value = 0;
    for (QChar c : QStringView(text).mid(position - 1, 2)) {
        const int digit = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0'
                          : (c >= u'A' && c <= u'F')       ? c.unicode() - 'A' + 10
                          : (c >= u'a' && c <= u'f')       ? c.unicode() - 'a' + 10
                                                            : -1;
        if (digit < 0)
            throw invalidCipherText(text);
        value = value * 16 + digit;
    }
    return value;
}

void appendHex(QString& out, int value)
{
    static const char16_t digits[] = u"0123456789ABCDEF";
    // High nibble first, so 171 appends "AB".
    out += QChar(digits[(value >> 4) & 0xF]);
    out += QChar(digits[value & 0xF]);
}

QString encipher(const QString& text, int start)
{
    QString out;
    out.reserve(2 + 2 * text.size());
    appendHex(out, start);
    int prev = start;
    int j = 0;
    for (QChar c : text) {
        const int code = c.unicode();
        if (code > 255)
            throw Calc::ConversionError(
                QStringLiteral("O caractere '%1' não pode ser gravado. Substitua-o por outro.").arg(c));
        // Each character is added to the previous output byte modulo 255, so the same letter
        // enciphers differently depending on what came before it.
        int v = (code + prev) % 255;
        // j cycles 1, 2, …, 94 and then back to 1, so the 95th character uses key position 1
        // again.
        j = j == 94 ? 1 : j + 1;
        v ^= keyCode(j);
        appendHex(out, v);
        prev = v;
    }
    return out;
}

QString decipher(const QString& text)
{
    // At least the start pair and one character pair are needed.
    if (text.size() < 3)
        throw invalidCipherText(text);
    int prev = hexPair(text, 1);
    int j = 0;
    int p = 3;
    QString out;
    out.reserve(text.size() / 2);
    do {
        const int v = hexPair(text, p);
        j = j == 94 ? 1 : j + 1;
        const int t = v ^ keyCode(j);
        // Undoes the modulo-255 sum: with prev 200 and code 100, enciphering gave 45, and since
        // 200 ≥ 45 this yields 45 + 255 − 200 = 100.
        const int code = prev >= t ? t + 255 - prev : t - prev;
        out += QChar(code);
        // The chain uses the stored pair, as encipher does, not the recovered character.
        prev = v;
        p += 2;
    } while (text.size() > p);
    return out;
}

} // namespace

QString TextCipher(const QString& mode, const QString& text, int startValue)
{
    if (text.isEmpty())
        return QString();
    if (mode == QLatin1String("C"))
        return encipher(text, startValue & 0xFF);
    if (mode == QLatin1String("D"))
        return decipher(text);
    return QString();
}

QString TextCipher(const QString& mode, const QString& text)
{
    // bounded(256) gives 0 to 255, so the start pair changes from one call to the next.
    return TextCipher(mode, text, static_cast<int>(QRandomGenerator::global()->bounded(256)));
}

} // namespace UFuncao
