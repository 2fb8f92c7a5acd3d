/*
 * Checks the nine rates in a fixed order and refuses the first negative one on its own row. It
 * then applies the chosen formula, refusing on Pt's row when the divisor is not above zero.
 */
#include "calc/Bdi.h"

using Calc::refuse;
using Calc::results;

namespace Bdi {

namespace {

struct NegativeCheck {
    // Pointer to the Rates member being checked, so that one loop covers all nine rates.
    double Rates::*rate;
    int row;
    const char* symbol; // as the message names it
};

// In the order they are checked; the financial cost's message has always called it "Paf".
constexpr NegativeCheck Checks[] = {
    {&Rates::pao, 0, "Pao"}, {&Rates::pac, 1, "Pac"}, {&Rates::pr, 2, "Pr"}, {&Rates::ps, 3, "Ps"},
    {&Rates::pcf, 5, "Paf"}, {&Rates::pt, 6, "Pt"},   {&Rates::pg, 4, "Pg"}, {&Rates::pl, 7, "Pl"},
    {&Rates::pv, 8, "Pv"},
};

constexpr int TaxRow = 6;

} // namespace

Calc::Outcome compute(Profit profit, const Rates& rates)
{
    for (const NegativeCheck& c : Checks)
        if (rates.*c.rate < 0)
            return refuse(c.row, QStringLiteral("O valor de %1 é inválido: %1 >= 0 !!!!").arg(QLatin1String(c.symbol)));

    const double costs = 100.0 + rates.pao + rates.pac + rates.pr + rates.ps + rates.pg;
    // Example: Pao 5, Pl 10, Pt 10 and the rest 0 give 105 × 100 × 110 / 90 / 100 − 100 ≈ 28,33.
    if (profit == Profit::OnDirectCost) {
        const double divisor = 100.0 - rates.pt;
        if (divisor <= 0)
            return refuse(TaxRow, QStringLiteral("Atenção !!!! \rPt < 100"));
        return results({costs * (100.0 + rates.pcf) * (100.0 + rates.pl) / divisor / 100.0 - 100.0});
    }
    const double divisor = 100.0 - rates.pl - rates.pt - rates.pv;
    if (divisor <= 0)
        return refuse(TaxRow, QStringLiteral("Atenção !!!! \rPl + Pt + Pv < 100"));
    // The same rates with the profit on the selling price give 105 × 100 / 80 − 100 = 31,25.
    return results({costs * (100.0 + rates.pcf) / divisor - 100.0});
}

} // namespace Bdi
