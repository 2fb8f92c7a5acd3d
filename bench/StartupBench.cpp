// Speed of start-up and of the shared routines called for every figure on screen.
#include "app/Startup.h"
#include "bench/ResidentMemory.h"
#include "calc/Numbers.h"
#include "common/UFuncao.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// Only CreateStartupForms is timed. Destroying the forms and draining the events they leave behind
// are paused.
void BM_CreateStartupForms(benchmark::State& state)
{
    for (auto _ : state) {
        CreateStartupForms();
        state.PauseTiming();
        DestroyStartupForms();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    // After the loop, the forms are created once more, so memory is sampled while they are alive.
    // The figure is reported as a counter beside the timing.
    CreateStartupForms();
    state.counters["RSS_MB_after_startup"] = residentMegabytes();
    DestroyStartupForms();
}
BENCHMARK(BM_CreateStartupForms)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_AmountInWords(benchmark::State& state)
{
    // v moves by 0.01 each pass, so the input keeps changing.
    double v = 123456789.12;
    for (auto _ : state) {
        benchmark::DoNotOptimize(UFuncao::AmountInWords(v));
        v += 0.01;
    }
}
BENCHMARK(BM_AmountInWords);

void BM_FormatFloat(benchmark::State& state)
{
    const QString mask = QStringLiteral("#,##0.00;(#,##0.00);#,##0.00");
    double v = 1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Calc::FormatFloat(mask, v));
        v += 0.37;
    }
}
BENCHMARK(BM_FormatFloat);

} // namespace

int main(int argc, char** argv)
{
    // A platform the user has set is kept; otherwise offscreen is used. This has to happen before
    // QApplication is constructed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    SetUpApplication();
    // QApplication has already removed the Qt options it recognises from argc/argv, so the
    // benchmark library parses what remains.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
