/*
 * Conservation factors built on the Depreciation calculators: each function first runs a
 * stand-alone calculator, so its checks, order and messages apply, then turns the answer into a
 * factor.
 */
#include "calc/ConservationFactor.h"

#include "calc/Depreciation.h"

namespace ConservationFactor {

Calc::Outcome byAge(AgeMethod method, double ia, double n, double r)
{
    // The straight-line calculator's checks, in its order and with its messages.
    Calc::Outcome checked = Depreciation::StraightLineCalculation(ia, n, r);
    if (checked.refused())
        return checked;
    return Calc::results({method == AgeMethod::StraightLine ? Depreciation::Factor::straightLine(ia, n, r)
                                                             : Depreciation::Factor::kuentzle(ia, n, r)});
}

Calc::Outcome rossHeidecke(double ia, double na, int state)
{
    Calc::Outcome k = Depreciation::RossHeideckeCalculation(ia, na, state);
    if (k.refused())
        return k;
    // K is the depreciation in per cent, for example K = 30 gives Fa = (100 - 30) / 100 = 0.7.
    const double depreciation = k.values.front();
    return Calc::results({depreciation, (100.0 - depreciation) / 100.0});
}

} // namespace ConservationFactor
