// What a calculation gives back to the form that shows it: its results in the order of the
// form's result edits, or the check that refused the inputs (the message and the input that
// takes the focus). The calculators of the methods and the support tools compute into an
// Outcome with plain functions, and a ResultGroup (common/ResultGroup.h) writes it.
//
// Names in calc/: namespace Calc holds what all the arithmetic shares (this outcome, the numbers of
// calc/Numbers.h, the errors of calc/Errors.h); every topic has a namespace of its own, in PascalCase,
// named after the topic (Statistics, Depreciation, Hydraulics...), never after a layer above.
#pragma once
#include <QString>

#include <vector>

namespace Calc {

struct Outcome {
    std::vector<double> values; // in the order of the result edits
    QString refusal;            // the message of the check that failed; "\r" is a line break
    int focusInput = -1;        // index of the input the focus goes to, in the calculator's order

    bool refused() const { return !refusal.isEmpty(); }
};

// A refused calculation: the message, and the input that takes the focus (NoFocus for none).
inline constexpr int NoFocus = -1;
Outcome refuse(int focusInput, const QString& message);
Outcome results(std::vector<double> values);

// x ^ y, computed as exp(y ln x); x must be above zero.
double power(double x, double y);

} // namespace Calc

// The masks the results are written with (positive; negative; zero).
namespace ResultMask {
inline constexpr const char* TwoDecimals = "#,##0.00;(#,##0.00);#,##0.00";
inline constexpr const char* ThreeDecimals = "#,###0.000;(#,###0.000);#,###0.000";
inline constexpr const char* FourDecimals = "#,##0.0000;(#,##0.0000);#,##0.0000";
inline constexpr const char* FiveDecimals = "#,#####0.00000;(#,#####0.00000);#,#####0.00000";
} // namespace ResultMask
