/*
 * Checks the texts of the involutive forms' inputs against a caller-supplied table and computes
 * the land value by the simplified and the complete involutive methods. CheckInputs runs presence
 * checks, conversion and the value rules in a fixed order and stops at the first failure. Its
 * values then go by position through fromScreen into the input structs, before ComputeSimplified
 * or ComputeComplete runs. The complete method raises rates to month counts through power and
 * returns nothing when any term is not finite.
 */
#include "calc/InvolutiveCalc.h"

#include "calc/Errors.h"
#include "calc/Numbers.h"

#include <cmath>

namespace Involutive {

namespace {

// Percentages become fractions through this factor, held in extended precision.
constexpr long double Hundredth = 0.01L;

double fraction(double percent)
{
    return static_cast<double>(percent * Hundredth);
}

// x to the power y as exp(y ln x), in extended precision; x is always above zero here.
long double power(long double x, long double y)
{
    return std::exp(y * std::log(x));
}

// True when value breaks the rule. Below compares with the converted value of the input that
// rule.other names, which is why every value is read before any rule runs.
bool breaks(const ValueRule& rule, double value, const std::vector<double>& values)
{
    switch (rule.kind) {
    case ValueRule::Kind::Positive: return value <= 0;
    case ValueRule::Kind::NonNegative: return value < 0;
    case ValueRule::Kind::NonZero: return value == 0;
    case ValueRule::Kind::Below: return value >= values[rule.other];
    }
    return false;
}

} // namespace

CheckOutcome CheckInputs(const CheckTable& table, const CheckTexts& texts)
{
    CheckOutcome out;
    // Each failure returns a copy of out with failure set; any values converted so far stay in it.
    const auto fail = [&](const QString& control, const QString& message) {
        out.failure = CheckFailure{control, message};
        return out;
    };
    if (texts.grade.isEmpty())
        return fail(table.gradeControl, table.choiceMessage);
    try {
        out.inputs.grade = Calc::StrToInt(texts.grade);
    } catch (const Calc::ConversionError& e) {
        return fail(QString(), e.text());
    }
    if (out.inputs.grade < 0 || out.inputs.grade > 3)
        return fail(table.gradeControl, table.gradeMessage);
    if (texts.reportType.isEmpty())
        return fail(table.typeControl, table.choiceMessage);
    if (texts.state.isEmpty())
        return fail(table.stateControl, table.choiceMessage);

    const int n = static_cast<int>(table.inputs.size());
    for (int i = 0; i < n; ++i)
        if (texts.inputs.value(i).isEmpty())
            return fail(table.inputs[i].control, table.inputs[i].emptyMessage);

    // Without a conversion order the inputs are read in index order. With one, an index it leaves
    // out stays 0 from the assign below, and the first text that fails to convert in that order is
    // the one reported.
    std::vector<int> order = table.conversionOrder;
    if (order.empty())
        for (int i = 0; i < n; ++i)
            order.push_back(i);
    std::vector<double>& values = out.inputs.values;
    values.assign(n, 0.0);
    for (int i : order) {
        try {
            values[i] = Calc::StrToFloat(texts.inputs[i]);
        } catch (const Calc::ConversionError& e) {
            return fail(QString(), e.text());
        }
    }

    // Rules run input by input and, within an input, in table order; the first broken rule names
    // that input's control.
    for (int i = 0; i < n; ++i)
        for (const ValueRule& rule : table.inputs[i].rules)
            if (breaks(rule, values[i], values))
                return fail(table.inputs[i].control, rule.message);
    return out;
}

SimplifiedInputs SimplifiedInputs::fromScreen(const std::vector<double>& v)
{
    SimplifiedInputs in;
    // The screen's values map onto these fields by position. Values beyond the list are ignored,
    // and fields beyond the values keep their initial values.
    double* const fields[] = {&in.Ag, &in.Fu, &in.Lu, &in.Dc, &in.Pr, &in.Ad, &in.Sg, &in.TLe, &in.Tm, &in.Tp,
                              &in.Rp, &in.Re, &in.Pl, &in.Gs, &in.Af, &in.IL, &in.Oc, &in.Di, &in.Dv, &in.L};
    for (std::size_t i = 0; i < std::size(fields) && i < v.size(); ++i)
        *fields[i] = v[i];
    return in;
}

CompleteInputs CompleteInputs::fromScreen(const std::vector<double>& v)
{
    CompleteInputs in;
    double* const fields[] = {&in.Ra, &in.Rb, &in.Ia, &in.M,  &in.V,  &in.Ta, &in.Na, &in.Ag, &in.Fu,
                              &in.Lu, &in.Dc, &in.Pr, &in.Ad, &in.Sg, &in.TLe, &in.Tm, &in.Tp, &in.Rp,
                              &in.Re, &in.Pl, &in.Gs, &in.Af, &in.IL, &in.Oc, &in.Di, &in.Dv, &in.L};
    for (std::size_t i = 0; i < std::size(fields) && i < v.size(); ++i)
        *fields[i] = v[i];
    return in;
}

SimplifiedInvolutiveResult ComputeSimplified(const SimplifiedInputs& in)
{
    SimplifiedInvolutiveResult r;
    r.inputs = in;
    const double dc = fraction(in.Dc);
    const double dv = fraction(in.Dv);
    const double l = fraction(in.L);
    const double fu = fraction(in.Fu);
    r.usefulArea = in.Ag * fu;
    r.salesValue = in.Lu * r.usefulArea;
    r.urbanisationRate = in.Sg + in.Rp + in.Re + in.Pl + in.Gs + in.TLe + in.Tm + in.Tp + in.Af + in.IL + in.Di +
                         in.Pr + in.Ad + in.Oc;
    r.urbanisationCost = r.urbanisationRate * r.usefulArea;
    r.salesExpenses = r.salesValue * dv;
    r.profit = l * r.salesValue;
    // The land value solves V x (1 + dc) + sales expenses + urbanisation + profit = sales value,
    // so the five parts below add up to the sales value. Example: Ag 10000, Fu 60, Lu 100, a sum
    // of rates of 20, Dv 5, L 10 and Dc 2 give 6000 useful, 600000 in sales, 120000 for
    // urbanisation, 30000 in sales expenses and 60000 profit, so the land is 390000 / 1.02, about
    // 382353.
    r.landValue = (r.salesValue - (r.salesExpenses + r.urbanisationCost) - r.profit) / (1 + dc);
    r.landUnitValue = r.landValue / in.Ag;
    r.purchaseExpenses = dc * r.landValue;
    r.totalExpenses = r.purchaseExpenses + r.salesExpenses + r.urbanisationCost;
    const double parts[] = {r.landValue, r.purchaseExpenses, r.urbanisationCost, r.salesExpenses, r.profit};
    for (int i = 0; i < SimplifiedShareCount; ++i)
        r.shares[i] = parts[i] * 100 / r.salesValue;
    // Sums the purchase, urbanisation, sales and profit shares, leaving out the land's.
    r.expenseShareSum = r.shares[PurchaseShare] + r.shares[UrbanisationShare] + r.shares[SalesShare] +
                        r.shares[ProfitShare];
    return r;
}

std::optional<CompleteInvolutiveResult> ComputeComplete(const CompleteInputs& in)
{
    CompleteInvolutiveResult r;
    r.inputs = in;
    const double ra = fraction(in.Ra), rb = fraction(in.Rb), ia = fraction(in.Ia), m = fraction(in.M),
                 v = fraction(in.V), fu = fraction(in.Fu), dc = fraction(in.Dc), dv = fraction(in.Dv),
                 l = fraction(in.L);
    const double Na = in.Na, Ta = in.Ta;

    r.T2 = Ta - Na;
    r.Au = in.Ag * fu;
    r.C = in.Sg + in.Rp + in.Re + in.Pl + in.Gs + in.TLe + in.Tm + in.Tp + in.Af + in.IL + in.Di + in.Pr + in.Ad +
          in.Oc;
    r.Urb = r.C * r.Au;
    r.VGV = in.Lu * r.Au;
    // Sa(n) is the accumulated value of n unit monthly payments at the rate ra: ((1 + ra)^n - 1) /
    // ra.
    const auto Sa = [&](double n) -> double { return (power(1 + ra, n) - 1) / ra; };
    r.SaT2 = Sa(r.T2);
    r.UrbF = power(1 + ra, Na) * (r.Urb / r.T2 * r.SaT2);
    r.SaNa = Sa(Na);
    r.G = (power(1 + v, Ta) - power(1 + v, r.T2)) / v;
    const double Na2 = power(Na, 2);
    r.E = r.G * (dv * r.VGV / Na2 * r.SaNa);
    r.K1 = power(1 + ra, Ta);
    r.K2 = power(1 + ra, Ta) * dc;
    // The monthly rate equivalent to the yearly rate ia: 12 % a year gives 1.12^(1/12) - 1, about
    // 0.949 % a month.
    r.t = power(1 + ia, 1.0L / 12.0L) - 1;
    r.K3 = (power(1 + ra, Na) * (power(1 + v, r.T2 / 2) * r.t)) * r.SaT2;
    r.TaxSales = (power(1 + v, Ta - 1) + power(1 + v, r.T2) * Na) * (r.t * (1 - m) * (r.VGV / (2 * Na))) * r.SaNa;
    r.Sb = (power(1 + rb, Na) - 1) * (1 / static_cast<long double>(rb));
    r.P = (r.G * (l * r.VGV / Na2)) * r.Sb;
    r.Y = r.G * (r.VGV * r.Sb / Na2);
    r.Vg = (r.Y - r.P - r.TaxSales - r.E - r.UrbF) / ((r.K1 + r.K2) + r.K3);
    r.Vu = r.Vg / in.Ag;
    // In exact arithmetic these three equal K1 x Vg, K2 x Vg and K3 x Vg in turn, so the seven
    // parts add up to Y and their shares to 100.
    r.LandCost = r.Y - (r.K2 + r.K3) * r.Vg - r.UrbF - r.E - r.TaxSales - r.P;
    r.PurchaseExp = r.Y - (r.K1 + r.K3) * r.Vg - r.UrbF - r.E - r.TaxSales - r.P;
    r.TaxUrb = r.Y - (r.K1 + r.K2) * r.Vg - r.UrbF - r.E - r.TaxSales - r.P;
    const double parts[] = {r.LandCost, r.PurchaseExp, r.UrbF, r.E, r.TaxUrb, r.TaxSales, r.P};
    for (int i = 0; i < CompleteShareCount; ++i)
        r.shares[i] = parts[i] * 100 / r.Y;

    // A term or a rate so large that a power overflows leaves infinities (or their differences)
    // behind; none of it may be shown.
    const double all[] = {r.SaT2, r.UrbF, r.SaNa, r.G, r.E,  r.K1, r.K2,       r.K3,          r.TaxSales,
                          r.Sb,   r.P,    r.Y,    r.Vg, r.Vu, r.LandCost, r.PurchaseExp, r.TaxUrb};
    // Every listed term and every share must be finite, or no result is returned.
    for (double x : all)
        if (!std::isfinite(x))
            return std::nullopt;
    for (double x : r.shares)
        if (!std::isfinite(x))
            return std::nullopt;
    return r;
}

} // namespace Involutive
