// The ideal land fraction of one unit of a condominium building from three equivalent
// construction areas: the unit's private area Apu, the building's private total Apt and its
// whole built area Ate. Plain functions of numbers.
#pragma once
#include "calc/Calculation.h"

namespace IdealFraction {

// Inputs 0 Apu, 1 Apt, 2 Ate (m²). Results Fid (decimal) and Fip (per cent), where
// Fid = { Apu + [ (Ate - Apt) x Apu / Apt ] } / Ate, evaluated as its label reads: difference,
// product, quotient by Apt, sum, quotient by Ate; Fip = Fid x 100. No area may be negative, and
// Apt and Ate divide, so neither may be zero.
Calc::Outcome compute(double apu, double apt, double ate);

} // namespace IdealFraction
