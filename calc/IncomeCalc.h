// The arithmetic of the five income forms and the way each shows its result: numbers in,
// numbers and texts out, no widgets.
//
// Every formula is evaluated left to right in extended precision (long double) and its result
// kept as a double; the powers of 12, 36 and n months are whole powers of 1 + i, never taken
// through logarithms. Rates are typed as percentages.
#pragma once
#include "calc/Calculation.h"

#include <QString>

#include <vector>

namespace Income {

// ===== POWERS =========================================================================

// base raised to a whole exponent by repeated squaring; a negative exponent gives the
// reciprocal. Overflows to infinity rather than failing.
long double IntPower(long double base, int exponent);

// ===== RENTAL VALUE AND TAX VALUE =====================================================

// Monthly rent from the tax value and a yearly rate: r / 100 x T / 12.
double RentalValue(double taxValue, double annualRate);
// Tax value from the monthly rent and a monthly rate: R / (r / 100). The rate must not be 0.
double TaxValue(double monthlyRent, double monthlyRate);

// ===== SPECIAL BUSINESSES =============================================================

// Hotels and the like: (d x s + d x 2 x c) x 30 x (o / 100) x (m / 100); a double bed holds
// two guests, a month has 30 days.
double HotelRent(double dailyRate, double singleBeds, double doubleBeds, double occupancy, double remuneration);
// Car parks: h x D x N x H x (o / 100) x (m / 100).
double CarParkRent(double hourlyRate, double hoursPerDay, double daysPerMonth, double spaces, double occupancy,
                   double remuneration);
// Cinemas, theatres and show houses: t x C x n x (o / 100) x (m / 100).
double CinemaRent(double ticket, double capacity, double events, double occupancy, double remuneration);

// ===== GOODWILL =======================================================================

// The three twelve-month periods before the valuation date, each brought to the date with
// its own monthly rate, and their sum brought back over the 36 months at the first rate.
struct GoodwillTerms {
    double A = 0; // months 1 to 12
    double B = 0; // months 13 to 24
    double C = 0; // months 25 to 36
    double V = 0; // (A + B + C) / (1 + i1)^36
};
// Profits of each period (twelve months' total) and monthly rates in %; no rate may be 0.
GoodwillTerms Goodwill(double profit1, double rate1, double profit2, double rate2, double profit3, double rate3);

// ===== KEY MONEY ======================================================================

// Present value of n monthly rents A at the monthly rate i = r / 100:
// ((1 + i)^n - 1) x A / ((1 + i)^n x i). The rate must not be 0. Where (1 + i)^n is too large
// for the arithmetic, the value is the formula's limit A / i.
double KeyMoney(double monthlyRent, double discountRate, int remainingRents);

// ===== THE FORMS' FORMULAS ============================================================

enum class Formula { RentalValue, TaxValue, Hotel, CarPark, Cinema, Goodwill, KeyMoney };

// The number of inputs a formula takes, in the order of its form's rows.
int InputCount(Formula formula);
// Evaluates formula on inputs in its rows' order (key money's count of rents a whole number).
// The outcome holds the one value; a zero rate where the formula divides by it is refused with
// its message, the focus on that rate's input.
Calc::Outcome Evaluate(Formula formula, const std::vector<double>& inputs);

// ===== SHOWING A RESULT ===============================================================

// What a form shows of a result, in the order it shows it: the result edit first receives
// generalText (up to 15 significant digits); a value not above zero or above
// 999999999999999,99 then stops with error, the edit keeping generalText and the words
// untouched; an accepted value writes words (of the value itself, so they always say the cents
// formattedText shows) and then formattedText into the edit.
struct ResultDisplay {
    QString generalText;
    QString error;         // empty when the value is accepted
    QString words;
    QString formattedText; // "#,##0.00;(#,##0.00);#,##0.00"
    bool accepted() const { return error.isEmpty(); }
};

// The display of value under resultName ("Valor Locativo": "Valor Locativo < = ZERO!!!!",
// "Valor Locativo > 999999999999999,99!!!!"). A value that is not a number leaves the edit
// empty and is refused as too large (or as not above zero when it is minus infinity).
ResultDisplay IncomeResultDisplay(double value, const QString& resultName);

} // namespace Income
