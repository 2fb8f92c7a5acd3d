// The arithmetic of the "Cálculos Financeiros" tool: simple and compound interest, the four
// conversions between monthly and annual rates, and the three series (present value and
// accumulated value of equal instalments, accumulated value of an arithmetic gradient). Rates
// are in per cent (r = i / 100 inside); the time is in the rate's period and need not be whole.
// Plain functions of numbers returning the one result, or the refusal and the input it names.
#pragma once
#include "calc/Calculation.h"

namespace FinancialMath {

// M = r x C x n + C. Any inputs.
Calc::Outcome simpleInterest(double capital, double rate, double time);
// M = C x (1 + r)^n. Any inputs.
Calc::Outcome compoundInterest(double capital, double rate, double time);

// Simple accumulation: monthly x 12 and annual / 12.
Calc::Outcome monthlyToAnnualSimple(double monthlyRate);
Calc::Outcome annualToMonthlySimple(double annualRate);
// Compound accumulation: ((1 + i/100)^12 - 1) x 100 and ((1 + i/100)^(1/12) - 1) x 100.
Calc::Outcome monthlyToAnnualCompound(double monthlyRate);
Calc::Outcome annualToMonthlyCompound(double annualRate);

// The series take inputs 0 instalment (or payment), 1 rate, 2 time, each above 0, checked in
// that order.
// n equal instalments P at the end of each period, valued one period before the first:
// P x ((1 + r)^n - 1) / ((1 + r)^n x r).
Calc::Outcome presentValue(double instalment, double rate, double time);
// The same instalments valued at the end of period n: P x ((1 + r)^n - 1) / r.
Calc::Outcome accumulatedValue(double instalment, double rate, double time);
// Payments 0, G, 2G ... (n - 1)G at the ends of periods 1 to n, valued at the end of period n:
// G x (((1 + r)^n - 1) - n x r) / r².
Calc::Outcome gradientAmount(double payment, double rate, double time);

// The refusal of a power or result beyond the largest double (a high rate with a long time).
QString overflowMessage();

} // namespace FinancialMath
