#include "common/UFuncao.h"

#include "calc/Numbers.h"
#include "platform/Errors.h"
#include "platform/Host.h"

#include <QRandomGenerator>

#include <array>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace UFuncao {

namespace {

const std::array<QString, 10> Hundreds = {u""_s, u"cento"_s, u"duzentos"_s, u"trezentos"_s,
                                          u"quatrocentos"_s, u"quinhentos"_s, u"seiscentos"_s, u"setecentos"_s,
                                          u"oitocentos"_s, u"novecentos"_s};
const std::array<QString, 10> Teens = {u""_s, u"onze"_s, u"doze"_s, u"treze"_s, u"quatorze"_s,
                                       u"quinze"_s, u"dezesseis"_s, u"dezessete"_s, u"dezoito"_s, u"dezenove"_s};
const std::array<QString, 10> Tens = {u""_s, u"dez"_s, u"vinte"_s, u"trinta"_s, u"quarenta"_s,
                                      u"cinquenta"_s, u"sessenta"_s, u"setenta"_s, u"oitenta"_s, u"noventa"_s};
const std::array<QString, 10> Units = {u""_s, u"um"_s, u"dois"_s, u"três"_s, u"quatro"_s,
                                       u"cinco"_s, u"seis"_s, u"sete"_s, u"oito"_s, u"nove"_s};

struct Scale {
    QString singular;
    QString plural;
};

// One row per group of the picture, trillions first; row 4 is the thousands.
const std::array<Scale, 5> Scales = {{{u"trilhão,"_s, u"trilhões,"_s},
                                      {u"bilhão,"_s, u"bilhões,"_s},
                                      {u"milhão,"_s, u"milhões,"_s},
                                      {u"mil,"_s, u"mil,"_s},
                                      {u" "_s, u" "_s}}};

int digitAt(QStringView text, int index)
{
    return text.at(index).digitValue();
}

// Every run of blanks becomes one blank.
QString collapseBlanks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' || out.isEmpty() || out.back() != u' ')
            out += c;
    return out;
}

} // namespace

QString ChooseString(bool cond, const QString& whenTrue, const QString& whenFalse)
{
    return cond ? whenTrue : whenFalse;
}

int ChooseInteger(bool cond, int whenTrue, int whenFalse)
{
    return cond ? whenTrue : whenFalse;
}

namespace {

// Appends one group of three digits in words, blanks as HundredsInWords gives them.
void appendHundreds(QString& out, int h, int t, int u)
{
    const int n = h * 100 + t * 10 + u;
    if (n == 100) {
        out += u"cem"_s;
    } else if (n != 0) {
        if (h > 0) {
            out += Hundreds[h];
            out += t + u > 0 ? u" e"_s : u" "_s;
        }
        if (t == 1 && u > 0) {
            out += u' ';
            out += Teens[u];
        } else {
            if (t > 0) {
                out += u' ';
                out += Tens[t];
                out += u > 0 ? u" e"_s : u" "_s;
            }
            out += u' ';
            if (u > 0)
                out += Units[u];
        }
    }
    out += u' ';
}

} // namespace

QString HundredsInWords(const QString& group)
{
    QString result;
    appendHundreds(result, digitAt(group, 0), digitAt(group, 1), digitAt(group, 2));
    return result;
}

QString AmountInWords(double amount, ThousandsWord thousands)
{
    if (!(amount > 0))
        return u" "_s;
    const QString picture = platform::FormatFloat(u"000000000000000.00"_s, amount);
    if (picture.size() != 18)
        throw platform::ConversionError(
            u"O valor %1 é grande demais para ser escrito por extenso"_s.arg(
                platform::FormatFloat(u"#,##0.00"_s, amount)));
    // The words are written from the highest group down: each group, its scale word and a
    // blank; then "real" or " reais" (with " e" before the cents); then the cents, or a blank.
    QString result;
    result.reserve(200);
    bool anyGroup = false;
    for (int k = 1; k <= 5; ++k) {
        const int h = digitAt(picture, 3 * k - 3);
        const int t = digitAt(picture, 3 * k - 2);
        const int u = digitAt(picture, 3 * k - 1);
        const int g = h * 100 + t * 10 + u;
        if (g == 0)
            continue;
        anyGroup = true;
        appendHundreds(result, h, t, u);
        const Scale& scale = Scales[k - 1];
        result += k == 4 && thousands == ThousandsWord::WithoutComma ? u"mil"_s
                  : g == 1                                          ? scale.singular
                                                                    : scale.plural;
        result += u' ';
    }
    const int cents = digitAt(picture, 16) * 10 + digitAt(picture, 17);
    if (anyGroup) {
        const bool one = picture.left(14).count(u'0') == 14 && picture.at(14) == u'1';
        result += one ? u"real"_s : u" reais"_s;
        if (cents > 0)
            result += u" e"_s;
    }
    if (cents > 0) {
        appendHundreds(result, 0, digitAt(picture, 16), digitAt(picture, 17));
        result += cents == 1 ? u"centavo"_s : u"centavos"_s;
    } else {
        result += u' ';
    }
    return collapseBlanks(result);
}

void LaunchCalculator()
{
    static const char* const candidates[] = {"gnome-calculator", "galculator", "kcalc", "mate-calc",
                                             "qalculate-gtk", "xcalc"};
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
platform::ConversionError invalidCipherText(const QString& text)
{
    const QString shown = text.size() > 24 ? text.left(24) + QStringLiteral("...") : text;
    return platform::ConversionError(QStringLiteral("'%1' não é um texto cifrado válido").arg(shown));
}

int keyCode(int j)
{
    return static_cast<unsigned char>(CipherKey[j - 1]);
}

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
            throw platform::ConversionError(
                QStringLiteral("O caractere '%1' não pode ser gravado. Substitua-o por outro.").arg(c));
        int v = (code + prev) % 255;
        j = j == 94 ? 1 : j + 1;
        v ^= keyCode(j);
        appendHex(out, v);
        prev = v;
    }
    return out;
}

QString decipher(const QString& text)
{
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
        const int code = prev >= t ? t + 255 - prev : t - prev;
        out += QChar(code);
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
    return TextCipher(mode, text, static_cast<int>(QRandomGenerator::global()->bounded(256)));
}

} // namespace UFuncao
