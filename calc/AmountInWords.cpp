#include "calc/AmountInWords.h"

#include "calc/Errors.h"
#include "calc/Numbers.h"

#include <array>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace Words {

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

// One row per group of the picture, trillions first; row 4 is the thousands, row 5 the units.
const std::array<Scale, 5> Scales = {{{u"trilhão"_s, u"trilhões"_s},
                                      {u"bilhão"_s, u"bilhões"_s},
                                      {u"milhão"_s, u"milhões"_s},
                                      {u"mil"_s, u"mil"_s},
                                      {u" "_s, u" "_s}}};
constexpr int ThousandsRow = 4;

// How the words are put together: as the program writes them, or as its earlier versions
// wrote them (a comma after every scale word, before the currency too, and no "e" or "de").
enum class Grammar { Today, Earlier };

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

namespace {

QString amountInWords(double amount, ThousandsWord thousands, Grammar grammar)
{
    if (!(amount > 0))
        return u" "_s;
    const QString picture = Calc::FormatFloat(u"000000000000000.00"_s, amount);
    if (picture.size() != 18)
        throw Calc::ConversionError(
            u"O valor %1 é grande demais para ser escrito por extenso"_s.arg(
                Calc::FormatFloat(u"#,##0.00"_s, amount)));
    // The groups above zero, highest first: each one's row and value.
    struct Group {
        int row;
        int h, t, u;
        int value() const { return h * 100 + t * 10 + u; }
    };
    std::array<Group, 5> groups{};
    int count = 0;
    for (int k = 1; k <= 5; ++k) {
        const Group g{k, digitAt(picture, 3 * k - 3), digitAt(picture, 3 * k - 2), digitAt(picture, 3 * k - 1)};
        if (g.value() > 0)
            groups[static_cast<std::size_t>(count++)] = g;
    }
    // The words are written from the highest group down: each group, its scale word and what
    // joins it to the next: a comma, or "e" before the last group when that is below one hundred
    // or a whole hundred ("um mil e duzentos", "dois milhões e quinhentos mil"). A whole number of
    // millions, billions or trillions takes "de" before the currency ("dois milhões de reais").
    // Then "real" or " reais" (with " e" before the cents); then the cents, or a blank.
    QString result;
    result.reserve(200);
    for (int i = 0; i < count; ++i) {
        const Group& g = groups[static_cast<std::size_t>(i)];
        appendHundreds(result, g.h, g.t, g.u);
        const Scale& scale = Scales[static_cast<std::size_t>(g.row - 1)];
        result += g.value() == 1 ? scale.singular : scale.plural;
        const bool comma = g.row < 5 && (g.row != ThousandsRow || thousands == ThousandsWord::WithComma);
        if (grammar == Grammar::Earlier) {
            if (comma)
                result += u',';
        } else if (i + 1 < count) {
            const int next = groups[static_cast<std::size_t>(i + 1)].value();
            if (i + 2 == count && (next < 100 || next % 100 == 0))
                result += u" e"_s;
            else if (comma)
                result += u',';
        } else if (g.row < ThousandsRow) {
            result += u" de"_s;
        }
        result += u' ';
    }
    const int cents = digitAt(picture, 16) * 10 + digitAt(picture, 17);
    if (count > 0) {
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

} // namespace

QString AmountInWords(double amount, ThousandsWord thousands)
{
    return amountInWords(amount, thousands, Grammar::Today);
}

bool AreWordsOf(const QString& words, double amount, ThousandsWord thousands)
{
    const QString kept = words.trimmed();
    return kept == amountInWords(amount, thousands, Grammar::Today).trimmed()
           || kept == amountInWords(amount, thousands, Grammar::Earlier).trimmed();
}

TotalCheck CheckTotalValue(double total)
{
    if (std::isnan(total))
        return TotalCheck::TooLarge;
    if (total <= 0)
        return TotalCheck::NotPositive;
    if (total >= 1e15)
        return TotalCheck::TooLarge;
    return TotalCheck::Valid;
}

} // namespace Words
