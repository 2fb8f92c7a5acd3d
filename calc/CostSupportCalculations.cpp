#include "calc/CostSupportCalculations.h"

#include <cmath>

namespace CostSupportCalc {

using Calc::refuse;
using Calc::results;

Calc::Outcome vantageFactor(double ti, double i, int n)
{
    if (ti <= 0)
        return refuse(0, QStringLiteral("O valor de Ti é inválido: Ti > 0 !!!!"));
    if (i <= 0)
        return refuse(1, QStringLiteral("O valor de i é inválido: i > 0 !!!!"));
    if (n <= 0)
        return refuse(2, QStringLiteral("O valor de n é inválido: ni > 0 !!!!"));
    const long double r = static_cast<long double>(i) / 100;
    const long double p = std::pow(1 + r, n);
    // A power beyond the range of the numbers gives no factor: the value stays infinite, which
    // the result group refuses with its message, writing nothing.
    if (!std::isfinite(p * r))
        return results({HUGE_VAL});
    const long double k = (p - 1) / (p * r);
    const long double tk = static_cast<long double>(ti) / 100 * k;
    if (tk >= 1)
        return refuse(0, QStringLiteral("O valor de Ti é inválido: Ti x K < 1 !!!!"));
    return results({static_cast<double>(1 + tk / (1 - tk))});
}

Calc::Outcome commercialisationFactor(double vm, double cr)
{
    if (vm <= 0)
        return refuse(0, QStringLiteral("O valor de Vm é inválido: Vm > 0 !!!!"));
    if (cr <= 0)
        return refuse(1, QStringLiteral("O valor de Cr é inválido: Cr > 0 !!!!"));
    return results({vm / cr});
}

} // namespace CostSupportCalc
