// The arithmetic of the "B.D.I." tool: the rate of indirect costs and profit added to a direct
// building cost, in per cent, with the profit charged on the direct cost or on the selling
// price. Plain functions of numbers.
#pragma once
#include "calc/Calculation.h"

namespace Bdi {

enum class Profit {
    OnDirectCost,   // "Lucro sobre o custo direto"
    OnSellingPrice, // "Lucro sobre o preço de venda"
};

// The nine percentages, in the order of the tool's rows.
struct Rates {
    double pao = 0; // site administration
    double pac = 0; // central administration
    double pr = 0;  // risks
    double ps = 0;  // insurance
    double pg = 0;  // guarantee
    double pcf = 0; // financial cost
    double pt = 0;  // taxes
    double pl = 0;  // profit
    double pv = 0;  // selling expenses (0 when the profit is on the direct cost)
};

// The BDI in per cent:
//   on the direct cost:   (100 + Pao + Pac + Pr + Ps + Pg) x (100 + Pcf) x (100 + Pl) / (100 - Pt) / 100 - 100
//   on the selling price: (100 + Pao + Pac + Pr + Ps + Pg) x (100 + Pcf) / (100 - Pl - Pt - Pv) - 100
// A refusal names its input by row (0 Pao ... 8 Pv). No rate may be negative (checked Pao, Pac,
// Pr, Ps, Pcf, Pt, Pg, Pl, Pv), and the divisor must stay above zero (refused on Pt).
Calc::Outcome compute(Profit profit, const Rates& rates);

} // namespace Bdi
