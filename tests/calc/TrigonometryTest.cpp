// The functions and inverse functions of the trigonometry tool as its result edits show them.
#include "calc/Numbers.h"
#include "calc/Trigonometry.h"

#include <gtest/gtest.h>

using namespace Trigonometry;

namespace {

// The shown text of an outcome, or its message.
std::string shown(const Calc::Outcome& o)
{
    if (o.refused())
        return o.refusal.toStdString();
    return Calc::FormatFloat(resultMask(), o.values.at(0)).toStdString();
}

TEST(Trigonometry, FunctionsOfAnAngleAndTheirInfinities)
{
    struct Case {
        Function f;
        double degrees;
        const char* expected;
    };
    const Case cases[] = {
        {Function::Seno, 30, "0,50000000000"},
        {Function::Coseno, 120, "(0,50000000000)"},
        {Function::Seno, -30, "(0,50000000000)"},
        {Function::Tangente, 45, "1,00000000000"},
        {Function::Coseno, 90, "0,00000000000"},
        {Function::Coseno, 270, "0,00000000000"},
        {Function::Tangente, 90, "Atenção !!!! \rTangente Infinita"},
        {Function::Tangente, 270, "Atenção !!!! \rTangente Infinita"},
        {Function::Secante, -90, "Atenção !!!! \rSecante Infinita"},
        {Function::Cotangente, 0, "Atenção !!!! \rCotangente Infinita"},
        {Function::Cossecante, 180, "Atenção !!!! \rCossecante Infinita"},
        {Function::Tangente, 450, "Atenção !!!! \rTangente Infinita"},
        {Function::Cotangente, -720, "Atenção !!!! \rCotangente Infinita"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(shown(function(c.f, c.degrees)), c.expected);
    }
    // A ten-millionth of a degree away the value is large but finite: about 180 / (pi x 1E-7).
    const double large = 180 / (3.14159265358979323846 * 1E-7);
    const Calc::Outcome tangent = function(Function::Tangente, 90.0000001);
    ASSERT_FALSE(tangent.refused());
    EXPECT_NEAR(tangent.values[0] / -large, 1, 1E-6);
    const Calc::Outcome cosecant = function(Function::Cossecante, -0.0000001);
    ASSERT_FALSE(cosecant.refused());
    EXPECT_NEAR(cosecant.values[0] / -large, 1, 1E-6);
}

// Large angles and angles near a right angle keep every shown decimal: the angle is reduced in
// degrees, as typed, before it becomes radians. Each result is the double nearest the exact value
// (given to 20 digits).
TEST(Trigonometry, LargeAnglesAndAnglesNearARightAngleKeepTheirDigits)
{
    struct Case {
        Function f;
        double degrees;
        double exact;
    };
    const Case cases[] = {
        {Function::Seno, 123456789, -0.15643446504023086901},     // 189°
        {Function::Coseno, 123456789, -0.98768834059513772620},
        {Function::Seno, -123456789, 0.15643446504023086901},
        {Function::Tangente, 123456789.5, 0.16734260908141955417}, // 189,5°
        {Function::Seno, 1e20, -0.98480775301220805937},           // 1E20 mod 360 = 280°
        {Function::Tangente, 89.9999, 572957.79513024143235},
        {Function::Tangente, -89.9999, -572957.79513024143235},
        {Function::Cotangente, 179.9999, -572957.79513024143235},
        {Function::Secante, 270.0001, 572957.79513111409879},
        {Function::Cossecante, 359.9999, -572957.79513111409879},
        {Function::Coseno, 90.0001, -1.7453292519934434e-06},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const Calc::Outcome o = function(c.f, c.degrees);
        ASSERT_FALSE(o.refused());
        EXPECT_EQ(o.values[0], c.exact);
    }
    // As shown, to the eleven decimals.
    EXPECT_EQ(shown(function(Function::Seno, 123456789)), "(0,15643446504)");
    EXPECT_EQ(shown(function(Function::Tangente, 89.9999)), "572.957,79513024143");
}

TEST(Trigonometry, InverseFunctionsAndTheirDomains)
{
    struct Case {
        Inverse f;
        double y;
        const char* expected;
    };
    const Case cases[] = {
        {Inverse::ArcSeno, 0.5, "30,00000000000"},
        {Inverse::ArcCoseno, -1, "180,00000000000"},
        {Inverse::ArcSeno, 1, "90,00000000000"},
        {Inverse::ArcTangente, 1, "45,00000000000"},
        {Inverse::ArcCotangente, -1, "(45,00000000000)"},
        {Inverse::ArcCotangente, 0, "90,00000000000"},
        {Inverse::ArcSecante, 2, "60,00000000000"},
        {Inverse::ArcCossecante, 2, "30,00000000000"},
        {Inverse::ArcSeno, 1.5, "Atenção !!!! \r-1 <= Y <= 1"},
        {Inverse::ArcCoseno, -1.5, "Atenção !!!! \r-1 <= Y <= 1"},
        // No real angle has a secant or cosecant inside (-1, 1), zero included.
        {Inverse::ArcSecante, 0, "Atenção !!!! \rY <= -1 ou Y >= 1"},
        {Inverse::ArcCossecante, 0.5, "Atenção !!!! \rY <= -1 ou Y >= 1"},
        {Inverse::ArcSecante, -1, "180,00000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(shown(inverse(c.f, c.y)), c.expected);
    }
}

} // namespace
