// Opening a data sheet: building it from its descriptor and showing it.
#include "datasheets/UBApartamento.h"
#include "datasheets/UBLoja.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

template <class Sheet>
void BM_OpenSheet(benchmark::State& state)
{
    for (auto _ : state) {
        auto sheet = std::make_unique<Sheet>();
        sheet->show();
        QApplication::processEvents();
        state.PauseTiming();
        sheet.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSheet<TFormBApartamento>)->Name("BM_OpenApartmentSample")->Unit(benchmark::kMillisecond)->Iterations(20);
// The largest sheet.
BENCHMARK(BM_OpenSheet<TFormBLoja>)->Name("BM_OpenShopSample")->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
