/*
 * Builds outcomes: a refusal leaves values empty, and results leave refusal empty, so refused() is
 * false.
 */
#include "calc/Calculation.h"

#include <cmath>
#include <utility>

namespace Calc {

Outcome refuse(int focusInput, const QString& message)
{
    Outcome o;
    o.refusal = message;
    o.focusInput = focusInput;
    return o;
}

Outcome results(std::vector<double> values)
{
    Outcome o;
    o.values = std::move(values);
    return o;
}

double power(double x, double y)
{
    // power(8, 1/3.0) gives about 2.
    return std::exp(y * std::log(x));
}

} // namespace Calc
