// The cost forms' calculation: the worked examples of the three methods, the order of its
// checks, and the inputs it must not read.
#include "calc/CubCostCalculation.h"

#include <gtest/gtest.h>

#include <functional>

using namespace CubCost;

namespace {

// Pairs a control's name with its text, both read as UTF-8 so the accented Portuguese texts stay
// intact; a failed check reports the control's name.
Field f(const char* control, const char* text)
{
    return {QString::fromUtf8(control), QString::fromUtf8(text)};
}

// The total-value form as it opens: land 200 000 at 12 %, two other areas, two costs, straight
// line with age 0.
CostInputs totalValueDefaults()
{
    // Each field carries the control name that a failed check reports, so the defaults name every
    // control the form has.
    CostInputs in;
    in.grade = f("CBox3", "1");
    in.reportType = f("CBox2", "Laudo completo");
    in.federalState = f("CBox1", "Minas Gerais");
    in.land = f("E1A", "200000,00");
    in.landFinancing = f("E1B", "12");
    in.period = f("E1", "12");
    in.administration = f("E4", "25");
    in.financing = f("E3", "6");
    in.profit = f("E2", "20");
    in.cubSource = f("E5", "XXXXXXXX");
    in.cubDate = f("MaskEdit2", "01/12/2021");
    in.finish = f("CBox4", "Normal / Baixo");
    in.area = f("E7", "575,00");
    in.cub = f("E8", "800,00");
    in.apparentAge = f("E4A", "0,00");
    in.usefulLife = f("E4B", "70");
    in.residual = f("E4C", "10");
    in.realAge = f("EDT1", "");
    in.realLife = f("EDT2", "");
    // Gives the control names for the nine other-area rows: identification, finish, area and CUB,
    // in that order.
    const char* areaNames[9][4] = {{"E10a", "CBox5", "E11", "E12"},  {"E14", "CBox6", "E15", "E16"},
                                   {"E18", "CBox7", "E19", "E20"},   {"E22", "CBox8", "E23", "E24"},
                                   {"E26", "CBox9", "E27", "E28"},   {"E30", "CBox10", "E31", "E32"},
                                   {"E34", "CBox11", "E35", "E36"},  {"E38", "CBox12", "E39", "E40"},
                                   {"E42", "CBox13", "E43", "E44"}};
    // Every row gets its names with empty texts first, so rows above areaCount still carry a
    // control name.
    for (int i = 0; i < 9; ++i)
        in.areas[i] = {f(areaNames[i][0], ""), f(areaNames[i][1], ""), f(areaNames[i][2], ""),
                       f(areaNames[i][3], "")};
    in.areas[0] = {f("E10a", "DCE"), f("CBox5", "Baixo"), f("E11", "20,00"), f("E12", "700,00")};
    in.areas[1] = {f("E14", "Sauna"), f("CBox6", "Alto / Normal"), f("E15", "20,00"), f("E16", "1000,00")};
    // Only the first areaCount rows are read; "rows above the counts hold anything" depends on
    // this.
    in.areaCount = 2;
    // Names the 18 cost rows: item CBox14 + j (j = 7 keeps "Cbox21" as written) and value E(46 +
    // 2j). For j = 1 that gives CBox15 and E48, the controls the empty-item and negative-cost
    // checks expect.
    for (int j = 0; j < 18; ++j) {
        const QString item = j == 7 ? QStringLiteral("Cbox21") : QStringLiteral("CBox%1").arg(14 + j);
        in.costs[j] = {{item, {}}, {QStringLiteral("E%1").arg(46 + 2 * j), {}}};
    }
    in.costs[0].item.text = QStringLiteral("Aquecedores");
    in.costs[0].value.text = QStringLiteral("8000,00");
    in.costs[1].item.text = QStringLiteral("Ar Condicionado");
    in.costs[1].value.text = QStringLiteral("7500,00");
    in.costCount = 2;
    return in;
}

// Runs the calculation and expects a result. If a check stopped the run, it records a failure
// naming the control and message and returns a default result, so the remaining expectations still
// run.
ResultadoBenf resultOf(const CostInputs& in, const CostCalculationVariant& variant = {})
{
    const CostOutcome out = CubCostCalculation(in, variant);
    if (const auto* check = std::get_if<CostCheck>(&out)) {
        ADD_FAILURE() << "stopped at " << check->control.toStdString() << ": " << check->message.toStdString();
        return {};
    }
    return std::get<ResultadoBenf>(out);
}

// The converse of resultOf. It returns the check that stopped the run, or records a failure and
// returns an empty check when the run finished.
CostCheck checkOf(const CostInputs& in, const CostCalculationVariant& variant = {})
{
    const CostOutcome out = CubCostCalculation(in, variant);
    if (const auto* check = std::get_if<CostCheck>(&out))
        return *check;
    ADD_FAILURE() << "no check failed";
    return {};
}

TEST(CubCostCalculationTest, TotalValueWorkedExamples)
{
    // The worked numbers are as follows. Equivalent area is 575 + 20·700/800 + 20·1000/800 =
    // 617,5. Direct cost is 617,5·800 + 15 500 = 509 500. Administration is 25 % of that, 127 375.
    // Financing is 6 % of 636 875, 38 212,5. Profit is 20 % of 675 087,5, 135 017,5. Land is 200
    // 000·1,12 = 224 000.
    const ResultadoBenf r = resultOf(totalValueDefaults());
    EXPECT_DOUBLE_EQ(r.DepreciationFd, 1);
    EXPECT_DOUBLE_EQ(r.EquivalentBuiltArea, 617.5);
    EXPECT_DOUBLE_EQ(r.TotalBuiltArea, 615);
    EXPECT_DOUBLE_EQ(r.PredominantCub, 800);
    EXPECT_DOUBLE_EQ(r.NonCubCosts, 15500);
    EXPECT_NEAR(r.BuildingCost, 810105, 1e-6);
    EXPECT_NEAR(r.AdministrationAmount, 127375, 1e-6);
    EXPECT_NEAR(r.FinancingAmount, 38212.5, 1e-6);
    EXPECT_NEAR(r.ProfitAmount, 135017.5, 1e-6);
    EXPECT_NEAR(r.LandCost, 224000, 1e-6);
    EXPECT_NEAR(r.PropertyTotal, 1034105, 1e-6);
    // The depreciated direct cost and the three mark-ups make up the building cost.
    EXPECT_NEAR((r.EquivalentBuiltArea * r.PredominantCub + r.NonCubCosts) * r.DepreciationFd
                    + r.AdministrationAmount + r.FinancingAmount + r.ProfitAmount,
                r.BuildingCost, 1e-6);

    // With ia 10, n 50 and r 20, Fd = 1 − 0,8·10/50 = 0,84. The mark-ups compound on the
    // depreciated cost: 509 500·0,84 = 427 980, then ×1,25, ×1,06 and ×1,20 give 680 488,2. Adding
    // the land 224 000 gives 904 488,2.
    CostInputs older = totalValueDefaults();
    older.apparentAge.text = QStringLiteral("10");
    older.usefulLife.text = QStringLiteral("50");
    older.residual.text = QStringLiteral("20");
    const ResultadoBenf o = resultOf(older);
    EXPECT_NEAR(o.DepreciationFd, 0.84, 1e-12);
    EXPECT_NEAR(o.BuildingCost, 680488.2, 1e-6);
    EXPECT_NEAR(o.PropertyTotal, 904488.2, 1e-6);

    CostInputs ross = totalValueDefaults();
    ross.method = DepreciationMethod::RossHeidecke;
    ross.apparentAge.text.clear(); // the other method's inputs are empty and unread
    ross.usefulLife.text.clear();
    ross.residual.text.clear();
    ross.realAge.text = QStringLiteral("10");
    ross.realLife.text = QStringLiteral("50");
    ross.repairState = 2; // RX3, C = 2,52
    // Ross-Heidecke gives Fa = 14,2176 % for Ia 10, Na 50 and this state, so Fd = 1 − 0,142176.
    EXPECT_NEAR(resultOf(ross).DepreciationFd, 0.857824, 1e-12);
}

TEST(CubCostCalculationTest, DepreciationLimitsAndWhatIsNotRead)
{
    struct Case {
        const char* what;
        std::function<void(CostInputs&)> change;
        double fd;
    };
    // These cases show the expected Fd values. n = ia with r 10 leaves 1 − 0,9 = 0,10. r 100
    // leaves 1. Na = Ia, or the state whose C is 100, leaves 0. Unread rows keep the default Fd of
    // 1.
    const std::vector<Case> cases{
        {"n = ia gives the residual", [](CostInputs& in) { in.apparentAge.text = in.usefulLife.text = "40"; }, 0.10},
        {"r = 100 keeps the whole", [](CostInputs& in) { in.apparentAge.text = "30"; in.residual.text = "100"; }, 1},
        {"Na = Ia gives 0",
         [](CostInputs& in) {
             in.method = DepreciationMethod::RossHeidecke;
             in.realAge.text = in.realLife.text = "30";
             in.repairState = 0;
         },
         0},
        {"Sem Valor gives 0 at age 0",
         [](CostInputs& in) {
             in.method = DepreciationMethod::RossHeidecke;
             in.realAge.text = "0";
             in.realLife.text = "60";
             in.repairState = 8;
         },
         0},
        {"rows above the counts hold anything",
         [](CostInputs& in) {
             in.areas[2].area.text = "abc";
             in.costs[5].value.text = "-1";
         },
         1},
    };
    // Each case starts from fresh defaults, so no change carries into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CostInputs in = totalValueDefaults();
        c.change(in);
        EXPECT_NEAR(resultOf(in).DepreciationFd, c.fd, 1e-12);
    }

    // No other area and no cost: the equivalent area is the predominant one; a land of 0 and
    // the construction period change nothing else.
    CostInputs bare = totalValueDefaults();
    bare.areaCount = 0;
    bare.costCount = 0;
    bare.land.text = "0";
    bare.period.text = "999";
    const ResultadoBenf b = resultOf(bare);
    EXPECT_DOUBLE_EQ(b.EquivalentBuiltArea, 575);
    EXPECT_DOUBLE_EQ(b.TotalBuiltArea, 575);
    EXPECT_DOUBLE_EQ(b.NonCubCosts, 0);
    EXPECT_DOUBLE_EQ(b.LandCost, 0);
    EXPECT_DOUBLE_EQ(b.PropertyTotal, b.BuildingCost);
}

TEST(CubCostCalculationTest, TheFirstFailedCheckStopsTheRun)
{
    // The '\r' separates the message's two lines; the second line states the rule the input must
    // meet.
    const QString required = QStringLiteral("Campo de preenchimento obrigatório\r");
    struct Case {
        const char* what;
        std::function<void(CostInputs&)> change;
        const char* control; // "" : a conversion error, the focus stays
        QString message;
    };
    // The pairs of wrong inputs pin which check wins: the land before the residual, the apparent
    // age before the area of 0, and row 3's empty CUB before row 1's area of 0. The unreadable
    // numbers "1,2,3", "," and "1.000" report no control, so the focus stays where it is.
    const std::vector<Case> cases{
        {"grade empty", [](CostInputs& in) { in.grade.text.clear(); }, "CBox3",
         required + "Selecione uma das opções"},
        {"grade 3", [](CostInputs& in) { in.grade.text = "3"; }, "CBox3",
         QStringLiteral("Valor inválido\rSelecione uma das opções!!!")},
        {"land empty before an empty residual", [](CostInputs& in) {
             in.land.text.clear();
             in.residual.text.clear();
         }, "E1A", required + "Valor do terreno >= 0"},
        {"\"1,2,3\" is no number", [](CostInputs& in) { in.financing.text = "1,2,3"; }, "",
         QStringLiteral("'1,2,3' não é um valor numérico válido")},
        {"\",\" is no number", [](CostInputs& in) { in.area.text = ","; }, "",
         QStringLiteral("',' não é um valor numérico válido")},
        {"negative land", [](CostInputs& in) { in.land.text = "-1"; }, "E1A",
         QStringLiteral("O valor do terreno terreno é inválido !!!\rValor do terreno >= 0")},
        {"period 0", [](CostInputs& in) { in.period.text = "0"; }, "E1",
         QStringLiteral("O prazo estimado para conclusão da obra é inválido\rPrazo estimado para conclusão da obra > 0")},
        {"empty apparent age before an area of 0", [](CostInputs& in) {
             in.apparentAge.text.clear();
             in.area.text = "0";
         }, "E4A", required + "Idade aparente > = 0"},
        {"empty residual", [](CostInputs& in) { in.residual.text.clear(); }, "E4C",
         required + "0 <= Residual <= 100"},
        {"life below age", [](CostInputs& in) { in.apparentAge.text = "10"; in.usefulLife.text = "9"; }, "E4B",
         QStringLiteral("A Previsão de vida útil total é inválida\rVida útil total >Idade aparente")},
        {"life 0 with age 0", [](CostInputs& in) { in.apparentAge.text = "0"; in.usefulLife.text = "0"; }, "E4B",
         QStringLiteral("A Previsão de vida útil total é inválida\rVida útil total > 0")},
        {"residual 100,01", [](CostInputs& in) { in.residual.text = "100,01"; }, "E4C",
         QStringLiteral("O valor residual é inválido\r0 <= Residual <= 100")},
        {"Ross-Heidecke: EDT1 \"1.000\" is no number", [](CostInputs& in) {
             in.method = DepreciationMethod::RossHeidecke;
             in.realAge.text = "1.000";
             in.realLife.text = "60";
             in.repairState = 0;
         }, "", QStringLiteral("'1.000' não é um valor numérico válido")},
        {"Ross-Heidecke: Na below Ia", [](CostInputs& in) {
             in.method = DepreciationMethod::RossHeidecke;
             in.realAge.text = "61";
             in.realLife.text = "60";
             in.repairState = 0;
         }, "EDT2", QStringLiteral("Atenção !!!\rNa > Ia")},
        {"Ross-Heidecke: no state", [](CostInputs& in) {
             in.method = DepreciationMethod::RossHeidecke;
             in.realAge.text = "1";
             in.realLife.text = "60";
         }, "RX1", required + "Selecione uma das opções"},
        {"empty CUB of row 3 before an area of 0 in row 1", [](CostInputs& in) {
             in.areaCount = 3;
             in.areas[0].area.text = "0";
             in.areas[2].identification.text = "Garagem";
             in.areas[2].finish.text = "Baixo";
             in.areas[2].area.text = "10";
         }, "E20", required + "CUB > 0"},
        {"area 0 in row 1", [](CostInputs& in) { in.areas[0].area.text = "0"; }, "E11",
         QStringLiteral("Valor inválido\rÁrea > 0")},
        {"empty item", [](CostInputs& in) { in.costs[1].item.text.clear(); }, "CBox15",
         required + "Selecione uma das opções"},
        {"negative cost", [](CostInputs& in) { in.costs[1].value.text = "-5"; }, "E48",
         QStringLiteral("Valor inválido\rValor total >= 0")},
    };
    // checkOf records a failure for any case that runs to a result, so each case must be refused.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CostInputs in = totalValueDefaults();
        c.change(in);
        const CostCheck check = checkOf(in);
        EXPECT_EQ(check.control, QString::fromUtf8(c.control));
        EXPECT_EQ(check.message, c.message);
    }
}

TEST(CubCostCalculationTest, LandValueMethodLeavesTheLandOverFromTheTotal)
{
    // In this variant the land input (E1AB) holds the property's total value V. The land is what
    // is left of V after the building cost.
    CostCalculationVariant land;
    land.land = CostCalculationVariant::Land::Residual;
    land.landChecked = false;
    CostInputs in = totalValueDefaults();
    in.land = f("E1AB", "2000000,00");
    in.period.text = "18";
    in.profit.text = "25";
    in.apparentAge.text = "10";
    in.usefulLife.text = "50";
    in.area.text = "300,00";
    in.cub.text = "2000,00";
    in.areas[0] = {f("E10a", "Churrasqueira"), f("CBox5", "Normal"), f("E11", "50,00"), f("E12", "1500,00")};
    in.areas[1] = {f("E14", "Lavanderia"), f("CBox6", "Normal"), f("E15", "35,00"), f("E16", "1500,00")};
    in.costCount = 1;
    in.costs[0].item.text = "Ar Condicionado";
    in.costs[0].value.text = "7000,00";
    // Building cost: 363,75·2000 + 7000 = 734 500. Multiplying by Fd 0,82 gives 602 290. Then
    // ×1,25, ×1,06 and ×1,25 give 997 542,81. The total is (2 000 000 − 997 542,81) / 1,12 = 895
    // 051,06.
    const ResultadoBenf r = resultOf(in, land);
    EXPECT_DOUBLE_EQ(r.LandCost, 2000000);
    EXPECT_DOUBLE_EQ(r.DepreciationFd, 0.82);
    EXPECT_DOUBLE_EQ(r.EquivalentBuiltArea, 363.75);
    EXPECT_NEAR(r.BuildingCost, 997542.81, 0.005);
    EXPECT_NEAR(r.PropertyTotal, 895051.06, 0.005);

    // V is neither required nor refused below zero; an empty V is a conversion error.
    in.land.text = "-10";
    // A negative V still runs, giving (−10 − 997 542,81) / 1,12.
    EXPECT_LT(resultOf(in, land).PropertyTotal, 0);
    in.land.text.clear();
    // An empty V fails as a conversion, so no control is named.
    EXPECT_EQ(checkOf(in, land).control, QString());
}

TEST(CubCostCalculationTest, QuantificationRuralItemMessage)
{
    // The variant's message replaces the default one for an empty item. Renaming the first item
    // control shows that the check reports whatever name the field carries.
    CostCalculationVariant rural;
    rural.emptyItemMessage = QStringLiteral("Campo de preenchimento obrigatório\rDigite ou selecione uma das opções");
    CostInputs in = totalValueDefaults();
    in.costs[0].item = f("CBox14a", "");
    const CostCheck check = checkOf(in, rural);
    EXPECT_EQ(check.control, QStringLiteral("CBox14a"));
    EXPECT_EQ(check.message, rural.emptyItemMessage);
}

} // namespace
