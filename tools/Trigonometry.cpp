/*
 * Computes the six trigonometric functions of an angle in degrees, and their inverses, returning a
 * result in degrees. A domain error or an infinite quotient comes back as a refusal message
 * instead of a value.
 */
#include "tools/Trigonometry.h"

#include <cmath>
#include <numbers>

namespace Trigonometry {

namespace {

using std::numbers::pi;

constexpr double Vanishing = 1E-11; // a sine or cosine below this makes its quotient infinite
constexpr double Zero = 1E-16;      // the arc cotangent of a y this small is 90°

Calc::Outcome refused(const char* rule)
{
    return Calc::refuse(0, QStringLiteral("Atenção !!!! \r") + QString::fromUtf8(rule));
}

// Converts radians to degrees; for example, asin(0.5) = π/6 gives 30.
Calc::Outcome degrees(double radians) { return Calc::results({radians / (pi / 180)}); }

} // namespace

Calc::Outcome function(Function f, double degrees)
{
    // At 90°, x is π/2 and the computed cosine is about 6e-17, which is below Vanishing, so the
    // tangent and the secant are refused instead of returning a huge number.
    const double x = pi * degrees / 180;
    const double sine = std::sin(x), cosine = std::cos(x);
    switch (f) {
    case Function::Seno:
        return Calc::results({sine});
    case Function::Coseno:
        return Calc::results({cosine});
    case Function::Tangente:
        if (std::fabs(cosine) < Vanishing)
            return refused("Tangente Infinita");
        return Calc::results({std::tan(x)});
    case Function::Cotangente:
        if (std::fabs(sine) < Vanishing)
            return refused("Cotangente Infinita");
        // The cotangent is 1/tan(x), guarded by the same near-zero sine test as the cosecant.
        return Calc::results({1 / std::tan(x)});
    case Function::Secante:
        if (std::fabs(cosine) < Vanishing)
            return refused("Secante Infinita");
        return Calc::results({1 / cosine});
    case Function::Cossecante:
        if (std::fabs(sine) < Vanishing)
            return refused("Cossecante Infinita");
        return Calc::results({1 / sine});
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
        // For a nonzero y the result is atan(1/y), so the sign of y carries into the result: y =
        // -1 gives -45°.
        return degrees(std::fabs(y) <= Zero ? pi / 2 : std::atan(1 / y));
    case Inverse::ArcSecante:
    case Inverse::ArcCossecante:
        // 1/y is a cosine or a sine only when |y| >= 1.
        if (y > -1 && y < 1)
            return refused("Y <= -1 ou Y >= 1");
        // For example, y = 2 gives acos(0.5) = 60° for the arc secant and asin(0.5) = 30° for the
        // arc cosecant.
        return degrees(f == Inverse::ArcSecante ? std::acos(1 / y) : std::asin(1 / y));
    }
    return {};
}

QString resultMask()
{
    // Three sections for positive, negative and zero values, each with eleven decimals; the
    // negative section is in parentheses.
    return QStringLiteral("#,###########0.00000000000;(#,###########0.00000000000);#,###########0.00000000000");
}

} // namespace Trigonometry
