// The "Trigonometria" tool's arithmetic: the six functions of an angle in degrees and the six
// inverse functions giving an angle in degrees. A function with no value at the angle (a tangent
// of 90°) or an inverse outside its domain is refused with the tool's message, focus on the
// input; every value given is finite.
#pragma once
#include "calc/Calculation.h"

#include <QString>

namespace Trigonometry {

enum class Function { Seno, Coseno, Tangente, Cotangente, Secante, Cossecante };
enum class Inverse { ArcSeno, ArcCoseno, ArcTangente, ArcCotangente, ArcSecante, ArcCossecante };

// Y of the angle X in degrees. The angle is reduced in degrees first (modulo 360, then to the
// nearest multiple of 90), so a large angle or one near a right angle keeps its digits. Tangent
// and secant refuse where |cos X| < 1E-11, cotangent and cosecant where |sin X| < 1E-11.
Calc::Outcome function(Function f, double degrees);
// The angle X in degrees whose function is y. Arc sine and arc cosine take -1 <= y <= 1, arc
// secant and arc cosecant y <= -1 or y >= 1; the arc cotangent of a negative y is negative.
Calc::Outcome inverse(Inverse f, double y);

// Eleven decimals, thousands grouped.
QString resultMask();

} // namespace Trigonometry
