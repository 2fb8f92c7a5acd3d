// Speed of the support tools' run-time sheets: building the cells and recalculating.
#include "tools/UCaixa.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

// The cash book's 216 cells, built as on opening (with their events) and destroyed again.
void BM_CashBookRows(benchmark::State& state)
{
    TFormCaixa f;
    for (auto _ : state) {
        f.ToolButton4Click();
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CashBookRows)->Unit(benchmark::kMillisecond);

// One recalculation of a full sheet.
void BM_CashBookRecalculation(benchmark::State& state)
{
    TFormCaixa f;
    f.ToolButton4Click();
    for (int i = 0; i < CashBook::CashBookRows; ++i)
        f.cell(i, i % 2 ? TFormCaixa::Debito : TFormCaixa::Credito)->setText(QString::number(100 + i) + ",25");
    for (auto _ : state)
        f.BtnAtualizarClick();
}
BENCHMARK(BM_CashBookRecalculation)->Unit(benchmark::kMicrosecond);

} // namespace
