#include "calc/Trigonometry.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <string>

namespace Trigonometry {

namespace {

using std::numbers::pi;

constexpr double Vanishing = 1E-11; // a sine or cosine below this makes its quotient infinite
constexpr double Zero = 1E-16;      // the arc cotangent of a y this small is 90°

Calc::Outcome refused(const char* rule)
{
    return Calc::refuse(0, QStringLiteral("Atenção !!!! \r") + QString::fromUtf8(rule));
}

Calc::Outcome degrees(double radians) { return Calc::results({radians / (pi / 180)}); }

// An angle as the nearest multiple of 90° (quadrant 0 to 3 of the circle) and the rest, from
// -45° to 45°. The reduction works on the decimal the user typed (the shortest text that gives
// the same double, exact for the tool's ten typed characters), in whole numbers, so it loses no
// digit: 123456789° is 189°, and 89,9999° leaves exactly -0,0001°.
struct Reduced {
    int quadrant;
    long double rest;
};

Reduced reduce(double degrees)
{
    if (!std::isfinite(degrees) || std::fabs(degrees) <= 45)
        return {0, degrees};
    // The digits and the power of ten of |degrees|: |degrees| = digits x 10^exponent.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, std::fabs(degrees));
    std::uint64_t digits = 0;
    int exponent = 0;
    bool afterPoint = false;
    for (const char* c = text; c != written.ptr; ++c) {
        if (*c == '.') {
            afterPoint = true;
        } else if (*c == 'e') {
            exponent += std::atoi(c + 1);
            break;
        } else {
            digits = digits * 10 + std::uint64_t(*c - '0');
            exponent -= afterPoint ? 1 : 0;
        }
    }
    // The angle modulo 360° as numerator / 10^places, places = the decimals (at most 16 here:
    // the shortest text has at most 17 digits and the angle is above 45).
    const int places = exponent < 0 ? -exponent : 0;
    std::uint64_t unit = 1;
    for (int i = 0; i < places; ++i)
        unit *= 10;
    std::uint64_t whole = (digits / unit) % 360;
    for (int i = 0; i < exponent; ++i)
        whole = whole * 10 % 360;
    const std::int64_t numerator = std::int64_t(whole * unit + digits % unit);
    const std::int64_t quarter = 90 * std::int64_t(unit);
    const std::int64_t quadrant = (numerator + quarter / 2) / quarter; // 0 to 4
    const std::int64_t restNumerator = numerator - quadrant * quarter;
    // The rest as the nearest restNumerator / 10^places.
    const std::string restText = std::to_string(restNumerator) + "e-" + std::to_string(places);
    long double rest = 0;
    std::from_chars(restText.data(), restText.data() + restText.size(), rest);
    int q = int(quadrant % 4);
    if (degrees < 0) {
        rest = -rest;
        q = (4 - q) % 4;
    }
    return {q, rest};
}

} // namespace

Calc::Outcome function(Function f, double degrees)
{
    // x = rest in radians, |rest| <= 45°: sin and cos of the angle follow from the quadrant.
    // Worked in extended precision, so that a value as large as tan 89,9999° (572.957,795...)
    // still comes out as the double nearest the exact one.
    const Reduced a = reduce(degrees);
    const long double x = std::numbers::pi_v<long double> * a.rest / 180;
    const long double s = std::sin(x), c = std::cos(x);
    static constexpr int SinSign[4] = {1, 1, -1, -1}, CosSign[4] = {1, -1, -1, 1};
    const bool swapped = a.quadrant % 2 == 1;
    const long double sineL = SinSign[a.quadrant] * (swapped ? c : s);
    const long double cosineL = CosSign[a.quadrant] * (swapped ? s : c);
    // tan x itself is closer than s / c; in an odd quadrant the tangent is -1 / tan x.
    const long double tangentL = swapped ? -1 / std::tan(x) : std::tan(x);
    const double sine = double(sineL), cosine = double(cosineL), tangent = double(tangentL);
    switch (f) {
    case Function::Seno:
        return Calc::results({sine});
    case Function::Coseno:
        return Calc::results({cosine});
    case Function::Tangente:
        if (std::fabs(cosine) < Vanishing)
            return refused("Tangente Infinita");
        return Calc::results({tangent});
    case Function::Cotangente:
        if (std::fabs(sine) < Vanishing)
            return refused("Cotangente Infinita");
        return Calc::results({double(1 / tangentL)});
    case Function::Secante:
        if (std::fabs(cosine) < Vanishing)
            return refused("Secante Infinita");
        return Calc::results({double(1 / cosineL)});
    case Function::Cossecante:
        if (std::fabs(sine) < Vanishing)
            return refused("Cossecante Infinita");
        return Calc::results({double(1 / sineL)});
    }
    return {};
}

Calc::Outcome inverse(Inverse f, double y)
{
    switch (f) {
    case Inverse::ArcSeno:
    case Inverse::ArcCoseno:
        if (y > 1 || y < -1)
            return refused("-1 <= Y <= 1");
        return degrees(f == Inverse::ArcSeno ? std::asin(y) : std::acos(y));
    case Inverse::ArcTangente:
        return degrees(std::atan(y));
    case Inverse::ArcCotangente:
        return degrees(std::fabs(y) <= Zero ? pi / 2 : std::atan(1 / y));
    case Inverse::ArcSecante:
    case Inverse::ArcCossecante:
        // 1/y is a cosine or a sine only when |y| >= 1.
        if (y > -1 && y < 1)
            return refused("Y <= -1 ou Y >= 1");
        return degrees(f == Inverse::ArcSecante ? std::acos(1 / y) : std::asin(1 / y));
    }
    return {};
}

QString resultMask()
{
    return QStringLiteral("#,###########0.00000000000;(#,###########0.00000000000);#,###########0.00000000000");
}

} // namespace Trigonometry
