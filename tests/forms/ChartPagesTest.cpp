// The chart pages of the four comparison workflows: their pictures by pixels, where the sample
// markers go, which sample buttons each page enables, the read-outs of the sample buttons, the
// divisions by zero, the page's reset on closing, the openers and the printed pages.
#include "common/Printing.h"
#include "comparison/OpinionDataSet.h"
#include "comparison/UComRes1.h"
#include "comparison/UComRes1R.h"
#include "comparison/UComRes2.h"
#include "comparison/UComRes2R.h"
#include "comparison/UComRes3.h"
#include "comparison/UComRes3R.h"
#include "comparison/UComRes4.h"
#include "comparison/UComRes4R.h"
#include "comparison/UComRes4Rpt.h"
#include "comparison/UComRes4pt.h"
#include "comparison/UComRes5.h"
#include "comparison/UComRes5R.h"
#include "comparison/UComRes5Rpt.h"
#include "comparison/UComRes5pt.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "tests/support/FormTest.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>

using namespace testing_support;

namespace {

// These are the exact RGB values the pages paint with. Cream is the panel colour that shows
// through before any picture is drawn.
const QColor Blue(0, 0, 255), Black(0, 0, 0), MediumGray(160, 160, 164), Green(0, 128, 0), Aqua(0, 255, 255),
    Red(255, 0, 0), White(255, 255, 255), Cream(255, 251, 240), Fuchsia(255, 0, 255);

// ----- the workflows' data --------------------------------------------------------------

// The full report's data set and figures as its input form and pages 1 and 2 leave them.
void fillFullReport(ComparisonDataSet& d, Statistics::SampleGroupFigures& g, Statistics::ClassFrequencies& f, const std::vector<double>& vu,
                    const std::vector<double>& vh)
{
    // The mean divides the sum by the number of homogenised values; for the known set that is 1057
    // / 5 = 211,4. The frequencies are rebuilt from the frequency table, with class Number k
    // stored at index k − 1.
    const int n = static_cast<int>(vh.size());
    d.SampleCount = n;
    d.UnitValues = vu;
    d.HomogenisedValues = vh;
    d.HomogenisedSum = 0;
    for (double v : vh)
        d.HomogenisedSum += v;
    d.HomogenisedMean = d.HomogenisedSum / n;
    g = Statistics::ComputeSampleGroupFigures(vh, vu, n);
    f = Statistics::ClassFrequencies{};
    for (const Statistics::FrequencyClass& c : Statistics::FrequencyTable(g))
        f.Counts[static_cast<std::size_t>(c.Number - 1)] = c.Frequency;
}

// The chart scale is the greatest value across both lists; for the known set, max(310, 300) = 310.
void fillOpinion(ComparisonDataSet& d, OpinionFigures& g, const std::vector<double>& vu, const std::vector<double>& vh)
{
    d.SampleCount = static_cast<int>(vh.size());
    d.UnitValues = vu;
    d.HomogenisedValues = vh;
    d.HomogenisedMean = 0;
    for (double v : vh)
        d.HomogenisedMean += v;
    d.HomogenisedMean /= d.SampleCount;
    g.UnitValueMax = *std::max_element(vu.begin(), vu.end());
    g.ChartScaleMax = std::max(g.UnitValueMax, *std::max_element(vh.begin(), vh.end()));
}

// Pairs one workflow's data filler with its price-estimate page and its dispersion page.
// fullReport marks the two full reports, whose pages have 24 sample buttons against the opinions'
// 15.
struct Workflow {
    const char* name;
    std::function<void(const std::vector<double>&, const std::vector<double>&)> fill;
    PriceEstimateChartPage* price;
    DispersionChartPage* dispersion;
    bool fullReport;
};

// The order matters: index 1 is the rural full report, which the page-three test fills.
std::vector<Workflow> workflows()
{
    return {
        {"urbano", [](auto& vu, auto& vh) { fillFullReport(UrbanFullReport, UrbanFullReportFigures, UrbanFullReportFrequencies, vu, vh); },
         FormComRes4, FormComRes5, true},
        {"rural", [](auto& vu, auto& vh) { fillFullReport(RuralFullReport, RuralFullReportFigures, RuralFullReportFrequencies, vu, vh); },
         FormComRes4R, FormComRes5R, true},
        {"PTAM urbano", [](auto& vu, auto& vh) { fillOpinion(UrbanOpinion, UrbanOpinionFigures, vu, vh); }, FormComRes4pt,
         FormComRes5pt, false},
        {"PTAM rural", [](auto& vu, auto& vh) { fillOpinion(RuralOpinion, RuralOpinionFigures, vu, vh); }, FormComRes4Rpt,
         FormComRes5Rpt, false},
    };
}

// n samples of plain values.
void fillSamples(const Workflow& w, int n)
{
    // VU rises by 10 per sample, and VH is shuffled by (5 i) mod n. For n = 3 that gives 0, 2 and
    // 1, so VH is 1100, 1114 and 1107.
    std::vector<double> vu, vh;
    for (int i = 0; i < n; ++i) {
        vu.push_back(1000 + 10.0 * i);
        vh.push_back(1100 + 7.0 * ((i * 5) % n));
    }
    w.fill(vu, vh);
}

// The known data set: five samples on a scale of one pixel per real (the greatest value is
// 310), two of them on half pixels; classes of 2, 1, 0 and 2 samples.
//   sample      1      2     3    4    5
//   VU      100,5  101,5   310  200  250     Mo = 192,4
//   VH      200,5  201,5   155  200  300     Mh = 211,4
const std::vector<double> KnownVu{100.5, 101.5, 310, 200, 250};
// VU averages 962 / 5 = 192,4 and VH averages 1057 / 5 = 211,4, which are the Mo and Mh drawn on
// the dispersion page.
const std::vector<double> KnownVh{200.5, 201.5, 155, 200, 300};

void fillKnownUrban()
{
    fillFullReport(UrbanFullReport, UrbanFullReportFigures, UrbanFullReportFrequencies, KnownVu, KnownVh);
    // Forces four classes whatever the table produced. The two extra counts of 9 then lie past the
    // class count, and the pixel test expects their area to stay white.
    UrbanFullReportFigures.ClassCount = 4;
    UrbanFullReportFrequencies.Counts = {2, 1, 0, 2, 9, 9}; // beyond the class count: never drawn
}

bool looksBroken(const QString& s)
{
    // Catches a division by zero that has been written out as text, matching "nan" or "inf" in any
    // letter case.
    return s.contains(QLatin1String("nan"), Qt::CaseInsensitive) || s.contains(QLatin1String("inf"), Qt::CaseInsensitive);
}

class ChartPagesTest : public WithStartupForms {
protected:

    // Scripts the host to run the checks while the page is shown modally, and confirms that the
    // page shown is the expected one. Checks placed after the call see the page as closing has
    // left it.
    template <class Page>
    void showing(Page* page, const std::function<void(Page&)>& inPage)
    {
        host.onModal<Page>([&](Page& p) {
            EXPECT_EQ(&p, page);
            inPage(p);
        });
        page->showModal();
    }
};

// ----- pictures and markers on the known data set --------------------------------------

TEST_F(ChartPagesTest, PriceEstimatePicturesByPixels)
{
    fillKnownUrban();
    showing<PriceEstimateChartPage>(FormComRes4, [&](PriceEstimateChartPage& p) {
        const QImage& histogram = p.Image1->image();
        const QImage& plot = p.Image2->image();
        const struct {
            const char* what;
            const QImage& image;
            int x, y;
            QColor color;
        } pixels[] = {
            // Class 1, two samples: Rectangle(40, 316, 90, 350).
            {"bar 1 top left", histogram, 40, 316, MediumGray},
            {"bar 1 top right", histogram, 89, 316, MediumGray},
            {"bar 1 bottom left", histogram, 40, 349, MediumGray},
            {"bar 1 inside", histogram, 41, 317, Green},
            {"bar 1 inside, last", histogram, 88, 348, Green},
            {"bar 2 is lower", histogram, 90, 320, White},
            {"bar 4 inside", histogram, 191, 317, Aqua},
            {"class 3 is empty", histogram, 150, 349, White},
            {"class 5 is not drawn", histogram, 260, 340, White},
            {"class axis", histogram, 50, 350, Blue},
            {"class axis end", histogram, 350, 350, White},
            {"frequency axis", histogram, 20, 340, Blue},
            {"frequency axis top", histogram, 20, 11, Blue},
            {"grid line 1", histogram, 300, 333, MediumGray},
            {"grid line 1 end", histogram, 350, 333, White},
            {"grid line 20", histogram, 20, 10, MediumGray},
            {"above the grid", histogram, 20, 9, White},
            // The square frame and the diagonal Po = Ve.
            {"frame top left", plot, 20, 20, Blue},
            {"frame left", plot, 20, 349, Blue},
            {"frame bottom", plot, 349, 350, Blue},
            {"frame corner left out", plot, 350, 350, White},
            {"frame right", plot, 350, 349, Blue},
            {"frame top right", plot, 350, 20, Blue},
            {"diagonal start", plot, 20, 350, Black},
            {"diagonal middle", plot, 100, 270, Black},
            {"diagonal last", plot, 349, 21, Black},
            {"beside the diagonal", plot, 101, 270, White},
        };
        for (const auto& px : pixels) {
            SCOPED_TRACE(px.what);
            EXPECT_EQ(px.image.pixelColor(px.x, px.y), px.color);
        }
        // Four classes: the labels "5" and "6" are hidden.
        EXPECT_TRUE(p.Lb4->isVisibleTo(&p));
        EXPECT_FALSE(p.Lb5->isVisibleTo(&p));
        EXPECT_FALSE(p.Lb5a->isVisibleTo(&p));
        for (int k = 1; k <= 24; ++k)
            EXPECT_FALSE(p.marker(k)->isVisibleTo(&p)) << k;
        EXPECT_EQ(focusName(&p), QStringLiteral("BtnTodos"));

        // "Todos": every marker at round(20 + Po), round(350 - Ve), halves to even.
        click(&p, QStringLiteral("BtnTodos"));
        const struct {
            int k;
            QPoint at;
        } markers[] = {{1, {120, 150}}, {2, {122, 148}}, {3, {330, 195}}, {4, {220, 150}}, {5, {270, 50}}};
        for (const auto& m : markers) {
            SCOPED_TRACE(m.k);
            EXPECT_EQ(p.marker(m.k)->pos(), m.at);
            EXPECT_TRUE(p.marker(m.k)->isVisibleTo(&p));
            EXPECT_EQ(p.marker(m.k)->text(), QStringLiteral("  .%1").arg(m.k));
        }
        EXPECT_FALSE(p.marker(6)->isVisibleTo(&p));
        // One pixel per real, because the greatest value, 310, reaches x = 330 inside the
        // 350-pixel frame.
        EXPECT_EQ(p.PlotScale, 1.0);
    });
    // Closing clears the pictures and shows every class label again.
    EXPECT_EQ(FormComRes4->Image1->image().pixelColor(41, 317), White);
    EXPECT_EQ(FormComRes4->Image2->image().pixelColor(20, 350), White);
    EXPECT_TRUE(FormComRes4->Lb5->isVisibleTo(FormComRes4));
    EXPECT_TRUE(FormComRes4->Lb5a->isVisibleTo(FormComRes4));
}

TEST_F(ChartPagesTest, DispersionPicturesByPixels)
{
    fillKnownUrban();
    showing<DispersionChartPage>(FormComRes5, [&](DispersionChartPage& p) {
        // No picture until "Todos": the cream panel shows through.
        EXPECT_FALSE(p.hasPictures());
        EXPECT_EQ(p.Image2->image().pixelColor(20, 20), Cream);
        click(&p, QStringLiteral("BtnTodos"));
        const QImage& vh = p.Image2->image();
        const QImage& vu = p.Image2A->image();
        // Mh = 211,4: its line at round(350 - 211,4) = 139; Mo = 192,4: at 158.
        const struct {
            const char* what;
            const QImage& image;
            int x, y;
            QColor color;
        } pixels[] = {
            {"frame", vh, 20, 20, Blue},
            {"frame corner left out", vh, 350, 350, White},
            {"inside", vh, 200, 100, White},
            {"Mh line start", vh, 20, 139, Red},
            {"Mh line", vh, 349, 139, Red},
            {"Mh line end", vh, 350, 139, Blue},
            {"under the Mh line", vh, 200, 140, White},
            {"Mo line", vu, 200, 158, Red},
            {"Mo frame", vu, 350, 20, Blue},
        };
        for (const auto& px : pixels) {
            SCOPED_TRACE(px.what);
            EXPECT_EQ(px.image.pixelColor(px.x, px.y), px.color);
        }
        // The mean labels sit at x = 7, on the same rows as their lines: 350 − 211,4 = 138,6
        // rounds to 139, and 350 − 192,4 = 157,6 rounds to 158.
        EXPECT_EQ(p.Mh->pos(), QPoint(7, 139));
        EXPECT_EQ(p.MoA->pos(), QPoint(7, 158));
        EXPECT_TRUE(p.Mh->isVisibleTo(&p));
        EXPECT_EQ(p.Ed5->text(), QStringLiteral("211,40"));
        EXPECT_EQ(p.Ed5A->text(), QStringLiteral("192,40"));
        // Column 20 + 13 k; height round(350 - value), halves to even.
        const struct {
            int k;
            QPoint vh, vu;
        } markers[] = {{1, {33, 150}, {33, 250}},  // 149,5 and 249,5
                       {2, {46, 148}, {46, 248}},  // 148,5 and 248,5
                       {3, {59, 195}, {59, 40}},   // the greatest VU reaches 40
                       {5, {85, 50}, {85, 100}}};
        for (const auto& m : markers) {
            SCOPED_TRACE(m.k);
            EXPECT_EQ(p.marker(m.k)->pos(), m.vh);
            EXPECT_EQ(p.observedMarker(m.k)->pos(), m.vu);
            EXPECT_EQ(p.marker(m.k)->text(), QStringLiteral("X%1").arg(m.k));
        }
    });
    // Closing drops the pictures, so the cream panel shows again and the Mh label is hidden.
    EXPECT_FALSE(FormComRes5->hasPictures());
    EXPECT_EQ(FormComRes5->Image2->image().pixelColor(20, 139), Cream);
    EXPECT_FALSE(FormComRes5->Mh->isVisibleTo(FormComRes5));
}

// ----- the sample buttons' read-outs ----------------------------------------------------

TEST_F(ChartPagesTest, PriceEstimateSampleButtonShowsOneSampleThenTodosAllAgain)
{
    fillKnownUrban();
    showing<PriceEstimateChartPage>(FormComRes4, [&](PriceEstimateChartPage& p) {
        click(&p, QStringLiteral("Btn2"));
        EXPECT_EQ(p.Ed1->text(), QStringLiteral("101,50"));
        EXPECT_EQ(p.Ed2->text(), QStringLiteral("201,50"));
        // 201,5 / 101,5 ≈ 1,985, shown with two decimals.
        EXPECT_EQ(p.Ed3->text(), QStringLiteral("1,99")); // 201,5 / 101,5
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(p.marker(k)->isVisibleTo(&p), k == 2) << k;
        click(&p, QStringLiteral("BtnTodos"));
        for (int k = 1; k <= 5; ++k)
            EXPECT_TRUE(p.marker(k)->isVisibleTo(&p)) << k;
        EXPECT_TRUE(p.Ed1->text().isEmpty());
        EXPECT_TRUE(p.Ed3->text().isEmpty());
    });
    // After closing, the read-out is empty and only the first three sample buttons stay enabled,
    // so button 4 is off.
    EXPECT_TRUE(FormComRes4->Ed1->text().isEmpty());
    EXPECT_FALSE(FormComRes4->sampleButton(4)->isEnabled());
}

TEST_F(ChartPagesTest, DispersionSampleButtonsAndTheirMasks)
{
    fillKnownUrban();
    showing<DispersionChartPage>(FormComRes5, [&](DispersionChartPage& p) {
        click(&p, QStringLiteral("Btn2"));
        EXPECT_EQ(p.Ed1->text(), QStringLiteral("Amostra 2"));
        EXPECT_EQ(p.Ed2->text(), QStringLiteral("201,50"));
        EXPECT_EQ(p.Ed2A->text(), QStringLiteral("101,50"));
        EXPECT_EQ(p.Ed3->text(), QStringLiteral("9,900"));  // |201,5 - 211,4|
        // 9,9 / 211,4 ≈ 4,683 %, which shows as 4,68; likewise 90,9 / 192,4 ≈ 47,245 %, which
        // shows as 47,25.
        EXPECT_EQ(p.Ed4->text(), QStringLiteral("4,68"));   // of Mh
        EXPECT_EQ(p.Ed3A->text(), QStringLiteral("90,900")); // |101,5 - 192,4|
        EXPECT_EQ(p.Ed4A->text(), QStringLiteral("47,25")); // of Mo
        EXPECT_EQ(p.Ed5->text(), QStringLiteral("211,40"));
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(p.marker(k)->isVisibleTo(&p), k == 2) << k;
            EXPECT_EQ(p.observedMarker(k)->isVisibleTo(&p), k == 2) << k;
        }
        // Button 3 has always shown its homogenised value with three decimals.
        click(&p, QStringLiteral("Btn3"));
        EXPECT_EQ(p.Ed2->text(), QStringLiteral("155,000"));
        EXPECT_EQ(p.Ed2A->text(), QStringLiteral("310,00"));
        click(&p, QStringLiteral("BtnTodos"));
        EXPECT_TRUE(p.Ed1->text().isEmpty());
        EXPECT_TRUE(p.Ed3->text().isEmpty());
        EXPECT_EQ(p.Ed5A->text(), QStringLiteral("192,40"));
    });
}

TEST_F(ChartPagesTest, DispersionPercentOfTheMeanOrOfTheSampleItself)
{
    // Mo = Mh = 100; sample 1: VU 125 and VH 80; sample 3 on both means.
    const std::vector<double> vu{125, 75, 100}, vh{80, 120, 100};
    fillOpinion(UrbanOpinion, UrbanOpinionFigures, vu, vh);
    fillOpinion(RuralOpinion, RuralOpinionFigures, vu, vh);
    const struct {
        DispersionChartPage* page;
        const char* ed4;
        const char* ed4a;
    } cases[] = {{FormComRes5pt, "20,00", "25,00"}, {FormComRes5Rpt, "25,00", "20,00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page->objectName().toStdString());
        showing<DispersionChartPage>(c.page, [&](DispersionChartPage& p) {
            click(&p, QStringLiteral("Btn1"));
            EXPECT_EQ(p.Ed3->text(), QStringLiteral("20,000"));
            EXPECT_EQ(p.Ed4->text(), QString::fromLatin1(c.ed4));
            EXPECT_EQ(p.Ed3A->text(), QStringLiteral("25,000"));
            EXPECT_EQ(p.Ed4A->text(), QString::fromLatin1(c.ed4a));
            click(&p, QStringLiteral("Btn3"));
            EXPECT_EQ(p.Ed3->text(), QStringLiteral("0,000"));
            EXPECT_EQ(p.Ed4->text(), QStringLiteral("0,00"));
            EXPECT_EQ(p.Ed4A->text(), QStringLiteral("0,00"));
        });
    }
}

// ----- enabling by N, and the reset on closing ------------------------------------------

TEST_F(ChartPagesTest, SampleButtonsEnabledByTheSampleCount)
{
    const int fullCounts[] = {5, 15, 16, 17, 24};
    const int opinionCounts[] = {3, 4, 5, 15, 16, 17, 24};
    // The last button each page enables for N (pages 4 and 5 of each workflow).
    const auto lastOf = [](const Workflow& w, bool price, int n) {
        if (w.fullReport)
            return price ? n : std::max(5, n);
        const bool rural = w.price == FormComRes4Rpt;
        if (price && !rural)
            return std::min(n, 15);
        return n <= 16 ? std::min(n, 15) : 3;
    };
    for (const Workflow& w : workflows()) {
        const std::vector<int> counts = w.fullReport ? std::vector<int>(std::begin(fullCounts), std::end(fullCounts))
                                                     : std::vector<int>(std::begin(opinionCounts), std::end(opinionCounts));
        for (int n : counts) {
            // Every other workflow holds ten samples: each page reads only its own.
            for (const Workflow& other : workflows())
                fillSamples(other, 10);
            fillSamples(w, n);
            for (bool price : {true, false}) {
                platform::Form* page = price ? static_cast<platform::Form*>(w.price) : w.dispersion;
                SCOPED_TRACE(testing::Message() << page->objectName().toStdString() << " N = " << n);
                const int buttons = price ? w.price->sampleButtonCount() : w.dispersion->sampleButtonCount();
                const auto button = [&](int k) { return price ? w.price->sampleButton(k) : w.dispersion->sampleButton(k); };
                EXPECT_EQ(buttons, w.fullReport ? 24 : 15);
                const int last = lastOf(w, price, n);
                host.onModal<platform::Form>([&](platform::Form&) {
                    for (int k = 1; k <= buttons; ++k)
                        EXPECT_EQ(button(k)->isEnabled(), k <= last) << "Btn" << k;
                    // "Todos" shows the markers of all N samples, up to 24, and no other.
                    click(page, QStringLiteral("BtnTodos"));
                    for (int k = 1; k <= 24; ++k) {
                        // The markers L1 to L24 are checked even on the opinion pages, which have
                        // only 15 buttons.
                        auto* m = page->findChild<QLabel*>(QStringLiteral("L%1").arg(k));
                        EXPECT_EQ(m->isVisibleTo(page), k <= n) << "L" << k;
                    }
                });
                page->showModal();
                // Closing disables the buttons beyond the third (page 4) or all (page 5).
                for (int k = 1; k <= buttons; ++k)
                    EXPECT_EQ(button(k)->isEnabled(), price && k <= 3) << "after closing, Btn" << k;
            }
        }
    }
}

TEST_F(ChartPagesTest, RuralOpinionDispersionPageHasItsOwnTabOrder)
{
    fillOpinion(RuralOpinion, RuralOpinionFigures, {100, 120, 140}, {110, 130, 150});
    showing<DispersionChartPage>(FormComRes5Rpt, [&](DispersionChartPage& p) {
        p.Ed2->setFocus(Qt::TabFocusReason);
        QStringList order{focusName(&p)};
        // Thirteen presses after the starting field give fourteen names.
        for (int i = 0; i < 13; ++i) {
            press(&p, Qt::Key_Tab);
            order << focusName(&p);
        }
        // Btn9 and Btn10 come between Btn2 and Btn3, but are off for three samples.
        EXPECT_EQ(order, QStringList({"Ed2", "Ed1", "BtnTodos", "Ed4", "Ed3", "Ed3A", "Ed4A", "BtnVoltar", "Ed2A",
                                      "Ed5A", "Ed5", "Btn1", "Btn2", "Btn3"}));
    });
}

// ----- divisions by zero ----------------------------------------------------------------

TEST_F(ChartPagesTest, ZeroScaleStopsWithAMessageAndNoMarker)
{
    fillKnownUrban();
    UrbanFullReportFigures.ChartScaleMax = 0;
    showing<PriceEstimateChartPage>(FormComRes4, [&](PriceEstimateChartPage& p) {
        click(&p, QStringLiteral("Btn1"));
        click(&p, QStringLiteral("BtnTodos"));
        EXPECT_TRUE(p.Ed1->text().isEmpty());
        for (int k = 1; k <= 5; ++k)
            EXPECT_FALSE(p.marker(k)->isVisibleTo(&p)) << k;
    });
    const QString message = QStringLiteral(
        "Não é possível traçar o gráfico:\ro maior valor unitário ou homogeneizado das amostras é igual a zero.");
    EXPECT_EQ(host.errors, QStringList({message, message}));

    fillKnownUrban();
    UrbanFullReportFigures.UnitValueMax = 0;
    showing<DispersionChartPage>(FormComRes5, [&](DispersionChartPage& p) {
        click(&p, QStringLiteral("BtnTodos"));
        // What "Todos" wrote before the division stays.
        EXPECT_EQ(p.Ed5->text(), QStringLiteral("211,40"));
        EXPECT_FALSE(p.observedMarker(1)->isVisibleTo(&p));
    });
    EXPECT_EQ(host.errors.last(),
              QStringLiteral("Não é possível traçar o gráfico:\ro maior valor unitário observado das amostras é igual a zero."));
}

TEST_F(ChartPagesTest, ZeroDivisorsOfTheSampleButtonsLeaveTheReadoutsAsTheyWere)
{
    // Sample 2 has no observed price.
    std::vector<double> vu = KnownVu;
    vu[1] = 0;
    fillFullReport(UrbanFullReport, UrbanFullReportFigures, UrbanFullReportFrequencies, vu, KnownVh);
    showing<PriceEstimateChartPage>(FormComRes4, [&](PriceEstimateChartPage& p) {
        click(&p, QStringLiteral("Btn2"));
        // The sample's values are written in the general number format before the division stops,
        // so the ratio box stays empty.
        EXPECT_EQ(p.Ed1->text(), QStringLiteral("0"));
        EXPECT_EQ(p.Ed2->text(), QStringLiteral("201,5"));
        EXPECT_TRUE(p.Ed3->text().isEmpty());
    });
    EXPECT_EQ(host.errors,
              QStringList({QStringLiteral(
                  "Não é possível calcular a variação (Ve / Po):\ro preço observado da amostra 2 é igual a zero.")}));

    // Means of zero on the full report's page; a sample's own zero on the rural opinion's.
    const std::vector<double> zeros{0, 0, 0, 0, 0};
    fillFullReport(UrbanFullReport, UrbanFullReportFigures, UrbanFullReportFrequencies, KnownVu, zeros);
    // Set to the known set's greatest value, 310, so that only the zero mean stops the read-outs.
    UrbanFullReportFigures.ChartScaleMax = 310;
    fillOpinion(RuralOpinion, RuralOpinionFigures, {100, 120, 140}, {0, 130, 150});
    const struct {
        DispersionChartPage* page;
        const char* button;
        const char* ed2;
        const char* ed2a;
        const char* message;
    } cases[] = {
        {FormComRes5, "Btn1", "0", "100,5",
         "Não é possível calcular a dispersão em %:\ro valor médio homogeneizado (Mh) é igual a zero."},
        {FormComRes5, "Btn2", "", "", "Não é possível calcular a dispersão em %:\ro valor médio homogeneizado (Mh) é igual a zero."},
        {FormComRes5Rpt, "Btn1", "0", "100",
         "Não é possível calcular a dispersão em %:\ro valor homogeneizado da amostra 1 é igual a zero."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page->objectName().toStdString() << " " << c.button);
        host.errors.clear();
        showing<DispersionChartPage>(c.page, [&](DispersionChartPage& p) {
            click(&p, QString::fromLatin1(c.button));
            // mid(3) takes the digits after "Btn".
            EXPECT_EQ(p.Ed1->text(), QStringLiteral("Amostra ") + QString::fromLatin1(c.button).mid(3));
            // Button 1 has first written the two values in the general format.
            EXPECT_EQ(p.Ed2->text(), QString::fromLatin1(c.ed2));
            EXPECT_EQ(p.Ed2A->text(), QString::fromLatin1(c.ed2a));
            EXPECT_FALSE(p.Ed5->text().isEmpty());
            for (QLineEdit* e : {p.Ed3, p.Ed4, p.Ed3A, p.Ed4A})
                EXPECT_TRUE(e->text().isEmpty());
            // No box on the page may show a number broken by a division by zero.
            for (QLineEdit* e : p.findChildren<QLineEdit*>())
                EXPECT_FALSE(looksBroken(e->text())) << e->objectName().toStdString();
        });
        // The errors were cleared before each case, so exactly one message is expected per button.
        EXPECT_EQ(host.errors, QStringList({QString::fromUtf8(c.message)}));
    }
}

// ----- openers and printing -------------------------------------------------------------

TEST_F(ChartPagesTest, PageThreeOpensBothChartPagesOfItsReport)
{
    fillKnownUrban();
    // The page-three openers are given the known urban set and nine plain rural samples.
    fillSamples(workflows()[1], 9);
    const struct {
        ResultPage3* page3;
        const char* price;
        const char* dispersion;
    } cases[] = {{FormComRes3, "FormComRes4", "FormComRes5"}, {FormComRes3R, "FormComRes4R", "FormComRes5R"}};
    for (const auto& c : cases) {
        // Lets both chart pages show without a script; the list of shown modals then records the
        // order in which they open.
        host.allowUnscriptedModals();
        host.modalForms.clear();
        c.page3->BtnGraficoClick();
        c.page3->BtnGrafico2Click();
        EXPECT_EQ(host.modalForms, QStringList({QString::fromLatin1(c.price), QString::fromLatin1(c.dispersion)}));
    }
    EXPECT_TRUE(host.errors.isEmpty());
}

// Counts exact colour matches only, so blended pixels are not counted.
int countPixels(const QImage& image, const QColor& color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color;
    return count;
}

TEST_F(ChartPagesTest, PrintedPagesShowTheFiguresOfWhenTheReportWasBuilt)
{
    fillKnownUrban();
    printing::Report report;
    // printedPage captures the figures when the report is built. The third, empty page keeps the
    // dispersion page from being the report's last page.
    report.pages << FormComRes4->printedPage() << FormComRes5->printedPage()
                 << [](QPainter&, const QRectF&, const printing::PageContext&) {}; // the signature's page
    // A later calculation does not change a report already built.
    UrbanFullReportFigures.ClassCount = 6;
    UrbanFullReportFrequencies.Counts = {1, 1, 1, 1, 1, 1};

    const QImage price = printing::renderPage(report, 0);
    EXPECT_GT(countPixels(price, Green), 1000);  // the first class's bar
    EXPECT_GT(countPixels(price, Aqua), 1000);   // the fourth's
    EXPECT_EQ(countPixels(price, Fuchsia), 0);   // no sixth class
    EXPECT_GT(countPixels(price, Blue), 600);    // the plot's frame

    const QImage dispersion = printing::renderPage(report, 1);
    EXPECT_GT(countPixels(dispersion, Red), 500); // the two mean lines and their labels
    EXPECT_GT(countPixels(dispersion, Blue), 1200);

    // As the report's last page, the pictures shrink to leave room for the signature, their
    // frames blended into the paper but all there.
    report.pages.removeLast();
    const QImage last = printing::renderPage(report, 1);
    int bluish = 0;
    for (int y = 0; y < last.height(); ++y)
        for (int x = 0; x < last.width(); ++x) {
            const QColor c = last.pixelColor(x, y);
            bluish += c.blue() > c.red() + 60 && c.blue() > c.green() + 60;
        }
    EXPECT_GT(bluish, 1000);
}

} // namespace
