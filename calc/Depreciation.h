// Depreciation of buildings: how much a building has lost against its value when new, by the
// straight line and by Ross-Heidecke. Plain functions of numbers; the callers check their inputs
// (life above zero, ages and residual in range) before calling.
#pragma once
#include "calc/Calculation.h"
#include "calc/RossHeideckeStateTable.h"

namespace Depreciation {

// ---------------------------------------------------------------- straight line

// Depreciation d in per cent of a building of apparent age ia and useful life n that keeps a
// residual r per cent of its cost: d = (100 - r) x ia / n, evaluated in that order. ia = 0 gives
// 0; ia = n gives 100 - r. n must be above zero.
inline double StraightLineDepreciation(double ia, double n, double r)
{
    return (100.0 - r) * ia / n;
}

// ---------------------------------------------------------------- Ross-Heidecke

// The coefficient C (per cent) of a state of RossHeideckeStateTable by its index; 0 when no
// state is chosen (any index outside the table).
inline double RossHeideckeCoefficient(int state)
{
    return state >= 0 && state < static_cast<int>(RossHeideckeStateTable.size()) ? RossHeideckeStateTable[state].c
                                                                                   : 0.0;
}

// The Ross-Heidecke depreciation Fa in per cent of a building of real age ia and useful life na
// in the given state (an index of RossHeideckeStateTable, or none): ia = 0 gives the state's C.
inline double RossHeideckeStateDepreciation(double ia, double na, int state)
{
    return RossHeideckeDepreciation(ia, na, RossHeideckeCoefficient(state));
}

// ---------------------------------------------------------------- the cost forms' factor

// The depreciation factor Fd of the cost forms: the share of its cost new that a building keeps
// (1 = nothing lost), by the straight line or by Ross-Heidecke.
namespace Factor {

// Fd = 1 - (1 - r/100) x ia / n, evaluated in that order: ia = 0 gives 1, ia = n gives r/100.
// n must be above zero.
inline double straightLine(double ia, double n, double r)
{
    return 1.0 - (1.0 - r / 100.0) * ia / n;
}

// Fd = (100 - Fa) / 100, Fa the Ross-Heidecke depreciation of the state (an index of
// RossHeideckeStateTable): age 0 gives 1 - C/100, age = life gives 0. na must be above zero.
inline double rossHeidecke(double ia, double na, int state)
{
    return (100.0 - RossHeideckeStateDepreciation(ia, na, state)) / 100.0;
}

// Kuentzle's parabola: Fd = 1 - (1 - r/100) x (ia x ia) / (n x n), evaluated in that order:
// ia = 0 gives 1, ia = n gives r/100. n must be above zero.
inline double kuentzle(double ia, double n, double r)
{
    return 1.0 - (1.0 - r / 100.0) * (ia * ia) / (n * n);
}

} // namespace Factor

// ---------------------------------------------------------------- the stand-alone calculators

// "FATOR DE CONSERVAÇÃO" by Ross-Heidecke: inputs 0 Ia, 1 Na; state as an index of
// RossHeideckeStateTable (none: C = 0). Result Fa in per cent. Here a building at the end of its
// life (Na = Ia) is refused too.
Calc::Outcome RossHeideckeCalculation(double ia, double na, int state);

// "FATOR DE CONSERVAÇÃO" by the straight line: inputs 0 ia, 1 n, 2 r. Result d in per cent.
Calc::Outcome StraightLineCalculation(double ia, double n, double r);

} // namespace Depreciation
