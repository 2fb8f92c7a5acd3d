// Speed of the cost approach: its calculation with every row in use, opening a cost form, and
// showing a cost result page (values, shares, bar chart) offscreen.
#include "app/Startup.h"
#include "calc/CubCostCalculation.h"
#include "cost/UBenf.h"
#include "cost/UBenfRes.h"
#include "cost/UCusto1.h"
#include "cost/UCusto1Res.h"
#include "cost/UICusto.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// Builds one CubCost::Field from a control's object name and the text entered in it.
CubCost::Field field(const QString& control, const QString& text)
{
    return {control, text};
}

// Straight line, 9 other areas and 18 costs not included in the CUB.
CubCost::CostInputs everyRow()
{
    // The texts use a comma as the decimal separator, as they are typed into the forms.
    CubCost::CostInputs in;
    in.grade = field(QStringLiteral("CBox3"), QStringLiteral("2"));
    in.reportType = field(QStringLiteral("CBox2"), QStringLiteral("Laudo completo"));
    in.federalState = field(QStringLiteral("CBox1"), QStringLiteral("Minas Gerais"));
    in.land = field(QStringLiteral("E1A"), QStringLiteral("200000,00"));
    in.landFinancing = field(QStringLiteral("E1B"), QStringLiteral("12"));
    in.period = field(QStringLiteral("E1"), QStringLiteral("12"));
    in.administration = field(QStringLiteral("E4"), QStringLiteral("25"));
    in.financing = field(QStringLiteral("E3"), QStringLiteral("6"));
    in.profit = field(QStringLiteral("E2"), QStringLiteral("20"));
    in.cubSource = field(QStringLiteral("E5"), QStringLiteral("XXXXXXXX"));
    in.cubDate = field(QStringLiteral("MaskEdit2"), QStringLiteral("01/12/2021"));
    in.finish = field(QStringLiteral("CBox4"), QStringLiteral("Normal"));
    in.area = field(QStringLiteral("E7"), QStringLiteral("575,00"));
    in.cub = field(QStringLiteral("E8"), QStringLiteral("800,00"));
    in.apparentAge = field(QStringLiteral("E4A"), QStringLiteral("10"));
    in.usefulLife = field(QStringLiteral("E4B"), QStringLiteral("70"));
    in.residual = field(QStringLiteral("E4C"), QStringLiteral("10"));
    in.areaCount = 9;
    // Area i takes controls E(10+4i), CBox(5+i), E(11+4i) and E(12+4i), so the ninth uses E42,
    // CBox13, E43 and E44; for i = 3 its texts are "23,50" and "733,00".
    for (int i = 0; i < 9; ++i)
        in.areas[i] = {field(QStringLiteral("E%1").arg(10 + 4 * i), QStringLiteral("Área %1").arg(i + 1)),
                       field(QStringLiteral("CBox%1").arg(5 + i), QStringLiteral("Baixo")),
                       field(QStringLiteral("E%1").arg(11 + 4 * i), QStringLiteral("2%1,50").arg(i)),
                       field(QStringLiteral("E%1").arg(12 + 4 * i), QStringLiteral("7%1%1,00").arg(i))};
    in.costCount = 18;
    // Cost j takes CBox(14+j) and E(46+2j), from CBox14/E46 to CBox31/E80; its value is j+1
    // followed by "500,00", so j = 0 gives "1500,00" and j = 17 gives "18500,00".
    for (int j = 0; j < 18; ++j)
        in.costs[j] = {field(QStringLiteral("CBox%1").arg(14 + j), QStringLiteral("Projetos")),
                       field(QStringLiteral("E%1").arg(46 + 2 * j), QStringLiteral("%1500,00").arg(j + 1))};
    return in;
}

// Arg 0: the total-value method; arg 1: the land-value method.
void BM_CubCostCalculation(benchmark::State& state)
{
    // Built once, outside the loop, so only the calculation is timed.
    const CubCost::CostInputs in = everyRow();
    // Arg 1 reads the variant of a freshly built LandValueForm; arg 0 uses a default-constructed
    // variant.
    const CubCost::CostCalculationVariant variant =
        state.range(0) == 1 ? LandValueForm().variant : CubCost::CostCalculationVariant{};
    for (auto _ : state)
        benchmark::DoNotOptimize(CubCost::CubCostCalculation(in, variant));
}
BENCHMARK(BM_CubCostCalculation)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Creates the start-up forms for the lifetime of one benchmark function and destroys them when it
// returns.
class StartupForms {
public:
    StartupForms() { CreateStartupForms(); }
    ~StartupForms() { DestroyStartupForms(); }
};

// Creating the total-value form and showing it, as its menu does.
void BM_OpenTotalValueForm(benchmark::State& state)
{
    // Made before the loop, so creating the start-up forms is outside the timing.
    StartupForms forms;
    for (auto _ : state) {
        auto* form = new TFormCusto1;
        form->show();
        QApplication::processEvents();
        // Hiding, deleting and the event processing after them are excluded, so only new, show and
        // the first round of events are timed.
        state.PauseTiming();
        form->hide();
        delete form;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTotalValueForm)->Unit(benchmark::kMillisecond)->Iterations(20);

// Activating the total-value page: values, shares and bars, painted.
void BM_ShowTotalValuePage(benchmark::State& state)
{
    StartupForms forms;
    // Custo1Result is set once, before the loop; std::get throws std::bad_variant_access if the
    // calculation yields another alternative.
    Custo1Result = std::get<CubCost::ResultadoBenf>(CubCost::CubCostCalculation(everyRow()));
    for (auto _ : state) {
        // Each iteration times one show of the hidden page and the events it triggers; the hide
        // that follows is untimed.
        FormCusto1Res->show();
        QApplication::processEvents();
        state.PauseTiming();
        FormCusto1Res->hide();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowTotalValuePage)->Unit(benchmark::kMillisecond)->Iterations(50);

// Activating the urban quantification page: values, final value and words, shares and bars.
void BM_ShowBuildingCostPage(benchmark::State& state)
{
    StartupForms forms;
    CubCost::CostInputs in = everyRow();
    // The same rows, with the land value and its financing set to zero, feed BenfResult for the
    // building-cost page.
    in.land.text = QStringLiteral("0");
    in.landFinancing.text = QStringLiteral("0");
    BenfResult = std::get<CubCost::ResultadoBenf>(CubCost::CubCostCalculation(in));
    for (auto _ : state) {
        FormBenfRes->show();
        QApplication::processEvents();
        state.PauseTiming();
        FormBenfRes->hide();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowBuildingCostPage)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
