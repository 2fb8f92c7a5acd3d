// Speed of the improvements cost lists: a list created and shown, and its calculation on all
// 25 rows.
#include "calc/ImprovementsCostCalculation.h"
#include "cost/UCusto1R.h"
#include "cost/UCusto2.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One template serves both list forms. Each pass times construction, showing and the pending
// events; the teardown is untimed.
template <class List>
void BM_ListCreatedAndShown(benchmark::State& state)
{
    for (auto _ : state) {
        auto list = std::make_unique<List>();
        list->show();
        QApplication::processEvents();
        // The list is destroyed and its events are drained while paused, so that work stays out of
        // both this pass and the next one.
        state.PauseTiming();
        list.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
// Naming each instantiation keeps the report readable instead of showing the template name.
BENCHMARK(BM_ListCreatedAndShown<TFormCusto2>)->Name("BM_UrbanImprovementsListCreatedAndShown")
    ->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ListCreatedAndShown<TFormCusto1R>)->Name("BM_RuralImprovementsListCreatedAndShown")
    ->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ImprovementsCalculation25Rows(benchmark::State& state)
{
    ImprovementsCost::Inputs in;
    in.grade = QStringLiteral("2");
    in.reportType = QStringLiteral("Laudo completo");
    in.state = QStringLiteral("Paraná");
    // count is set to RowCount, so every row is calculated. Only the third field differs between
    // rows, running from 1 upward.
    in.count = ImprovementsCost::RowCount;
    for (int i = 0; i < ImprovementsCost::RowCount; ++i)
        in.rows[i] = {QStringLiteral("Muro"), QStringLiteral("m"), QString::number(i + 1), QStringLiteral("1234,56"),
                      QStringLiteral("12,5")};
    // The inputs are built once, so calculate is the only timed work.
    for (auto _ : state)
        benchmark::DoNotOptimize(ImprovementsCost::calculate(in));
}
BENCHMARK(BM_ImprovementsCalculation25Rows)->Unit(benchmark::kMicrosecond);

} // namespace
