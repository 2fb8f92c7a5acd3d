// Depreciation by the straight line and by Ross-Heidecke, against worked numbers, compared as
// the calculators show them.
#include "calc/Depreciation.h"
#include "calc/Numbers.h"

#include <gtest/gtest.h>

using namespace Depreciation;

namespace {

const QString Three = QStringLiteral("#,###0.000;(#,###0.000);#,###0.000");
const QString Four = QStringLiteral("#,##0.0000;(#,##0.0000);#,##0.0000");

TEST(Depreciation, StraightLineGivesTheWorkedNumbers)
{
    const struct {
        double ia, n, r;
        const char* shown;
    } rows[] = {
        {25, 70, 10, "32,1429"},   // the calculator's design defaults
        {70, 70, 0, "100,0000"},   // at the end of its life with no residual
        {70, 70, 100, "0,0000"},   // all of it residual
        {70, 70, 10, "90,0000"},   // down to the residual
        {0, 70, 10, "0,0000"},     // new
        {12.5, 50, 20, "20,0000"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.shown);
        EXPECT_EQ(Calc::FormatFloat(Four, StraightLineDepreciation(r.ia, r.n, r.r)), QString::fromUtf8(r.shown));
    }
}

TEST(Depreciation, RossHeideckeGivesTheWorkedNumbers)
{
    const struct {
        double ia, na;
        int state;
        const char* shown;
    } rows[] = {
        {25, 70, 0, "24,235"},  // "Novo", the calculator's design defaults
        {25, 70, 2, "26,144"},  // "Regular"
        {25, 70, 7, "81,210"},  // "Entre Reparos Importantes e Sem Valor"
        {0, 70, 7, "75,200"},   // a new building keeps only its state's C
        {0, 1, 4, "18,100"},
        {10, 50, 2, "14,218"},  // x = 0,2, K = 0,12, Fa = 14,2176
        {25, 70, -1, "24,235"}, // no state chosen: C = 0
        {70, 70, 3, "100,000"}, // at the end of its life
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.shown);
        EXPECT_EQ(Calc::FormatFloat(Three, RossHeideckeStateDepreciation(r.ia, r.na, r.state)),
                  QString::fromUtf8(r.shown));
    }
    EXPECT_NEAR(RossHeideckeStateDepreciation(10, 50, 2), 14.2176, 1e-12);
}

TEST(Depreciation, CoefficientOfEachStateAndOfNone)
{
    EXPECT_EQ(RossHeideckeCoefficient(0), 0.0);
    EXPECT_EQ(RossHeideckeCoefficient(7), 75.2);
    EXPECT_EQ(RossHeideckeCoefficient(8), 100.0);
    EXPECT_EQ(RossHeideckeCoefficient(-1), 0.0);
    EXPECT_EQ(RossHeideckeCoefficient(9), 0.0);
}

} // namespace
