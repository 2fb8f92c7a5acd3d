/*
 * Holds the unit converter's thirteen rows of data and converts, formats and names controls from
 * them. quantities() builds the rows once, in a function-local static, and returns the same vector
 * on every call. A caller picks a row and passes it with two unit indexes to convert, then formats
 * the double with shown. convert tries its rules in a fixed order: the same unit, the affine
 * table, a fixed pair, the power-of-ten step, and last the units' sizes or per-base constants.
 * radioName derives a radio button's object name from the row's name patterns.
 */
#include "calc/UnitConversion.h"

#include "calc/Numbers.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace UnitConversion {

namespace {

// Extended-precision pi, so the Radianos size 180 / pi is not rounded to a double first.
constexpr long double pi = std::numbers::pi_v<long double>;
// Kilogram-force per newton: 1 ÷ 9,80665 to 18 significant digits.
constexpr long double KilogramForcePerNewton = 0.101971621297792824L;

} // namespace

const std::vector<Quantity>& quantities()
{
    // Each row fills Quantity's fields in declaration order. After the units, a bare true or false
    // is clearKeepsInput then minusTyped, a {} is fixedPairs, a lone integer is powerStep, the
    // nine-cell list is affine and the last string is firstFromRadio. The temperature's sizes are
    // all 0 because only its table converts it. The kilogram-force converts through perBase rather
    // than its size.
    static const std::vector<Quantity> rows{
        {"TS1", "Aceleração", "EdAcel1", "EdAcel2", "CalcularAcel", "LimparAcel", "GroupBox17", "GroupBox18",
         "RbAcel%1", "RbAcelP%1",
         {{"Metro por Segundo ao quadrado", 1},
          {"Metro por Minuto ao quadrado", 1 / 3600.0L},
          {"Metro por Hora ao quadrado", 1 / (3600.0L * 3600)},
          {"Quilômetro por Segundo ao quadrado", 1000},
          {"Quilômetro por Minuto ao quadrado", 1000 / 3600.0L},
          {"Quilômetro por Hora ao quadrado", 1000 / (3600.0L * 3600)}},
         true},
        {"TabSheet2", "Ângulo", "EdAN1", "EdAN2", "BtnAngulo", "LimparAngulo", "GroupBox1", "GroupBox2", "RBAN%1",
         "RBAN%1P",
         {{"Graus", 1}, {"Radianos", 180 / pi}, {"Grados", 0.9L}, {"Minutos", 1 / 60.0L}, {"Segundos", 1 / 3600.0L}},
         true,
         false,
         // "Radianos" and "Grados" convert into each other by fixed factors.
         {{1, 2, 63.66197724L}, {2, 1, 0.015707963L}}},
        {"TabSheet3", "Área", "EdA1", "EdA2", "BtnArea", "LimparArea", "GroupBox3", "GroupBox4", "RBA%1", "RBA%1P",
         {{"Milímetro quadrado", 1e-6L},
          {"Centímetro quadrado", 1e-4L},
          {"Decímetro quadrado", 1e-2L},
          {"Metro quadrado", 1},
          {"Decâmetro quadrado", 1e2L},
          {"Hectômetro quadrado", 1e4L},
          {"Quilômetro quadrado", 1e6L},
          {"Hectare", 1e4L}},
         true},
        {"TabSheet4", "Densidade", "EdDens1", "EdDens2", "CalcularDens", "LimparDens", "GroupBox23", "GroupBox24",
         "RbDens%1", "RbDensP%1",
         {{"Grama por Centímetro cúbico", 1000},
          {"Grama por Metro cúbico", 1e-3L},
          {"Quilograma por Centímetro cúbico", 1e6L},
          {"Quilograma por Metro cúbico", 1},
          {"Tonelada por centímetro cúbico", 1e9L},
          {"Tonelada por Metro cúbico", 1000}}},
        {"TabSheet5", "Distância", "EdD1", "EdD2", "BtnDistancia", "LimparDistancia", "GroupBox5", "GroupBox6",
         "RBD%1", "RBD%1P",
         {{"Milímetro", 1e-3L},
          {"Centímetro", 1e-2L},
          {"Decímetro", 1e-1L},
          {"Metro", 1},
          {"Decâmetro", 10},
          {"Hectômetro", 1e2L},
          {"Quilômetro", 1e3L}}},
        {"TabSheet7", "Força", "EdForca1", "EdForca2", "CalcularForca", "LimparForca", "GroupBox25", "GroupBox26",
         "RbForca%1", "RbForcaP%1",
         {{"Quilograma Força", 9.80665L, KilogramForcePerNewton},
          {"Tonelada Força", 9806.65L},
          {"Newton", 1},
          {"Quilo Newton", 1000},
          {"Mega Newton", 1e6L}}},
        {"TabSheet8", "Massa", "EdMassa1", "EdMassa2", "CalcularMassa", "LimparMassa", "GroupBox19", "GroupBox20",
         "RbMassa%1", "RbMassaP%1",
         {{"Miligrama", 1e-3L},
          {"Centigrama", 1e-2L},
          {"Decigrama", 1e-1L},
          {"Grama", 1},
          {"Decagrama", 10},
          {"Hectograma", 100},
          {"Quilograma", 1000},
          {"Tonelada", 1e6L}}},
        {"TabSheet10", "Pressão", "EdPressao1", "EdPressao2", "BTnPressao", "LimparPressao", "GroupBox15",
         "GroupBox16", "RBPressao%1", "RBPressaoP%1",
         {{"Newton por Centímetro quadrado", 1e4L},
          {"Newton por Metro quadrado", 1},
          {"Quilo Newton por Centímetro quadrado", 1e7L},
          {"Quilo Newton por Metro quadrado", 1000},
          {"Mega Newton por Centímetro quadrado", 1e10L},
          {"Mega Newton por Metro quadrado", 1e6L},
          {"Pascal", 1},
          {"Mega Pascal", 1e6L},
          {"Quilograma Força por Centímetro quadrado", 98066.5L},
          {"Quilograma Força por Metro quadrado", 9.80665L},
          {"Tonelada Força por Centímetro quadrado", 9806.65e4L},
          {"Tonelada Força por Metro quadrado", 9806.65L},
          {"Atmosferas", 101325},
          {"PSI", 6894.7572931683614L},
          {"Metros de coluna d'água", 9806.65L}},
         false,
         false,
         // From a metre of water column into atmospheres and PSI, fixed factors; the opposite
         // pairs follow the sizes.
         {{14, 12, 0.0967814005803L}, {14, 13, 1.42229450535L}}},
        {"TabSheet11", "Temperatura", "EdTemper1", "EdTemper2", "BtnTemperatura", "BtnLimparTemper", "GroupBox7",
         "GroupBox8", "RdTemper%1", "RdTemperP%1",
         {{"Celsius", 0}, {"Fahrenheit", 0}, {"Kelvin", 0}},
         false,
         true,
         {},
         0,
         {{0, 1, 1, 0}, {0, 1.8L, 1, 32}, {0, 1, 1, 273.15L},
          {-32, 5, 9, 0}, {0, 1, 1, 0}, {-32, 5, 9, 273.15L},
          {-273.15L, 1, 1, 0}, {-273.15L, 1.8L, 1, 32}, {0, 1, 1, 0}},
         "RDTemper1"},
        {"TabSheet12", "Tempo", "EdTem1", "EdTem2", "BtnTempo", "LimparTempo", "GroupBox9", "GroupBox10", "RBTem%1",
         "RBTemP%1",
         {{"Centésimo de Segundo", 1e-2L},
          {"Décimo de Segundo", 1e-1L},
          {"Segundo", 1},
          {"Minuto", 60},
          {"Hora", 3600},
          {"Dia", 86400}}},
        {"TabSheet1", "Vazão", "EdVaz1", "EdVaz2", "CalcularVaz", "LimparVaz", "GroupBox21", "GroupBox22", "RbVaz%1",
         "RbVazP%1",
         {{"Centímetro cúbico por Segundo", 1e-6L},
          {"Centímetro cúbico por Minuto", 1e-6L / 60},
          {"Centímetro cúbico por Hora", 1e-6L / 3600},
          {"Decímetro cúbico (Litro) por Segundo", 1e-3L},
          {"Decímetro cúbico (Litro) por Minuto", 1e-3L / 60},
          {"Decímetro cúbico (Litro) por Hora", 1e-3L / 3600},
          {"Metro cúbico por Segundo", 1},
          {"Metro cúbico por Minuto", 1 / 60.0L},
          {"Metro cúbico por Hora", 1 / 3600.0L}}},
        {"TabSheet13", "Velocidade", "EdVel1", "EdVel2", "BtnVeloc", "LimparVeloc", "GroupBox11", "GroupBox12",
         "RBVel%1", "RBVelP%1",
         {{"Metro por Segundo", 1},
          {"Metro por Minuto", 1 / 60.0L},
          {"Metro por Hora", 1 / 3600.0L},
          {"Quilômetro por Segundo", 1000},
          {"Quilômetro por Minuto", 1000 / 60.0L},
          {"Quilômetro por Hora", 1000 / 3600.0L}}},
        {"TabSheet14", "Volume", "EdVolume1", "EdVolume2", "BtnVolume", "LimparVolume", "GroupBox13", "GroupBox14",
         "RBVol%1", "RBVolP%1",
         {{"Milímetro cúbico", 1e-9L},
          {"Centímetro cúbico", 1e-6L},
          {"Decímetro cúbico", 1e-3L},
          {"Metro cúbico", 1},
          {"Decâmetro cúbico", 1e3L},
          {"Hectômetro cúbico", 1e6L},
          {"Quilômetro cúbico", 1e9L}},
         false,
         false,
         {},
         // Each unit a thousand times the one above it.
         3},
    };
    return rows;
}

// Unit indexes count from 0 and names count from 1: unit 2 of Aceleração on the "Para:" side is
// "RbAcelP3". Only the Temperatura row sets firstFromRadio, so only its unit 0 "De:" radio is
// named "RDTemper1" instead of following its pattern.
QString radioName(const Quantity& q, Side side, int unit)
{
    if (side == Side::From && unit == 0 && q.firstFromRadio)
        return QString::fromLatin1(q.firstFromRadio);
    return QString::fromLatin1(side == Side::From ? q.fromRadio : q.toRadio).arg(unit + 1);
}

// Expects from and to to be valid indexes into q.units; neither is checked. Traced through the
// sizes, Aceleração unit 0 (size 1) into unit 5 (size 1000 ÷ 3600²) turns 1.0 into 1 × 1 ÷ (1000 ÷
// 12960000) = 12960.
double convert(const Quantity& q, int from, int to, double value)
{
    // A unit into itself gives exactly the value typed, with no multiply and divide that could
    // round it.
    if (from == to)
        return value;
    const long double v = value;
    if (!q.affine.empty()) {
        // The row is the "De:" unit and the column the "Para:" one. Fahrenheit into Celsius is
        // cell 1 × 3 + 0 = {-32, 5, 9, 0}, so 212 becomes (212 − 32) × 5 ÷ 9 + 0 = 100.
        const Affine& a = q.affine[from * q.units.size() + to];
        return static_cast<double>((v + a.shift) * a.multiply / a.divide + a.add);
    }
    // A pair matches only in its listed direction. Metros de coluna d'água (14) into Atmosferas
    // (12) multiplies by 0.0967814005803, while Atmosferas into it falls through to the sizes,
    // 101325 ÷ 9806.65.
    for (const FixedPair& p : q.fixedPairs)
        if (p.from == from && p.to == to)
            return static_cast<double>(v * p.factor);
    // Only the Volume row sets a step (3). Metro cúbico (3) into Decímetro cúbico (2) is one unit
    // apart, so the factor is 10³ and 1 becomes 1000.
    if (q.powerStep != 0) {
        long double factor = 1;
        for (int i = 0; i < q.powerStep * std::abs(from - to); ++i)
            factor *= 10;
        // Into a smaller unit the value grows.
        return static_cast<double>(from > to ? v * factor : v / factor);
    }
    const Unit& a = q.units[from];
    const Unit& b = q.units[to];
    // Converts into the base unit. The kilogram-force has a perBase, so 1 kgf is 1 ÷
    // 0.101971621297792824 ≈ 9.80665 N rather than 1 × its size.
    const long double base = a.perBase != 0 ? v / a.perBase : v * a.size;
    // Converts out of the base unit by the same rule reversed: 9.80665 N into kilogram-force is
    // 9.80665 × 0.101971621297792824 ≈ 1.
    return static_cast<double>(b.perBase != 0 ? base * b.perBase : base / b.size);
}

QString resultMask()
{
    return QStringLiteral("#,#####0.00000;(#,#####0.00000);#,#####0.00000");
}

// Below 10^16 in magnitude the mask formats the value. At or above it, the integer part is written
// by hand from the shortest digits, grouped with '.', and followed by the mask's five zero
// decimals. For 1.5e20 the text is "1.5e+20", giving digits "15" and exponent 20; padding to 21
// digits yields "150.000.000.000.000.000.000,00000".
QString shown(double result)
{
    // Written as a negated comparison so that NaN, which compares false, also takes the mask path.
    if (!(std::fabs(result) >= 1e16))
        return Calc::FormatFloat(resultMask(), result);
    // The shortest decimal that reads back as the result: "d.ddde+XX".
    char text[64];
    // Takes the magnitude only, so the text carries no sign; the sign returns as parentheses at
    // the end.
    const auto written = std::to_chars(text, text + sizeof text, std::fabs(result), std::chars_format::scientific);
    const std::string scientific(text, written.ptr);
    const auto e = scientific.find('e');
    std::string digits = scientific.substr(0, e);
    // A single significant digit, such as "1e+16", has no point to remove.
    if (digits.size() > 1)
        digits.erase(1, 1); // the point
    const int exponent = std::stoi(scientific.substr(e + 1));
    // This never shortens the digits: there are at most 17 of them and the exponent is at least
    // 16, so exponent + 1 is never below the digit count.
    digits.resize(exponent + 1, '0');
    QString integer;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits from it to the
        // end. For 21 digits, that puts separators before positions 3, 6, …, 18.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            integer += u'.';
        integer += QChar::fromLatin1(digits[i]);
    }
    integer += QStringLiteral(",00000");
    // Negative values are wrapped in parentheses, matching the mask's negative section.
    return result < 0 ? u'(' + integer + u')' : integer;
}

} // namespace UnitConversion
