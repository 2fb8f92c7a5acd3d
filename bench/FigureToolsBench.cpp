// Speed of the "Áreas" tool: creating its 21 pages, and showing it (the first page's picture is
// the only one decoded).
#include "tools/UArea.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_CreateAreaTool(benchmark::State& state)
{
    for (auto _ : state) {
        auto* form = new TFormArea;
        benchmark::DoNotOptimize(form);
        state.PauseTiming();
        delete form;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateAreaTool)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_CreateAndShowAreaTool(benchmark::State& state)
{
    for (auto _ : state) {
        auto* form = new TFormArea;
        form->show();
        QApplication::processEvents();
        state.PauseTiming();
        form->hide();
        delete form;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateAndShowAreaTool)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
