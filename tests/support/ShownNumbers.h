// How the arithmetic's tests write a value as the program shows it, once for every suite: money
// with its thousands points and two decimals, and the results of a calculation through one mask.
// It needs the arithmetic library alone, so the tests that link nothing else include it too.
#pragma once
#include "calc/Calculation.h"
#include "calc/Numbers.h"

#include <string>
#include <vector>

namespace testing_support {

inline std::string money(double v)
{
    return Calc::FormatFloat(QStringLiteral("#,##0.00;(#,##0.00);#,##0.00"), v).toStdString();
}

// Each result of o written through mask, in the order of the result edits.
inline std::vector<std::string> shownResults(const Calc::Outcome& o, const QString& mask)
{
    std::vector<std::string> texts;
    for (double v : o.values)
        texts.push_back(Calc::FormatFloat(mask, v).toStdString());
    return texts;
}

} // namespace testing_support
