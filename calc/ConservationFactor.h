// The conservation factor of a building against a new one, as the depreciation tool gives it
// on its three pages: the straight line and Kuentzle's parabola from the apparent age, the
// useful life and the residual value; Ross-Heidecke from the real age, the total life and the
// state of repair. Plain functions of numbers over calc/Depreciation.h.
#pragma once
#include "calc/Calculation.h"

namespace ConservationFactor {

enum class AgeMethod { StraightLine, Kuentzle };

// Inputs 0 ia, 1 n (years), 2 r (per cent). Result d (decimal), between r/100 at ia = n and 1
// at ia = 0. The checks are the straight-line calculator's: ia >= 0, n > 0, n >= ia, r in
// [0, 100], in that order.
Calc::Outcome byAge(AgeMethod method, double ia, double n, double r);

// Inputs 0 Ia, 1 Na (years); state an index of RossHeideckeStateTable (none: C = 0). Results K,
// the depreciation in per cent for age and state together, and Fa = (100 - K) / 100. Na must
// exceed Ia.
Calc::Outcome rossHeidecke(double ia, double na, int state);

} // namespace ConservationFactor
