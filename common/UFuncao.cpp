#include "common/UFuncao.h"

#include "platform/Errors.h"
#include "platform/Host.h"
#include "platform/Numbers.h"

#include <QRandomGenerator>

#include <array>
#include <cstring>

namespace UFuncao {

namespace {

const std::array<const char*, 10> Hundreds = {"", "cento", "duzentos", "trezentos", "quatrocentos", "quinhentos",
                                              "seiscentos", "setecentos", "oitocentos", "novecentos"};
const std::array<const char*, 10> Teens = {"", "onze", "doze", "treze", "quatorze", "quinze",
                                           "dezesseis", "dezessete", "dezoito", "dezenove"};
const std::array<const char*, 10> Tens = {"", "dez", "vinte", "trinta", "quarenta", "cinquenta",
                                          "sessenta", "setenta", "oitenta", "noventa"};
const std::array<const char*, 10> Units = {"", "um", "dois", "três", "quatro", "cinco",
                                           "seis", "sete", "oito", "nove"};

struct Scale {
    const char* singular;
    const char* plural;
};

// One row per group of the picture, trillions first; row 4 is the thousands.
const std::array<Scale, 5> Scales = {{{"trilhão,", "trilhões,"},
                                      {"bilhão,", "bilhões,"},
                                      {"milhão,", "milhões,"},
                                      {"mil,", "mil,"},
                                      {" ", " "}}};

QString words(const char* text)
{
    return QString::fromUtf8(text);
}

int digitAt(const QString& text, int index)
{
    return text.at(index).digitValue();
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

QString HundredsInWords(const QString& group)
{
    const int h = digitAt(group, 0);
    const int t = digitAt(group, 1);
    const int u = digitAt(group, 2);
    const int n = h * 100 + t * 10 + u;
    QString result;
    if (n == 100) {
        result = QStringLiteral("cem");
    } else if (n != 0) {
        if (h > 0)
            result = words(Hundreds[h]) + (t + u > 0 ? QStringLiteral(" e") : QStringLiteral(" "));
        if (t == 1 && u > 0) {
            result += u' ' + words(Teens[u]);
        } else {
            if (t > 0)
                result += u' ' + words(Tens[t]) + (u > 0 ? QStringLiteral(" e") : QStringLiteral(" "));
            if (u > 0)
                result += u' ' + words(Units[u]);
            else
                result += u' ';
        }
    }
    return result + u' ';
}

QString AmountInWords(double amount, ThousandsWord thousands)
{
    QString result = QStringLiteral(" ");
    if (!(amount > 0))
        return result;
    const QString picture = platform::FormatFloat(QStringLiteral("000000000000000.00"), amount);
    if (picture.size() != 18)
        throw platform::ConversionError(
            QStringLiteral("O valor %1 é grande demais para ser escrito por extenso")
                .arg(platform::FormatFloat(QStringLiteral("#,##0.00"), amount)));
    const int cents = picture.mid(16, 2).toInt();
    if (cents > 0)
        result = HundredsInWords(QStringLiteral("0") + picture.mid(16, 2))
                 + (cents == 1 ? QStringLiteral("centavo") : QStringLiteral("centavos"));
    const qint64 whole = picture.left(15).toLongLong();
    if (whole > 0)
        result = (whole == 1 ? QStringLiteral("real") : QStringLiteral(" reais"))
                 + (cents > 0 ? QStringLiteral(" e") : QString()) + result;
    for (int k = 5; k >= 1; --k) {
        const QString group = picture.mid(3 * k - 3, 3);
        const int g = group.toInt();
        if (g == 0)
            continue;
        const Scale& scale = Scales[k - 1];
        QString word = words(g == 1 ? scale.singular : scale.plural);
        if (k == 4 && thousands == ThousandsWord::WithoutComma)
            word = QStringLiteral("mil");
        result = HundredsInWords(group) + word + u' ' + result;
    }
    while (result.contains(QLatin1String("  ")))
        result.replace(QLatin1String("  "), QLatin1String(" "));
    return result;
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

int keyCode(int j)
{
    return static_cast<unsigned char>(CipherKey[j - 1]);
}

int hexPair(const QString& text, int position)
{
    // position is 1-based, as the pairs are counted in the stored text.
    if (position + 1 > text.size())
        throw platform::ConversionError(QStringLiteral("'%1' não é um texto cifrado válido").arg(text));
    int value = 0;
    for (QChar c : text.mid(position - 1, 2)) {
        const int digit = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0'
                          : (c >= u'A' && c <= u'F')       ? c.unicode() - 'A' + 10
                          : (c >= u'a' && c <= u'f')       ? c.unicode() - 'a' + 10
                                                            : -1;
        if (digit < 0)
            throw platform::ConversionError(QStringLiteral("'%1' não é um texto cifrado válido").arg(text));
        value = value * 16 + digit;
    }
    return value;
}

QString encipher(const QString& text, int start)
{
    QString out = QStringLiteral("%1").arg(start, 2, 16, QLatin1Char('0')).toUpper();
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
        out += QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
        prev = v;
    }
    return out;
}

QString decipher(const QString& text)
{
    if (text.size() < 3)
        throw platform::ConversionError(QStringLiteral("'%1' não é um texto cifrado válido").arg(text));
    int prev = hexPair(text, 1);
    int j = 0;
    int p = 3;
    QString out;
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
