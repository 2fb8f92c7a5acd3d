/*
 * Evaluates the income forms' formulas in long double and turns a result into the texts its form
 * shows. Evaluate checks the input count against the formulas table, refuses a zero rate that the
 * chosen formula divides by, and dispatches to the public formula functions. Goodwill and KeyMoney
 * take whole powers of 1 + i through IntPower. IncomeResultDisplay works on a value already
 * computed: it checks the value's range through CheckTotalValue before any words or masked text
 * are built.
 */
#include "calc/IncomeCalc.h"

#include "calc/AmountInWords.h"
#include "calc/Numbers.h"

#include <cmath>

namespace Income {

using real = long double;

// Binary exponentiation: each set bit of n multiplies the result by the current square. For 12
// (binary 1100) the squares run base², base⁴, base⁸, and the result gathers base⁴, then base¹². A
// negative exponent is inverted only at the end.
long double IntPower(long double base, int exponent)
{
    // The exponent's magnitude as unsigned: -INT_MIN does not fit an int.
    unsigned long long n = exponent < 0 ? 0ULL - static_cast<unsigned long long>(static_cast<long long>(exponent))
                                        : static_cast<unsigned long long>(exponent);
    real result = 1;
    real square = base;
    while (n) {
        if (n & 1)
            result *= square;
        n >>= 1;
        if (n)
            square *= square;
    }
    return exponent < 0 ? 1 / result : result;
}

double RentalValue(double taxValue, double annualRate)
{
    // Example: a tax value of 120000 at 6 % a year gives 6 / 100 x 120000 / 12 = 600 a month.
    return static_cast<double>(static_cast<real>(annualRate) / 100 * taxValue / 12);
}

double TaxValue(double monthlyRent, double monthlyRate)
{
    return static_cast<double>(static_cast<real>(monthlyRent) / (static_cast<real>(monthlyRate) / 100));
}

double HotelRent(double dailyRate, double singleBeds, double doubleBeds, double occupancy, double remuneration)
{
    const real d = dailyRate;
    return static_cast<double>((d * singleBeds + d * 2 * doubleBeds) * 30 * (static_cast<real>(occupancy) / 100) *
                               (static_cast<real>(remuneration) / 100));
}

double CarParkRent(double hourlyRate, double hoursPerDay, double daysPerMonth, double spaces, double occupancy,
                   double remuneration)
{
    return static_cast<double>(static_cast<real>(hourlyRate) * daysPerMonth * spaces * hoursPerDay *
                               (static_cast<real>(occupancy) / 100) * (static_cast<real>(remuneration) / 100));
}

double CinemaRent(double ticket, double capacity, double events, double occupancy, double remuneration)
{
    return static_cast<double>(static_cast<real>(ticket) * capacity * events * (static_cast<real>(occupancy) / 100) *
                               (static_cast<real>(remuneration) / 100));
}

GoodwillTerms Goodwill(double profit1, double rate1, double profit2, double rate2, double profit3, double rate3)
{
    const real i1 = static_cast<real>(rate1) / 100;
    const real i2 = static_cast<real>(rate2) / 100;
    const real i3 = static_cast<real>(rate3) / 100;
    // year1 and year2 are reused below. B is carried forward a year at the first rate, and C two
    // years, at the second rate and then the first.
    const real year1 = IntPower(1 + i1, 12);
    const real year2 = IntPower(1 + i2, 12);
    GoodwillTerms t;
    // Each term is the future value of twelve equal monthly profits (the period's total over 12)
    // at that period's rate: ((1 + i)^12 - 1) / i x profit / 12.
    t.A = static_cast<double>((year1 - 1) / i1 * (profit1 / 12.0L));
    t.B = static_cast<double>((year2 - 1) / i2 * (profit2 / 12.0L) * year1);
    t.C = static_cast<double>((IntPower(1 + i3, 12) - 1) / i3 * (profit3 / 12.0L) * year2 * year1);
    // The sum is built from A, B and C as already stored in their double fields, then discounted
    // over all 36 months at the first rate only.
    t.V = static_cast<double>((static_cast<real>(t.A) + t.B + t.C) / IntPower(1 + i1, 36));
    return t;
}

double KeyMoney(double monthlyRent, double discountRate, int remainingRents)
{
    const real i = static_cast<real>(discountRate) / 100;
    // Example: a rent of 1000 at 1 % with 12 rents gives a growth of about 1.1268, so 0.1268 x
    // 1000 / (1.1268 x 0.01), about 11255.
    const real growth = IntPower(1 + i, remainingRents);
    const real numerator = (growth - 1) * monthlyRent;
    const real denominator = growth * i;
    // For a growth beyond the arithmetic the quotient tends to A / i.
    if (!std::isfinite(numerator) || !std::isfinite(denominator))
        return static_cast<double>(monthlyRent / i);
    return static_cast<double>(numerator / denominator);
}

// ----- the forms' formulas --------------------------------------------------------------

namespace {

struct FormulaRow {
    Formula formula;
    int inputs;
};

// InputCount indexes this table by the enum's value, so the rows must stay in the order of
// Formula.
constexpr FormulaRow formulas[] = {
    {Formula::RentalValue, 2}, {Formula::TaxValue, 2}, {Formula::Hotel, 5},     {Formula::CarPark, 6},
    {Formula::Cinema, 5},      {Formula::Goodwill, 6}, {Formula::KeyMoney, 3},
};

Calc::Outcome refuse(int input, const char* message)
{
    return Calc::refuse(input, QString::fromUtf8(message));
}

Calc::Outcome value(double v)
{
    return Calc::results({v});
}

} // namespace

int InputCount(Formula formula)
{
    return formulas[static_cast<int>(formula)].inputs;
}

Calc::Outcome Evaluate(Formula formula, const std::vector<double>& in)
{
    if (static_cast<int>(in.size()) != InputCount(formula))
        throw std::invalid_argument("Income::Evaluate: wrong number of inputs");
    switch (formula) {
    case Formula::RentalValue:
        return value(RentalValue(in[0], in[1]));
    case Formula::TaxValue:
        if (in[1] == 0)
            return refuse(1, "Valor inválido\rTaxa de renda mensal > 0");
        return value(TaxValue(in[0], in[1]));
    case Formula::Hotel:
        return value(HotelRent(in[0], in[1], in[2], in[3], in[4]));
    case Formula::CarPark:
        return value(CarParkRent(in[0], in[1], in[2], in[3], in[4], in[5]));
    case Formula::Cinema:
        return value(CinemaRent(in[0], in[1], in[2], in[3], in[4]));
    case Formula::Goodwill:
        // The three rates sit at the odd positions, each after its profit; the first zero found,
        // in that order, is the one refused.
        for (int rate : {1, 3, 5})
            if (in[rate] == 0)
                return refuse(rate, "Valor inválido\rTaxa de juros média mensal > 0");
        return value(Goodwill(in[0], in[1], in[2], in[3], in[4], in[5]).V);
    case Formula::KeyMoney:
        if (in[1] == 0)
            return refuse(1, "Valor inválido\rTaxa de desconto mensal > 0");
        return value(KeyMoney(in[0], in[1], static_cast<int>(in[2])));
    }
    return {};
}

// ----- showing a result -----------------------------------------------------------------

ResultDisplay IncomeResultDisplay(double v, const QString& resultName)
{
    ResultDisplay d;
    const QString notPositive = resultName + QStringLiteral(" < = ZERO!!!!");
    const QString tooLarge = resultName + QStringLiteral(" > 999999999999999,99!!!!");
    if (!std::isfinite(v)) {
        // Only a value the word check calls not positive takes that message; any other non-finite
        // value is reported as too large, and generalText stays empty.
        d.error = Words::CheckTotalValue(v) == Words::TotalCheck::NotPositive ? notPositive : tooLarge;
        return d;
    }
    d.generalText = Calc::FloatToStr(v);
    // A value just under the bound can read back from the edit's fifteen digits as the bound
    // itself, so both are checked.
    const double shown = Calc::StrToFloat(d.generalText);
    // The value and then its read-back general text are checked; the first failure returns at
    // once, leaving words and formattedText empty.
    for (double checked : {v, shown}) {
        switch (Words::CheckTotalValue(checked)) {
        case Words::TotalCheck::NotPositive:
            d.error = notPositive;
            return d;
        case Words::TotalCheck::TooLarge:
            d.error = tooLarge;
            return d;
        case Words::TotalCheck::Valid:
            break;
        }
    }
    // The words are those of the figure the mask shows: written from the value itself, never from
    // its fifteen-digit text, whose cents can be another's from 10^13 up.
    d.words = Words::AmountInWords(v).trimmed();
    d.formattedText = Calc::FormatFloat(QStringLiteral("#,##0.00;(#,##0.00);#,##0.00"), v);
    return d;
}

} // namespace Income
