/*
 * The two stand-alone depreciation calculators. Each runs its checks in order and refuses with the
 * index of the input to focus and a message, or else gives the depreciation in per cent.
 */
#include "calc/Depreciation.h"

using Calc::refuse;
using Calc::results;

namespace Depreciation {

Calc::Outcome RossHeideckeCalculation(double ia, double na, int state)
{
    if (ia < 0)
        return refuse(0, QStringLiteral("Atenção !!!\rIa >= 0"));
    if (na <= 0)
        return refuse(1, QStringLiteral("Atenção !!!\rNa > 0"));
    // Here an age equal to the life is refused, while the straight line below lets n = ia through.
    if (na <= ia)
        return refuse(1, QStringLiteral("Atenção !!!\rNa > Ia"));
    return results({RossHeideckeStateDepreciation(ia, na, state)});
}

Calc::Outcome StraightLineCalculation(double ia, double n, double r)
{
    if (ia < 0)
        return refuse(0, QStringLiteral("O valor de ia é inválido: ia >= 0 !!!!"));
    if (n <= 0)
        return refuse(1, QStringLiteral("O valor de n é inválido: n > 0 !!!!"));
    if (n < ia)
        return refuse(1, QStringLiteral("O valor de n é inválido: n >= ia !!!!"));
    if (r < 0 || r > 100)
        return refuse(2, QStringLiteral("O valor de r é inválido:  0 <= r <= 100 !!!!"));
    return results({StraightLineDepreciation(ia, n, r)});
}

} // namespace Depreciation
