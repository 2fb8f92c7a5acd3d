// Speed of the involutive method: creating the complete input form, its calculation, and
// filling the result page with its pie chart offscreen.
#include "calc/InvolutiveCalc.h"
#include "involutive/UInvCom.h"
#include "involutive/UResInvCom.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace Involutive;

CompleteInputs example()
{
    return CompleteInputs::fromScreen({1.2, 1.5, 1.5, 20, 0.8, 24, 15, 50000, 55, 300, 4, 3, 2, 1, 2, 0, 0, 4, 3, 2,
                                       1, 6, 2, 1, 3, 6, 12});
}

void BM_CompleteInputFormCreation(benchmark::State& state)
{
    for (auto _ : state) {
        TFormInvolutivoCompleto form;
        benchmark::DoNotOptimize(form.BtnCalcular);
    }
}
BENCHMARK(BM_CompleteInputFormCreation)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_CompleteCalculation(benchmark::State& state)
{
    const CompleteInputs in = example();
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeComplete(in));
}
BENCHMARK(BM_CompleteCalculation)->Unit(benchmark::kMicrosecond);

void BM_SimplifiedCalculation(benchmark::State& state)
{
    const SimplifiedInputs in = SimplifiedInputs::fromScreen(
        {100000, 60, 150, 5, 3, 2, 1, 2, 0, 0, 4, 3, 2, 1, 6, 2, 1, 13, 5, 20});
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeSimplified(in));
}
BENCHMARK(BM_SimplifiedCalculation)->Unit(benchmark::kMicrosecond);

// Each showing fills the page (values, words, masks, pie) and paints it.
void BM_CompletePageFillWithPie(benchmark::State& state)
{
    CompleteInvolutive.result = *ComputeComplete(example());
    TFormResInvCom page;
    for (auto _ : state) {
        page.show();
        QApplication::processEvents();
        state.PauseTiming();
        page.hide();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CompletePageFillWithPie)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
