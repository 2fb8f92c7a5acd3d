// The arithmetic of the depreciation and ideal-fraction tools against their worked numbers, as
// the result edits show them, and each refusal with its message and the input it names.
#include "calc/Calculation.h"
#include "calc/ConservationFactor.h"
#include "calc/IdealFraction.h"
#include "calc/Numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ConservationFactor::AgeMethod;

// An outcome as the tool shows it: its values by mask, joined by " | ", or its refusal and the
// index of the input the focus goes to.
std::string shown(const Calc::Outcome& o, const char* mask)
{
    if (o.refused())
        return o.refusal.toStdString() + " @" + std::to_string(o.focusInput);
    std::string s;
    for (double v : o.values)
        s += (s.empty() ? "" : " | ") + Calc::FormatFloat(QString::fromLatin1(mask), v).toStdString();
    return s;
}

TEST(ConservationFactorTest, StraightLineAndKuentzleGiveTheWorkedNumbersAndShareTheirChecks)
{
    const struct {
        AgeMethod method;
        double ia, n, r;
        const char* expected;
    } rows[] = {
        {AgeMethod::StraightLine, 10, 50, 20, "0,8400"},
        {AgeMethod::Kuentzle, 10, 50, 20, "0,9680"},
        {AgeMethod::Kuentzle, 25, 50, 0, "0,7500"},
        {AgeMethod::StraightLine, 50, 50, 20, "0,2000"}, // n equal to ia passes: down to the residual
        {AgeMethod::Kuentzle, 50, 50, 20, "0,2000"},
        {AgeMethod::StraightLine, 0, 7, 35, "1,0000"},   // new, whatever n and r
        {AgeMethod::Kuentzle, 0, 7, 35, "1,0000"},
        {AgeMethod::StraightLine, 33, 70, 100, "1,0000"}, // all of it residual, whatever ia
        {AgeMethod::Kuentzle, 33, 70, 100, "1,0000"},
        {AgeMethod::StraightLine, -1, 0, 200, "O valor de ia é inválido: ia >= 0 !!!! @0"},
        {AgeMethod::Kuentzle, 0, 0, 20, "O valor de n é inválido: n > 0 !!!! @1"},
        {AgeMethod::StraightLine, 10, 5, 20, "O valor de n é inválido: n >= ia !!!! @1"},
        {AgeMethod::Kuentzle, 10, 50, 100.5, "O valor de r é inválido:  0 <= r <= 100 !!!! @2"},
        {AgeMethod::StraightLine, 10, 50, -0.5, "O valor de r é inválido:  0 <= r <= 100 !!!! @2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(shown(ConservationFactor::byAge(row.method, row.ia, row.n, row.r), ResultMask::FourDecimals),
                  row.expected);
    }
}

TEST(ConservationFactorTest, RossHeideckeGivesKAndFaAndRefusesAnEndOfLife)
{
    const struct {
        double ia, na;
        int state;
        const char* expected;
    } rows[] = {
        {10, 50, 2, "14,218 | 0,858"}, // "Regular"
        {30, 60, 0, "37,500 | 0,625"}, // "Novo"
        {30, 60, 7, "84,500 | 0,155"}, // "Entre Reparos Importantes e Sem Valor"
        {0, 50, 0, "0,000 | 1,000"},
        {0, 50, -1, "0,000 | 1,000"},  // no state chosen: C = 0
        {-1, 0, 0, "Atenção !!!\rIa >= 0 @0"},
        {0, 0, 0, "Atenção !!!\rNa > 0 @1"},
        {50, 50, 0, "Atenção !!!\rNa > Ia @1"}, // unlike the other pages, equal ages are refused
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(shown(ConservationFactor::rossHeidecke(row.ia, row.na, row.state), ResultMask::ThreeDecimals),
                  row.expected);
    }
}

TEST(IdealFractionTest, GivesTheWorkedNumbersAndNamesAZeroDivisorBeforeDividing)
{
    const struct {
        double apu, apt, ate;
        const char* expected;
    } rows[] = {
        {118, 1416, 2700, "0,08333 | 8,33333"}, // the tool's defaults
        {0, 1416, 2700, "0,00000 | 0,00000"},
        {999999, 1, 1, "999.999,00000 | 99.999.900,00000"},
        {-1, -1, -1, "O valor de Apu é inválido: Apu >= 0 !!!! @0"},
        {0, -1, -1, "O valor de Apt é inválido: Apt >= 0 !!!! @1"},
        {0, 0, -1, "O valor de Ate é inválido: Ate >= 0 !!!! @2"},
        {118, 0, 0, "O valor de Apt é inválido: Apt > 0 !!!! @1"},
        {118, 1416, 0, "O valor de Ate é inválido: Ate > 0 !!!! @2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(shown(IdealFraction::compute(row.apu, row.apt, row.ate), ResultMask::FiveDecimals), row.expected);
    }
}

} // namespace
