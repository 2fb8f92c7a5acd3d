// The arithmetic of the cost approach's support calculators ("Funções de Apoio" of the cost
// forms): the factor of the advantage of the finished thing and the commercialisation factor.
// Each runs its checks in order and gives its result or the check that refused the inputs.
#pragma once
#include "calc/Calculation.h"

namespace CostSupportCalc {

// Inputs 0 Ti (% a month), 1 i (% a month), 2 n (months, a whole number). With r = i/100 and
// P = (1 + r)^n: K = (P - 1) / (P r); with t = Ti/100: Vcf = 1 + t K / (1 - t K). t K must stay
// below 1, or the factor would divide by zero or turn negative.
Calc::Outcome vantageFactor(double ti, double i, int n);

// Inputs 0 Vm, 1 Cr (R$). Result Fc = Vm / Cr.
Calc::Outcome commercialisationFactor(double vm, double cr);

} // namespace CostSupportCalc
