#include "calc/FinancialMath.h"

#include <cmath>

using Calc::refuse;
using Calc::results;

namespace FinancialMath {

namespace {

// One result, or the overflow refusal when the power or the result left the doubles: an
// infinite power makes the series' quotients infinite or not a number.
Calc::Outcome checked(double value)
{
    if (!std::isfinite(value))
        return refuse(Calc::NoFocus, overflowMessage());
    return results({value});
}

// (1 + r)^n with a real exponent.
double growth(double rate, double time)
{
    return std::pow(1.0 + rate / 100.0, time);
}

// (1 + r)^n - 1 without the cancellation of subtracting 1 from a power near 1: at a small rate
// the difference keeps every digit (1000 at 0,00001 % over 120 periods of a gradient is
// 7.140.028,08, not 7.140.722,55).
double growthLessOne(double rate, double time)
{
    if (rate <= -100.0) // no logarithm of 1 + r: the power as it is (a rate the user may type)
        return growth(rate, time) - 1.0;
    return std::expm1(time * std::log1p(rate / 100.0));
}

// The checks the three series share, in their order; an empty outcome passes.
Calc::Outcome seriesChecks(double payment, double rate, double time, const QString& paymentMessage)
{
    if (payment <= 0)
        return refuse(0, paymentMessage);
    if (rate <= 0)
        return refuse(1, QStringLiteral("Atenção !!!! \rO valor da Taxa > 0"));
    if (time <= 0)
        return refuse(2, QStringLiteral("Atenção !!!! \rO Nº de Períodos > 0"));
    return {};
}

QString instalmentMessage()
{
    return QStringLiteral("Atenção !!!! \rO valor da Parcela > 0");
}

} // namespace

QString overflowMessage()
{
    return QStringLiteral("Atenção !!!! \rO resultado passa do maior valor que o programa calcula: "
                          "reduza a taxa ou o tempo.");
}

Calc::Outcome simpleInterest(double capital, double rate, double time)
{
    return checked(rate / 100.0 * capital * time + capital);
}

Calc::Outcome compoundInterest(double capital, double rate, double time)
{
    return checked(capital * growth(rate, time));
}

Calc::Outcome monthlyToAnnualSimple(double monthlyRate)
{
    return checked(monthlyRate * 12.0);
}

Calc::Outcome annualToMonthlySimple(double annualRate)
{
    return checked(annualRate / 12.0);
}

Calc::Outcome monthlyToAnnualCompound(double monthlyRate)
{
    return checked(growthLessOne(monthlyRate, 12.0) * 100.0);
}

Calc::Outcome annualToMonthlyCompound(double annualRate)
{
    return checked(growthLessOne(annualRate, 1.0 / 12.0) * 100.0);
}

Calc::Outcome presentValue(double instalment, double rate, double time)
{
    if (Calc::Outcome refused = seriesChecks(instalment, rate, time, instalmentMessage()); refused.refused())
        return refused;
    const double r = rate / 100.0;
    const double gainLessOne = growthLessOne(rate, time);
    return checked(instalment * gainLessOne / ((gainLessOne + 1.0) * r));
}

Calc::Outcome accumulatedValue(double instalment, double rate, double time)
{
    if (Calc::Outcome refused = seriesChecks(instalment, rate, time, instalmentMessage()); refused.refused())
        return refused;
    const double r = rate / 100.0;
    return checked(instalment * growthLessOne(rate, time) / r);
}

Calc::Outcome gradientAmount(double payment, double rate, double time)
{
    if (Calc::Outcome refused =
            seriesChecks(payment, rate, time, QStringLiteral("Atenção !!!! \rO valor da Pagamento > 0"));
        refused.refused())
        return refused;
    const double r = rate / 100.0;
    return checked(payment * (growthLessOne(rate, time) - time * r) / (r * r));
}

} // namespace FinancialMath
