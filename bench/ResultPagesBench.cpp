// Speed of the full report's result pages: their arithmetic for the largest sample group,
// and showing each page (computing and painting) offscreen.
#include "app/Startup.h"
#include "calc/AmountInWords.h"
#include "calc/Numbers.h"
#include "calc/Statistics.h"
#include "comparison/UComRes1.h"
#include "comparison/UComRes2.h"
#include "comparison/UComRes3.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// 24 samples as the input form leaves them.
void fillTwentyFour(ComparisonDataSet& d)
{
    d.SampleCount = 24;
    d.FactorCount = 3;
    d.FundamentationGrade = 2;
    d.HomogenisedValues.clear();
    d.UnitValues.clear();
    for (int i = 0; i < 24; ++i) {
        // Because 7 and 24 share no factor, (i * 7) % 24 visits 0 to 23 once each, unsorted. For i
        // = 0 this gives 1400; for i = 1 it gives 1400 + 259 + 3.1 = 1662.1.
        const double vu = 1400 + 37.0 * ((i * 7) % 24) + 3.1 * i;
        d.UnitValues.push_back(vu);
        // The factor cycles through 0.90, 0.92 … 0.98 every five samples; for i = 1, 1662.1 × 0.92
        // = 1529.132.
        d.HomogenisedValues.push_back(vu * (0.9 + 0.02 * (i % 5)));
    }
    d.HomogenisedSum = 0;
    for (double v : d.HomogenisedValues)
        d.HomogenisedSum += v;
    d.HomogenisedMean = d.HomogenisedSum / 24;
    double q = 0;
    for (double v : d.HomogenisedValues)
        q += (v - d.HomogenisedMean) * (v - d.HomogenisedMean);
    // This is the sample deviation with n − 1 = 23. Like the mean's 24, it is written out and must
    // follow SampleCount.
    d.HomogenisedStdDev = std::sqrt(q / 23);
}

// Everything pages 1 to 3 work out, in numbers.
void BM_ResultPagesArithmetic24(benchmark::State& state)
{
    // The data set is filled once, and each pass redoes only the statistics.
    ComparisonDataSet d;
    fillTwentyFour(d);
    for (auto _ : state) {
        const Statistics::DescriptiveStatistics stats =
            Statistics::Describe(d.HomogenisedValues, d.UnitValues, d.SampleCount, d.HomogenisedMean, d.HomogenisedStdDev);
        const Statistics::SampleGroupFigures& g = stats.Figures;
        const std::vector<Statistics::FrequencyClass> table = Statistics::FrequencyTable(g);
        // The * assumes ChauvenetCritical has a value for g.DegreesOfFreedom; without one, the
        // dereference fails.
        const Statistics::ChauvenetScreening screening = Statistics::ScreenExtremes(d.HomogenisedMean, d.HomogenisedStdDev, g.HomogenisedMin,
                                                            g.HomogenisedMax, *Statistics::ChauvenetCritical(g.DegreesOfFreedom));
        const Statistics::Dispersion dispersion = Statistics::ClassifyDispersion(Statistics::CoefficientOfVariation(d.HomogenisedStdDev, d.HomogenisedMean));
        const Statistics::ConfidenceInterval ci =
            Statistics::ComputeConfidenceInterval(d.HomogenisedMean, d.HomogenisedStdDev, d.SampleCount,
                                      *Statistics::StudentT(95, g.DegreesOfFreedom), *Statistics::StudentT(80, g.DegreesOfFreedom), 2);
        // 1520.5 × 360 = 547380, the same pair that StartupPages types into page 3's fields.
        const Words::TotalCheck check = Words::CheckTotalValue(1520.5 * 360);
        // Every result is passed to DoNotOptimize, so no part of the arithmetic can be dropped.
        benchmark::DoNotOptimize(table.data());
        benchmark::DoNotOptimize(screening);
        benchmark::DoNotOptimize(dispersion);
        benchmark::DoNotOptimize(ci);
        benchmark::DoNotOptimize(check);
    }
}
BENCHMARK(BM_ResultPagesArithmetic24)->Unit(benchmark::kMicrosecond);

// Showing a start-up page: its own computation, the texts and the first paint.
void showPage(benchmark::State& state, platform::Form* page)
{
    // Showing the page and processing events, which includes its first paint, is timed. Hiding it
    // is paused, so the next show starts fresh.
    for (auto _ : state) {
        page->show();
        QApplication::processEvents();
        state.PauseTiming();
        page->hide();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// Creates the start-up forms for one benchmark run and destroys them when it ends.
class StartupPages {
public:
    StartupPages()
    {
        CreateStartupForms();
        // The global data set gets the 24 samples before any page is shown.
        fillTwentyFour(UrbanFullReport);
        // Page 1 works out the figures pages 2 and 3 read.
        FormComRes1->show();
        FormComRes1->hide();
        // The decimal comma matches the text the form expects. These values match the product
        // checked in the arithmetic benchmark.
        FormComRes3->Ed5a->setText(QStringLiteral("360"));
        FormComRes3->Ed6xa->setText(QStringLiteral("1520,5"));
    }
    ~StartupPages() { DestroyStartupForms(); }
};

void BM_ShowResultPage(benchmark::State& state)
{
    // The pages live for the whole run, so every iteration shows the same object.
    StartupPages pages;
    platform::Form* const page[] = {FormComRes1, FormComRes2, FormComRes3};
    // The argument 1, 2 or 3 picks index 0, 1 or 2.
    showPage(state, page[state.range(0) - 1]);
}
// Each Arg is a separate run of 50 iterations on one page.
BENCHMARK(BM_ShowResultPage)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
