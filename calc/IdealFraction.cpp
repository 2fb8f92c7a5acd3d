#include "calc/IdealFraction.h"

using Calc::refuse;
using Calc::results;

namespace IdealFraction {

Calc::Outcome compute(double apu, double apt, double ate)
{
    if (apu < 0)
        return refuse(0, QStringLiteral("O valor de Apu é inválido: Apu >= 0 !!!!"));
    if (apt < 0)
        return refuse(1, QStringLiteral("O valor de Apt é inválido: Apt >= 0 !!!!"));
    if (ate < 0)
        return refuse(2, QStringLiteral("O valor de Ate é inválido: Ate >= 0 !!!!"));
    // Both divide the areas: a zero is named before anything is divided by it.
    if (apt == 0)
        return refuse(1, QStringLiteral("O valor de Apt é inválido: Apt > 0 !!!!"));
    if (ate == 0)
        return refuse(2, QStringLiteral("O valor de Ate é inválido: Ate > 0 !!!!"));
    const double fid = ((ate - apt) * apu / apt + apu) / ate;
    return results({fid, fid * 100.0});
}

} // namespace IdealFraction
