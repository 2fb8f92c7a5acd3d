// The unit converter's conversions as its result edits show them: every quantity's figures, the
// rules of their own and the pairs opposite them, and the results too large for a double to hold
// every digit of.
#include "calc/Numbers.h"
#include "calc/UnitConversion.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace UnitConversion;

namespace {

const Quantity& quantity(const char* caption)
{
    for (const Quantity& q : quantities())
        if (QString::fromUtf8(q.caption) == QString::fromUtf8(caption))
            return q;
    throw std::logic_error(std::string("no quantity ") + caption);
}

int unit(const Quantity& q, const char* caption)
{
    for (std::size_t i = 0; i < q.units.size(); ++i)
        if (QString::fromUtf8(q.units[i].caption) == QString::fromUtf8(caption))
            return static_cast<int>(i);
    throw std::logic_error(std::string("no unit ") + caption);
}

struct Case {
    const char* quantity;
    const char* from;
    const char* to;
    const char* typed;
    const char* expected;
};

void check(const Case& c)
{
    SCOPED_TRACE(std::string(c.quantity) + ": " + c.typed + " " + c.from + " -> " + c.to);
    const Quantity& q = quantity(c.quantity);
    const double value = Calc::StrToFloat(QString::fromUtf8(c.typed));
    EXPECT_EQ(shown(convert(q, unit(q, c.from), unit(q, c.to), value)).toStdString(), c.expected);
}

TEST(UnitConversion, TheFiguresOfEveryQuantity)
{
    const Case cases[] = {
        {"Distância", "Quilômetro", "Milímetro", "1", "1.000.000,00000"},
        {"Distância", "Centímetro", "Decâmetro", "12345", "12,34500"},
        {"Área", "Hectare", "Metro quadrado", "1", "10.000,00000"},
        {"Área", "Hectare", "Hectômetro quadrado", "3,5", "3,50000"},
        {"Área", "Milímetro quadrado", "Quilômetro quadrado", "1", "0,00000"},
        {"Tempo", "Dia", "Segundo", "1", "86.400,00000"},
        {"Tempo", "Centésimo de Segundo", "Hora", "360000", "1,00000"},
        {"Volume", "Milímetro cúbico", "Quilômetro cúbico", "1", "0,00000"},
        {"Volume", "Metro cúbico", "Decímetro cúbico", "0,001", "1,00000"},
        {"Velocidade", "Quilômetro por Hora", "Metro por Segundo", "1", "0,27778"},
        {"Velocidade", "Metro por Segundo", "Quilômetro por Hora", "10", "36,00000"},
        {"Ângulo", "Radianos", "Segundos", "1", "206.264,80625"},
        {"Ângulo", "Graus", "Minutos", "1,5", "90,00000"},
        {"Aceleração", "Metro por Segundo ao quadrado", "Quilômetro por Hora ao quadrado", "1", "12.960,00000"},
        {"Aceleração", "Quilômetro por Minuto ao quadrado", "Metro por Minuto ao quadrado", "1", "1.000,00000"},
        {"Densidade", "Grama por Metro cúbico", "Quilograma por Centímetro cúbico", "1", "0,00000"},
        {"Densidade", "Quilograma por Centímetro cúbico", "Grama por Metro cúbico", "1", "1.000.000.000,00000"},
        {"Densidade", "Tonelada por centímetro cúbico", "Grama por Centímetro cúbico", "1", "1.000.000,00000"},
        {"Massa", "Tonelada", "Miligrama", "1", "1.000.000.000,00000"},
        {"Vazão", "Metro cúbico por Hora", "Decímetro cúbico (Litro) por Minuto", "1", "16,66667"},
        {"Vazão", "Centímetro cúbico por Minuto", "Decímetro cúbico (Litro) por Hora", "1000", "60,00000"},
        {"Força", "Quilograma Força", "Newton", "1", "9,80665"},
        {"Pressão", "Atmosferas", "PSI", "1", "14,69595"},
        {"Pressão", "PSI", "Quilograma Força por Centímetro quadrado", "1", "0,07031"},
        {"Pressão", "Mega Pascal", "Quilograma Força por Centímetro quadrado", "1", "10,19716"},
        // Zero converts to zero, and a negative value shows in parentheses.
        {"Pressão", "Pascal", "Atmosferas", "0", "0,00000"},
        {"Massa", "Quilograma", "Grama", "-2,5", "(2.500,00000)"},
        // The same unit on both sides gives the value itself.
        {"Pressão", "PSI", "PSI", "2,5", "2,50000"},
        {"Ângulo", "Radianos", "Radianos", "2,5", "2,50000"},
        {"Temperatura", "Kelvin", "Kelvin", "2,5", "2,50000"},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(UnitConversion, SameUnitGivesTheValueOnEveryTab)
{
    for (const Quantity& q : quantities())
        for (int i = 0; i < static_cast<int>(q.units.size()); ++i) {
            SCOPED_TRACE(std::string(q.caption) + " " + q.units[i].caption);
            EXPECT_EQ(convert(q, i, i, 0.1), 0.1);
        }
}

// Each rule of a quantity's own holds in its direction only; the pair opposite follows the sizes.
TEST(UnitConversion, RulesOfTheirOwnAndThePairsOppositeThem)
{
    const Case cases[] = {
        // Fixed angle factors both ways (the sizes would give 6.366.197,72395 and 1.570,79633).
        {"Ângulo", "Radianos", "Grados", "1", "63,66198"},
        {"Ângulo", "Radianos", "Grados", "100000", "6.366.197,72400"},
        {"Ângulo", "Grados", "Radianos", "100000", "1.570,79630"},
        // From a metre of water column, fixed factors (the sizes would give 9,67841 and
        // 142,23343); back into it, the sizes.
        {"Pressão", "Metros de coluna d'água", "Atmosferas", "100", "9,67814"},
        {"Pressão", "Metros de coluna d'água", "PSI", "100", "142,22945"},
        {"Pressão", "Atmosferas", "Metros de coluna d'água", "1", "10,33227"},
        {"Pressão", "PSI", "Metros de coluna d'água", "100", "70,30696"},
        // The same size as a metre of water column, by the sizes.
        {"Pressão", "Tonelada Força por Metro quadrado", "Atmosferas", "100", "9,67841"},
        {"Pressão", "Tonelada Força por Metro quadrado", "PSI", "100", "142,23343"},
        // The kilogram-force's constant, into and out of it.
        {"Força", "Newton", "Quilograma Força", "1", "0,10197"},
        {"Força", "Quilograma Força", "Tonelada Força", "1000", "1,00000"},
        {"Força", "Mega Newton", "Quilograma Força", "1", "101.971,62130"},
        // The volume's powers of ten, up and down.
        {"Volume", "Quilômetro cúbico", "Milímetro cúbico", "1", "1.000.000.000.000.000.000,00000"},
        {"Volume", "Hectômetro cúbico", "Decâmetro cúbico", "1", "1.000,00000"},
        {"Volume", "Decâmetro cúbico", "Hectômetro cúbico", "1", "0,00100"},
        // The temperature's table, every cell.
        {"Temperatura", "Celsius", "Fahrenheit", "-40", "(40,00000)"},
        {"Temperatura", "Kelvin", "Celsius", "0", "(273,15000)"},
        {"Temperatura", "Fahrenheit", "Kelvin", "98,6", "310,15000"},
        {"Temperatura", "Celsius", "Fahrenheit", "100", "212,00000"},
        {"Temperatura", "Celsius", "Kelvin", "100", "373,15000"},
        {"Temperatura", "Fahrenheit", "Celsius", "100", "37,77778"},
        {"Temperatura", "Kelvin", "Fahrenheit", "100", "(279,67000)"},
        {"Temperatura", "Celsius", "Celsius", "-300", "(300,00000)"},
    };
    for (const Case& c : cases)
        check(c);

    // The kilogram-force enters through the constant itself, not through its size.
    const Quantity& force = quantity("Força");
    EXPECT_EQ(convert(force, unit(force, "Newton"), unit(force, "Quilograma Força"), 1),
              static_cast<double>(0.101971621297792824L));
    EXPECT_EQ(convert(force, unit(force, "Quilograma Força"), unit(force, "Newton"), 1),
              static_cast<double>(1 / 0.101971621297792824L));
}

// From 10^16 on the digits past those the double holds show as zeros, never as the binary
// value's own.
TEST(UnitConversion, ResultsTooLargeForEveryDigit)
{
    EXPECT_EQ(shown(9999999999999998.0).toStdString(), "9.999.999.999.999.998,00000");
    EXPECT_EQ(shown(1e16).toStdString(), "10.000.000.000.000.000,00000");
    // The double holds 12.345.678.901.234.567.168; the last three digits are the binary's own.
    EXPECT_EQ(shown(12345678901234567890.0).toStdString(), "12.345.678.901.234.567.000,00000");
    EXPECT_EQ(shown(-1e20).toStdString(), "(100.000.000.000.000.000.000,00000)");
    check({"Volume", "Quilômetro cúbico", "Milímetro cúbico", "100000", "100.000.000.000.000.000.000.000,00000"});
    check({"Pressão", "Mega Newton por Centímetro quadrado", "Pascal", "999999999",
           "9.999.999.990.000.000.000,00000"});
}

TEST(UnitConversion, TabsAndControlsInTabOrder)
{
    const std::vector<Quantity>& q = quantities();
    ASSERT_EQ(q.size(), 13u);
    const char* captions[] = {"Aceleração", "Ângulo",      "Área",  "Densidade",  "Distância", "Força", "Massa",
                              "Pressão",    "Temperatura", "Tempo", "Vazão", "Velocidade", "Volume"};
    const std::size_t counts[] = {6, 5, 8, 6, 7, 5, 8, 15, 3, 6, 9, 6, 7};
    for (std::size_t i = 0; i < q.size(); ++i) {
        EXPECT_STREQ(q[i].caption, captions[i]);
        EXPECT_EQ(q[i].units.size(), counts[i]) << q[i].caption;
        EXPECT_EQ(q[i].clearKeepsInput, i < 3) << q[i].caption;
        EXPECT_EQ(q[i].minusTyped, i == 8) << q[i].caption;
    }
    EXPECT_EQ(q[8].affine.size(), 9u);
    const Quantity& temperature = quantity("Temperatura");
    EXPECT_EQ(radioName(temperature, Side::From, 0), QStringLiteral("RDTemper1"));
    EXPECT_EQ(radioName(temperature, Side::From, 1), QStringLiteral("RdTemper2"));
    EXPECT_EQ(radioName(temperature, Side::To, 0), QStringLiteral("RdTemperP1"));
    EXPECT_EQ(radioName(quantity("Distância"), Side::To, 6), QStringLiteral("RBD7P"));
    EXPECT_EQ(radioName(quantity("Aceleração"), Side::To, 5), QStringLiteral("RbAcelP6"));
}

} // namespace
