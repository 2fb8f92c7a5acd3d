// Speed of the technical opinion's input form: opening it and building the largest table, and
// deleting a sample from that table (every cell built again and refilled).
#include "app/Startup.h"
#include "comparison/UCom1pt.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The start-up result pages the form clears as the user edits its table.
struct StartupPages {
    StartupPages() { CreateStartupForms(); }
    ~StartupPages() { DestroyStartupForms(); }
};

// A shown form with its 15 x 10 table built.
std::unique_ptr<TFormComparativo1pt> openWithTable()
{
    auto form = std::make_unique<TFormComparativo1pt>();
    form->show();
    QApplication::processEvents();
    form->Ed20->setCurrentIndex(form->Ed20->findText(QStringLiteral("15")));
    form->Ed21->setCurrentIndex(form->Ed21->findText(QStringLiteral("10")));
    form->BtnAvancarClick();
    return form;
}

void BM_OpenAndBuildLargestTable(benchmark::State& state)
{
    const StartupPages pages;
    for (auto _ : state) {
        auto form = openWithTable();
        QApplication::processEvents();
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAndBuildLargestTable)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_DeleteSampleOfLargestTable(benchmark::State& state)
{
    const StartupPages pages;
    for (auto _ : state) {
        state.PauseTiming();
        auto form = openWithTable();
        for (int i = 1; i <= 15; ++i) {
            form->table().price(i)->setText(QString::number(1000 * i));
            form->table().area(i)->setText(QStringLiteral("10"));
            for (int j = 1; j <= 10; ++j)
                form->table().factor(i, j)->setText(QStringLiteral("1,05"));
        }
        form->Cbx[1]->setChecked(true);
        QApplication::processEvents();
        state.ResumeTiming();
        form->BtnValidarClick();
        QApplication::processEvents(); // and its first paint
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteSampleOfLargestTable)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
