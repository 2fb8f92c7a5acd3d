// Speed of the hydraulics tool: opening it (72 slot controls, the pictures) offscreen, and one
// "Calcular" of the first page through the form.
#include "platform/Guard.h"
#include "tools/UHidraulica.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

// Each pass builds, shows and settles a new form, and its destruction at the end of the loop body
// is timed as well.
void BM_HydraulicsToolOpening(benchmark::State& state)
{
    for (auto _ : state) {
        TFormHidraulica form;
        form.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.BtnCalcular);
    }
}
BENCHMARK(BM_HydraulicsToolOpening)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_HydraulicsCalculation(benchmark::State& state)
{
    // The form is filled once, outside the timed loop, so only the click and the reading of its
    // result are measured.
    TFormHidraulica form;
    form.CBoxSel1->setCurrentIndex(0);
    form.EdSel1->setText(QStringLiteral("15"));
    form.EdSel3->setText(QStringLiteral("2"));
    form.CBox1A->setCurrentIndex(0);
    const char* const data[] = {"3,6", "50", "32", "3", "25", "20"};
    for (int i = 0; i < 6; ++i)
        form.Ed[i]->setText(QString::fromLatin1(data[i]));
    // Both fitting lists get 18 rows, and n % 17 cycles the choices 0 to 16, so row 17 wraps back
    // to choice 0.
    for (int n = 0; n < 18; ++n) {
        form.deliveryFitting[n]->setCurrentIndex(n % 17);
        form.suctionFitting[n]->setCurrentIndex(n % 17);
    }
    for (auto _ : state) {
        // Ed[0] is set again before each click, so every pass starts from the same first entry.
        form.Ed[0]->setText(QStringLiteral("3,6"));
        platform::guard([&] { form.BtnCalcularClick(); });
        // The result text is read and kept alive, so the calculation's output is not discarded.
        benchmark::DoNotOptimize(form.Edd[7]->text());
    }
}
BENCHMARK(BM_HydraulicsCalculation)->Unit(benchmark::kMicrosecond);

} // namespace
