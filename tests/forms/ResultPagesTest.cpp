// The full report's result pages 1 to 3, urban and rural, on data sets filled as the input
// form's "Próxima" fills them.
#include "calc/Numbers.h"
#include "comparison/UComRes1.h"
#include "comparison/UComRes1R.h"
#include "comparison/UComRes2.h"
#include "comparison/UComRes2R.h"
#include "comparison/UComRes3.h"
#include "comparison/UComRes3R.h"
#include "platform/Controls.h"
#include "tests/support/FormTest.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>

#include <cmath>
#include <functional>

using namespace testing_support;

namespace {

// Binds one report side: references to its global data set, figures and frequencies, and pointers
// to its three start-up pages. Copying a Report copies only these bindings, so fill() and the
// pages of every copy act on the same global objects.
struct Report {
    ComparisonDataSet& data;
    ResultPage1* page1;
    ResultPage2* page2;
    ResultPage3* page3;
    Statistics::SampleGroupFigures& figures;
    Statistics::ClassFrequencies& frequencies;
    const char* name;
};

// The urban side uses the start-up pages without the R suffix; rural() binds the R ones.
Report urban()
{
    return {UrbanFullReport, FormComRes1, FormComRes2, FormComRes3, UrbanFullReportFigures, UrbanFullReportFrequencies,
            "urbano"};
}

Report rural()
{
    return {RuralFullReport, FormComRes1R, FormComRes2R, FormComRes3R, RuralFullReportFigures,
            RuralFullReportFrequencies, "rural"};
}

// What the input form's "Próxima" leaves: the data set and page 1's sum, mean and deviation.
void fill(ComparisonDataSet& d, const std::vector<double>& vh, std::vector<double> vu = {}, int grade = 1)
{
    // vu defaults to vh. The deviation divides by n - 1, so at least two values are needed.
    // Example with {30, 10, 50, 20, 40}: sum 150, mean 30, squared distances 0 + 400 + 400 + 100 +
    // 100 = 1000, deviation sqrt(1000 / 4) = 15,811388.
    const int n = static_cast<int>(vh.size());
    if (vu.empty())
        vu = vh;
    d.SampleCount = n;
    d.FactorCount = 1;
    d.FundamentationGrade = grade;
    d.HomogenisedValues = vh;
    d.UnitValues = vu;
    d.HomogenisedSum = 0;
    for (double v : vh)
        d.HomogenisedSum += v;
    d.HomogenisedMean = d.HomogenisedSum / n;
    double q = 0;
    for (double v : vh)
        q += (v - d.HomogenisedMean) * (v - d.HomogenisedMean);
    d.HomogenisedStdDev = std::sqrt(q / (n - 1));
}

void fill(const Report& r, const std::vector<double>& vh, std::vector<double> vu = {}, int grade = 1)
{
    // Writes the three page-1 edits that "Próxima" fills. Sum and mean get two decimals and
    // thousands dots, and the deviation gets six decimals, so page 1 starts as it would after the
    // input form.
    fill(r.data, vh, vu, grade);
    const QString money = QStringLiteral("#,##0.00;(#,##0.00);#,##0.00");
    r.page1->Ed5->setText(Calc::FormatFloat(money, r.data.HomogenisedSum));
    r.page1->Ed9->setText(Calc::FormatFloat(money, r.data.HomogenisedMean));
    r.page1->Ed12->setText(Calc::FormatFloat(
        QStringLiteral("#,######0.000000;(#,######0.000000);#,######000.000.000000"), r.data.HomogenisedStdDev));
}

// 24 values around 1.500 with a coefficient of variation near 6 %.
std::vector<double> twentyFour()
{
    // 7 and 24 share no factor, so (i * 7) % 24 takes each of 0 to 23 once. The values spread from
    // 1350 (i = 0) to 1350 + 299 + 4,25 = 1653,25 (i = 17), a range of 303,25.
    std::vector<double> v;
    for (int i = 0; i < 24; ++i)
        v.push_back(1350 + 13.0 * ((i * 7) % 24) + 0.25 * i);
    return v;
}

// Five values of mean 1000 and standard deviation 100.
std::vector<double> meanThousandDeviationHundred()
{
    // The two outer values lie a = 100·√2 from 1000, so the squared distances sum to 2 · 20000 =
    // 40000. Divided by n - 1 = 4 that is 10000, a deviation of 100.
    const double a = 100 * std::sqrt(2.0);
    return {1000 - a, 1000, 1000, 1000, 1000 + a};
}

// Only line edits have their text read. Any other widget reads as empty, which the field-clearing
// test counts as emptied.
QString text(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    return QString();
}

bool looksBroken(const QString& s)
{
    // Matches "nan" or "inf" in any case anywhere in the text.
    return s.contains(QLatin1String("nan"), Qt::CaseInsensitive) || s.contains(QLatin1String("inf"), Qt::CaseInsensitive);
}

class ResultPagesTest : public WithStartupForms {
protected:

    // Shows page 1 as the input form does, runs inPage1 while it is on screen.
    void onPage1(const Report& r, const std::function<void(ResultPage1&)>& inPage1)
    {
        // Registered before showModal, which blocks until the page closes. The handler also checks
        // that the page on screen is the report's own.
        host.onModal<ResultPage1>([&](ResultPage1& p) {
            EXPECT_EQ(&p, r.page1);
            inPage1(p);
        });
        r.page1->showModal();
    }
};

// ----- page 1 ---------------------------------------------------------------------------

TEST_F(ResultPagesTest, PageOneShowsTheDescriptiveStatistics)
{
    // Urban values: 5 samples give 4 degrees of freedom, smallest 10, largest 50, range 40 split
    // into 4 classes of 10,00. Mean and median are 30, 12 equals the mean distance
    // (0+20+20+10+10)/5, and the variance is 250. Rural: 24 samples give 6 classes of 303,25 / 6 =
    // 50,54.
    const struct {
        Report report;
        std::vector<double> vh;
        std::vector<double> vu;
        std::vector<std::pair<const char*, const char*>> shown;
        const char* unit;
    } cases[] = {
        {urban(), {30, 10, 50, 20, 40}, {25, 12, 45, 20, 41},
         {{"Ed1", "5"}, {"Ed2", "4"}, {"Ed6", "10,00"}, {"Ed7", "50,00"}, {"Ed5", "150,00"}, {"Ed8", "40,00"},
          {"Ed3", "4"}, {"Ed4", "10,00"}, {"Ed9", "30,00"}, {"Ed10", "30,00"}, {"Ed11", "12,000000"},
          {"Ed12", "15,811388"}, {"Ed13", "250,000000"}},
         "(R$/m2):"},
        {rural(), twentyFour(), {},
         {{"Ed1", "24"}, {"Ed2", "23"}, {"Ed6", "1.350,00"}, {"Ed7", "1.653,25"}, {"Ed8", "303,25"}, {"Ed3", "6"},
          {"Ed4", "50,54"}, {"Ed9", "1.502,38"}, {"Ed10", "1.501,63"}},
         "(R$/ha):"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report.name);
        fill(c.report, c.vh, c.vu);
        onPage1(c.report, [&](ResultPage1& p) {
            for (const auto& [name, expected] : c.shown) {
                SCOPED_TRACE(name);
                EXPECT_EQ(textOf(&p, QString::fromLatin1(name)), QString::fromUtf8(expected));
            }
            EXPECT_EQ(focusName(&p), QStringLiteral("BtnAvancar"));
            EXPECT_TRUE(textOf(&p, QStringLiteral("Label4")).startsWith(QStringLiteral("Menor valor homogeneizado.")));
            EXPECT_TRUE(textOf(&p, QStringLiteral("Label4")).endsWith(QString::fromLatin1(c.unit)));
            EXPECT_TRUE(textOf(&p, QStringLiteral("Label14")).endsWith(QStringLiteral(" ^ 2:")));
        });
        // The figures are read after page 1 has closed, since showing it is what fills them.
        EXPECT_EQ(c.report.figures.DegreesOfFreedom, static_cast<int>(c.vh.size()) - 1);
        EXPECT_EQ(c.report.figures.SortedHomogenisedValues.size(), c.vh.size());
    }
    // Each report keeps its own figures.
    EXPECT_EQ(UrbanFullReportFigures.ClassCount, 4);
    EXPECT_EQ(RuralFullReportFigures.ClassCount, 6);
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
}

TEST_F(ResultPagesTest, PageOneWorksOutItsFiguresAgainWhenPageTwoCloses)
{
    const Report r = urban();
    fill(r, {100, 110, 120, 130, 140, 150});
    host.onModal<ResultPage1>([&](ResultPage1& p) {
        // Both edits are wiped while page 1 is open. Only a recomputation after page 2 closes can
        // put them back.
        p.Ed6->clear();
        p.Ed10->clear();
        host.onModal<ResultPage2>([&](ResultPage2& p2) { EXPECT_EQ(&p2, r.page2); });
        click(&p, QStringLiteral("BtnAvancar"));
        EXPECT_EQ(p.Ed6->text(), QStringLiteral("100,00"));
        EXPECT_EQ(p.Ed10->text(), QStringLiteral("125,00")); // six values: the mean of the middle two
    });
    r.page1->showModal();
    // modalForms lists each page shown modally, in the order they were shown.
    EXPECT_EQ(host.modalForms, (QStringList{QStringLiteral("FormComRes1"), QStringLiteral("FormComRes2")}));
}

// ----- page 2 ---------------------------------------------------------------------------

TEST_F(ResultPagesTest, PageTwoTableScreeningAndDispersion)
{
    const struct {
        Report report;
        std::vector<double> vh;
        int classes;
        const char* critical;
        const char* cv;
        const char* dispersion;
        QColor dispersionColor;
    } cases[] = {
        {urban(), {30, 10, 50, 20, 40}, 4, "1,65", "52,70", "* ATENÇÃO !!! - DISTRIBUIÇÃO DE ALTA DISPERSÃO (CV > 25,00%).*",
         platform::Colors::red},
        {rural(), twentyFour(), 6, "2,31", "6,14", "* DISTRIBUIÇÃO DE BAIXA DISPERSÃO (CV <= 10,00%).*",
         platform::Colors::green},
        {urban(), {80, 90, 100, 110, 120}, 4, "1,65", "15,81",
         "* DISTRIBUIÇÃO DE MÉDIA DISPERSÃO (10,00% < CV <= 25,00%).*", platform::Colors::olive},
    };
    // CV is the deviation over the mean: 15,81 / 30 = 52,70 % for the first set and 15,81 / 100 =
    // 15,81 % for 80 to 120. The three cases fall above 25, at most 10, and in between, each with
    // its own text and colour.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report.name);
        fill(c.report, c.vh);
        onPage1(c.report, [&](ResultPage1& p1) {
            host.onModal<ResultPage2>([&](ResultPage2& p) {
                int total = 0;
                // The table has six rows. Rows past the class count are hidden, and the counts of
                // the shown rows must add up to the sample size.
                for (int row = 1; row <= 6; ++row) {
                    SCOPED_TRACE(row);
                    for (QLineEdit* e : p.tableRow(row))
                        EXPECT_EQ(e->isVisibleTo(&p), row <= c.classes);
                    if (row <= c.classes) {
                        EXPECT_EQ(p.tableRow(row)[0]->text(), QString::number(row));
                        total += p.tableRow(row)[3]->text().toInt();
                        // frequencies.Counts is zero-based, so row r is entry r - 1.
                        EXPECT_EQ(c.report.frequencies.Counts[row - 1], p.tableRow(row)[3]->text().toInt());
                    }
                }
                EXPECT_EQ(total, static_cast<int>(c.vh.size()));
                EXPECT_EQ(p.tableRow(1)[1]->text(), p1.Ed6->text()); // from the smallest value
                EXPECT_EQ(p.tableRow(c.classes)[2]->text(), p1.Ed7->text()); // to the largest
                EXPECT_EQ(p.Ed21->text(), QString::fromLatin1(c.critical));
                EXPECT_EQ(p.Ed24->text(), QStringLiteral("* TODAS AS AMOSTRAS SÃO VÁLIDAS (D/S Menor <= D/S Crítico e "
                                                         "D/S Maior <= D/S Crítico) *"));
                EXPECT_EQ(p.Ed24->palette().color(QPalette::Text), platform::Colors::green);
                EXPECT_EQ(p.Ed25->text(), QString::fromLatin1(c.cv));
                EXPECT_EQ(p.Ed26->text(), QString::fromUtf8(c.dispersion));
                EXPECT_EQ(p.Ed26->palette().color(QPalette::Text), c.dispersionColor);
                EXPECT_EQ(focusName(&p), QStringLiteral("BtnAvancar"));
            });
            click(&p1, QStringLiteral("BtnAvancar"));
        });
    }
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
}

TEST_F(ResultPagesTest, FailingExtremeIsReportedOnceAndKeepsPageThreeShut)
{
    // The ratios are the extreme's distance from the mean over the deviation. First set: mean 795
    // / 7 = 113,57 and deviation about 29,34, so (113,57 - 100) / 29,34 = 0,4625 and (180 -
    // 113,57) / 29,34 = 2,2639.
    const struct {
        std::vector<double> vh;
        const char* verdict;
        const char* ratioMin;
        const char* ratioMax;
    } cases[] = {
        // the largest value far above the others
        {{100, 101, 102, 103, 104, 105, 180}, "*ATENÇÃO !!! - A AMOSTRA DE MAIOR VALOR DEVERÁ SER ALTERADA (D/S Maior > "
                                              "D/S Crítico) *",
         "0,4625", "2,2639"},
        // the smallest far below
        {{20, 101, 102, 103, 104, 105, 106}, "*ATENÇÃO !!! - A AMOSTRA DE MENOR VALOR DEVERÁ SER ALTERADA (D/S Menor > "
                                             "D/S Crítico) *",
         "2,2645", "0,4565"},
    };
    const Report r = urban();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verdict);
        fill(r, c.vh);
        host.errors.clear();
        onPage1(r, [&](ResultPage1& p1) {
            host.onModal<ResultPage2>([&](ResultPage2& p) {
                // Lets queued events run, so the message raised on activation exists before it is
                // counted.
                drainEvents();
                // Shown once on activation, not again when the message box closes.
                ASSERT_EQ(host.errors.size(), 1);
                EXPECT_EQ(host.errors[0], QString::fromUtf8(c.verdict));
                EXPECT_EQ(p.Ed24->text(), QString::fromUtf8(c.verdict));
                EXPECT_EQ(p.Ed24->palette().color(QPalette::Text), platform::Colors::red);
                EXPECT_EQ(p.Ed22->text(), QString::fromLatin1(c.ratioMin));
                EXPECT_EQ(p.Ed23->text(), QString::fromLatin1(c.ratioMax));
                EXPECT_EQ(focusName(&p), QStringLiteral("BtnVoltar"));
                // "Próxima" screens again, says so again, and does not open page 3.
                click(&p, QStringLiteral("BtnAvancar"));
                EXPECT_EQ(host.errors.size(), 2);
                // "Voltar" empties all thirty edits.
                click(&p, QStringLiteral("BtnVoltar"));
                for (QLineEdit* e : p.allEdits())
                    EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
            });
            click(&p1, QStringLiteral("BtnAvancar"));
        });
        // A failing screening keeps page 3 closed in both cases. modalForms is cleared so the next
        // case starts from none.
        EXPECT_FALSE(host.modalForms.contains(QStringLiteral("FormComRes3")));
        host.modalForms.clear();
    }
}

TEST_F(ResultPagesTest, NegligibleDeviationStopsPageTwoWithoutDividingByIt)
{
    const Report r = rural();
    fill(r, {1234.56, 1234.56, 1234.56, 1234.56, 1234.56});
    // Replaces the exact zero that fill computes with a tiny positive deviation, so page 2 must
    // treat a near-zero value as zero rather than divide by it.
    r.data.HomogenisedStdDev = 2e-13; // what equal values can leave behind
    onPage1(r, [&](ResultPage1& p1) {
        host.onModal<ResultPage2>([&](ResultPage2& p) {
            ASSERT_EQ(host.errors.size(), 1);
            EXPECT_EQ(host.errors[0], QStringLiteral("Homogeneização inválida: \rDesvio Padrão = 0"));
            // The six screening and dispersion edits stay empty, so no ratio built on the
            // deviation is written.
            for (QLineEdit* e : {p.Ed21, p.Ed22, p.Ed23, p.Ed24, p.Ed25, p.Ed26})
                EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
            for (QLineEdit* e : p.allEdits())
                EXPECT_FALSE(looksBroken(e->text())) << e->objectName().toStdString();
            EXPECT_EQ(focusName(&p), QStringLiteral("BtnVoltar"));
        });
        click(&p1, QStringLiteral("BtnAvancar"));
        // Page 1's edits are also checked after page 2 returns, since page 1 works its figures out
        // again then.
        for (QLineEdit* e : p1.findChildren<QLineEdit*>())
            EXPECT_FALSE(looksBroken(e->text())) << e->objectName().toStdString();
    });
}

// ----- page 3 through the report ---------------------------------------------------------

TEST_F(ResultPagesTest, WalkToPageThreeShowsIntervalGradeTotalAndWords)
{
    // Both sides run the same three-page walk, on mean 1000 and deviation 100 at level 80.
    for (const Report& r : {urban(), rural()}) {
        SCOPED_TRACE(r.name);
        fill(r, meanThousandDeviationHundred());
        // The level is set and BtnCalcular is disabled before the walk, so an enabled button on
        // page 3 can only come from page 2.
        r.page3->CBox5b->setText(QStringLiteral("80"));
        r.page3->BtnCalcular->setEnabled(false);
        onPage1(r, [&](ResultPage1& p1) {
            host.onModal<ResultPage2>([&](ResultPage2& p2) {
                host.onModal<ResultPage3>([&](ResultPage3& p) {
                    EXPECT_EQ(&p, r.page3);
                    EXPECT_TRUE(p.BtnCalcular->isEnabled()); // enabled by page 2
                    // With t 1,533 and 4 degrees of freedom, the half width is 1,533 · 100 / √5 =
                    // 68,56. That gives the interval 931,44 to 1.068,56 and an amplitude of 68,56
                    // / 1000 = 6,86 %. Ed10 and Ed12 are 1000 minus and plus 15 %.
                    const std::pair<QLineEdit*, const char*> shown[] = {
                        {p.Ed1, "1,533"},   {p.Ed2, "931,44"},  {p.Ed3, "1.000,00"}, {p.Ed4, "1.068,56"},
                        {p.Ed8, "6,86"},    {p.Ed9, "6,86"},    {p.Cbox4, "3"},      {p.Ed10, "850,00"},
                        {p.Ed11, "1.000,00"}, {p.Ed12, "1.150,00"},
                    };
                    for (const auto& [edit, expected] : shown)
                        EXPECT_EQ(edit->text(), QString::fromLatin1(expected)) << edit->objectName().toStdString();
                    EXPECT_EQ(focusName(&p), QStringLiteral("Ed5a"));
                    p.Ed5a->clear();
                    p.Ed6xa->clear();
                    type(&p, QStringLiteral("Ed5a"), QStringLiteral("250,5"));
                    type(&p, p.Ed6xa->objectName(), QStringLiteral("1000.001")); // the point becomes a comma
                    EXPECT_EQ(p.Ed6xa->text(), QStringLiteral("1000,001"));
                    // 250,5 times 1000,001 gives the total 250.500,25, and Memo1 spells it out in
                    // words.
                    click(&p, QStringLiteral("BtnCalcular"));
                    EXPECT_EQ(p.Ed7a->text(), QStringLiteral("250.500,25"));
                    EXPECT_EQ(p.Memo1->toPlainText(),
                              QStringLiteral("duzentos e cinquenta mil e quinhentos reais e vinte e cinco centavos"));
                });
                click(&p2, QStringLiteral("BtnAvancar"));
            });
            click(&p1, QStringLiteral("BtnAvancar"));
        });
        EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    }
}

// ----- page 3 on its own -----------------------------------------------------------------

// Page 3 with its openers counted.
class ProbePage3 : public ResultPage3 {
public:
    // The probe gets its own object name, FormProbe3 or FormProbe3R, and takes the side, data and
    // figures given by the test.
    ProbePage3(ReportSide side, const ComparisonDataSet& data, const Statistics::SampleGroupFigures& figures)
        : ResultPage3(side == ReportSide::Rural ? QStringLiteral("FormProbe3R") : QStringLiteral("FormProbe3"), side,
                      data, figures)
    {
    }
    int prints = 0;
    int priceCharts = 0;
    int dispersionCharts = 0;
    int calculators = 0;
    int supportMenus = 0;

protected:
    // Each opener only counts, so clicks and menu triggers can be checked without opening another
    // window.
    void openPrintDialog() override { ++prints; }
    void showPriceChart() override { ++priceCharts; }
    void showDispersionChart() override { ++dispersionCharts; }
    void openSupportCalculators() override { ++calculators; }
    void showSupportMenu() override { ++supportMenus; }
};

class PageThreeTest : public FormTest {
protected:
    // Every test starts with the page shown on five values of mean 1000 and deviation 100.
    void SetUp() override { show(meanThousandDeviationHundred()); }
    void TearDown() override
    {
        page.hide();
        FormTest::TearDown();
    }
    // Hides the page first so that showing it again reruns what it works out on show. The figures
    // are recomputed from the new data before that happens.
    void show(const std::vector<double>& vh, int grade = 1)
    {
        page.hide();
        fill(data, vh, {}, grade);
        figures = Statistics::ComputeSampleGroupFigures(data.HomogenisedValues, data.UnitValues, data.SampleCount);
        page.show();
    }

    ComparisonDataSet data;
    Statistics::SampleGroupFigures figures;
    // Declared after data and figures so that both are constructed before page, which binds them
    // in its constructor.
    ProbePage3 page{ReportSide::Urban, data, figures};
};

TEST_F(PageThreeTest, ChangingTheLevelLooksTAgainAndRecomputes)
{
    EXPECT_EQ(page.Ed1->text(), QStringLiteral("1,533"));
    const struct {
        const char* level;
        const char* t;
        const char* lower;
        const char* amplitude;
    } cases[] = {
        {"98", "3,747", "832,43", "16,76"},
        {"9", "", "", ""},   // in the middle of typing: no interval at all, never the old one
        {"95", "2,776", "875,85", "12,41"},
        {"", "", "", ""},
        {"90", "2,132", "904,65", "9,53"},
    };
    // Each level change redoes t and the interval at once, and a level not offered empties them.
    // At 95: half width 2,776 · 100 / √5 = 124,15, lower limit 875,85, amplitude 12,41.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        page.CBox5b->setText(QString::fromLatin1(c.level));
        EXPECT_EQ(page.Ed1->text(), QString::fromLatin1(c.t));
        EXPECT_EQ(page.Ed2->text(), QString::fromLatin1(c.lower));
        EXPECT_EQ(page.Ed8->text(), QString::fromLatin1(c.amplitude));
        EXPECT_EQ(page.Ed9->text(), QStringLiteral("6,86")); // the 80 % amplitude does not move
        EXPECT_EQ(page.Cbox4->text(), QStringLiteral("3"));
    }
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
}

TEST_F(PageThreeTest, InvalidLevelStopsTheIntervalAndThePrinting)
{
    // The page is hidden, the level set, and the page shown again, so the level check runs on show
    // and refuses 85.
    page.hide();
    page.CBox5b->setText(QStringLiteral("85"));
    page.show();
    ASSERT_EQ(host.errors, QStringList{QStringLiteral("Valor inválido\rSelecione um nível de confiança!!!")});
    EXPECT_EQ(focusName(&page), QStringLiteral("CBox5b"));
    EXPECT_TRUE(page.Ed1->text().isEmpty());
    EXPECT_TRUE(page.Ed2->text().isEmpty());

    page.Ed5a->setText(QStringLiteral("100"));
    page.Ed6xa->setText(QStringLiteral("1000"));
    // With an invalid level, BtnProxima adds a second message and opens no print dialog.
    click(&page, QStringLiteral("BtnProxima"));
    EXPECT_EQ(host.errors.size(), 2);
    EXPECT_EQ(page.prints, 0);
    EXPECT_TRUE(page.Ed7a->text().isEmpty()); // "Calcular" did not run

    // Back at 80, BtnProxima runs Calcular (100 × 1000 = 100.000,00) and opens the print dialog
    // once.
    page.CBox5b->setText(QStringLiteral("80"));
    click(&page, QStringLiteral("BtnProxima"));
    EXPECT_EQ(host.errors.size(), 2);
    EXPECT_EQ(page.prints, 1);
    EXPECT_EQ(page.Ed7a->text(), QStringLiteral("100.000,00"));
}

TEST_F(PageThreeTest, HalfWidthAboveTheMeanShowsTheFiguresThenStops)
{
    // Five values 10, 10, 10, 10, 400: mean 88, s 174,4; d = 1,533 s / sqrt 5 = 119,6 > 88.
    page.Ed5a->setEnabled(false);
    show({10, 10, 10, 10, 400});
    ASSERT_EQ(host.errors,
              QStringList{QStringLiteral("Intervalo de confiança inválido!!!\rVerifique o tratamento amostral")});
    EXPECT_EQ(focusName(&page), QStringLiteral("BtnVoltar"));
    // The lower limit 88 - 119,57 = -31,57 is written in parentheses.
    EXPECT_EQ(page.Ed2->text(), QStringLiteral("(31,57)"));
    EXPECT_EQ(page.Ed3->text(), QStringLiteral("88,00"));
    EXPECT_EQ(page.Cbox4->text(), QStringLiteral("0"));
    EXPECT_FALSE(page.Ed5a->isEnabled()); // the enabling step was not reached
}

TEST_F(PageThreeTest, FundamentationGradeZeroGivesPrecisionGradeZero)
{
    // With grade 0 the amplitude is still 6,86 %, yet Cbox4 reads 0 instead of the 3 that grade 1
    // gives.
    show(meanThousandDeviationHundred(), 0);
    EXPECT_EQ(page.Ed9->text(), QStringLiteral("6,86"));
    EXPECT_EQ(page.Cbox4->text(), QStringLiteral("0"));
}

TEST_F(PageThreeTest, CalcularStopsAndWarnings)
{
    // An empty area is refused before the value is looked at, so an empty area with "10" still
    // gives the area message. 1000000 × 1000000000 = 1E15 is refused, but the total still shows.
    const struct {
        const char* area;
        const char* value;
        const char* error; // nullptr: none
        const char* focus; // nullptr: where it was (BtnCalcular)
        const char* total;
        const char* words;
        const char* areaAfter;
    } cases[] = {
        {"", "", "Campo de preenchimento obrigatório !!!\rEntre com a área do imóvel avaliando", "Ed5a", "", "", ""},
        {"", "10", "Campo de preenchimento obrigatório !!!\rEntre com a área do imóvel avaliando", "Ed5a", "", "", ""},
        {"100", "", "Campo de preenchimento obrigatório !!!\rArbitre um valor", "Ed6xa", "", "", "100"},
        {"0", "5", "O Área equiv. avalianda é inválida:\rAw > 0", "Ed5a", "", "", "0"},
        {"1,2,3", "5", "'1,2,3' não é um valor numérico válido", nullptr, "", "", "1,2,3"},
        {"100", "0", "Valor total do imóvel inválido < = ZERO!!!!", nullptr, "0", "", "100"},
        {"1000000", "1000000000", "Valor total do imóvel inválido > 999999999999999,99!!!!", nullptr, "1E15", "",
         "1000000"},
        {"360", "1520,5", nullptr, nullptr, "547.380,00", "quinhentos e quarenta e sete mil, trezentos e oitenta reais",
         "360"},
        {"0012,50", "100", nullptr, nullptr, "1.250,00", "um mil, duzentos e cinquenta reais", "12,5"},
        {"1", "999999999999,99", nullptr, nullptr, "999.999.999.999,99",
         "novecentos e noventa e nove bilhões, novecentos e noventa e nove milhões, novecentos e noventa e nove mil, "
         "novecentos e noventa e nove reais e noventa e nove centavos",
         "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.area) + " x " + c.value);
        host.errors.clear();
        page.Ed5a->setText(QString::fromLatin1(c.area));
        page.Ed6xa->setText(QString::fromLatin1(c.value));
        page.BtnCalcular->setFocus(Qt::OtherFocusReason);
        click(&page, QStringLiteral("BtnCalcular"));
        if (c.error)
            EXPECT_EQ(host.errors, QStringList{QString::fromUtf8(c.error)});
        else
            EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
        EXPECT_EQ(focusName(&page), QString::fromLatin1(c.focus ? c.focus : "BtnCalcular"));
        EXPECT_EQ(page.Ed7a->text(), QString::fromLatin1(c.total));
        EXPECT_EQ(page.Memo1->toPlainText(), QString::fromUtf8(c.words));
        // Ed5a is rewritten from its parsed number, so "0012,50" becomes "12,5" and gives 12,5 ×
        // 100 = 1.250,00. 360 × 1520,5 gives 547.380,00.
        EXPECT_EQ(page.Ed5a->text(), QString::fromLatin1(c.areaAfter));
    }
    host.errors.clear();
}

TEST_F(PageThreeTest, WordsNeverOutliveTheirTotal)
{
    // calculate always ends with words in Memo1, so each change below is shown to be what empties
    // them.
    const auto calculate = [&] {
        page.Ed5a->setText(QStringLiteral("360"));
        page.Ed6xa->setText(QStringLiteral("1520,5"));
        click(&page, QStringLiteral("BtnCalcular"));
        ASSERT_FALSE(page.Memo1->toPlainText().isEmpty());
    };
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"area typed", [&] { type(&page, QStringLiteral("Ed5a"), QStringLiteral("1")); }},
        {"value typed", [&] { type(&page, QStringLiteral("Ed6xa"), QStringLiteral("1")); }},
        {"total emptied by the input form", [&] { page.Ed7a->clear(); }},
        {"input form cleared", [&] { page.ClearReportFields(); }},
        {"new counts", [&] { page.ClearComputedResults(); }},
        {"total too large", [&] {
             page.Ed6xa->setText(QStringLiteral("10000000000000"));
             click(&page, QStringLiteral("BtnCalcular"));
         }},
    };
    // Each change starts from the total 547.380,00 and its words. Afterwards the words are gone
    // and that total is no longer shown.
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        calculate();
        c.change();
        EXPECT_TRUE(page.Memo1->toPlainText().isEmpty());
        EXPECT_NE(page.Ed7a->text(), QStringLiteral("547.380,00"));
    }
    host.errors.clear();
}

TEST_F(PageThreeTest, InputFormClearsExactlyItsFields)
{
    // Fills every field the two clears can touch: the interval through level 80, the total and
    // words through Calcular, the notes in RE1, and the three lines.
    const auto fillAll = [&] {
        page.CBox5b->setText(QStringLiteral("80"));
        page.Ed5a->setText(QStringLiteral("360"));
        page.Ed6xa->setText(QStringLiteral("1520,5"));
        click(&page, QStringLiteral("BtnCalcular"));
        page.BtnAvancarClick();
        page.RE1->setPlainText(QStringLiteral("nota"));
        for (QLineEdit* e : {page.Edit1, page.Edit2, page.Edit3})
            e->setText(QStringLiteral("linha"));
    };
    const std::vector<QWidget*> everything{page.Ed1,  page.Ed2,  page.Ed3,   page.Ed4,   page.Ed8,   page.Ed9,
                                           page.Cbox4, page.Ed10, page.Ed11, page.Ed12, page.Ed5a, page.Ed6xa,
                                           page.Ed7a, page.Edit1, page.Edit2, page.Edit3, page.CBox5b};
    // ClearComputedResults empties the interval, grade and total but keeps the area and the lines.
    // ClearReportFields empties the area and the lines but keeps Ed9 to Ed12. Neither touches the
    // level, the value or the notes.
    const struct {
        const char* name;
        std::function<void()> clear;
        std::vector<QWidget*> emptied;
        bool notesKept;
    } cases[] = {
        {"new counts", [&] { page.ClearComputedResults(); },
         {page.Ed1, page.Ed2, page.Ed3, page.Ed4, page.Ed8, page.Ed9, page.Cbox4, page.Ed10, page.Ed11, page.Ed12,
          page.Ed7a},
         true},
        {"input form cleared", [&] { page.ClearReportFields(); },
         {page.Ed1, page.Ed2, page.Ed3, page.Ed4, page.Ed5a, page.Ed7a, page.Ed8, page.Cbox4, page.Edit1, page.Edit2,
          page.Edit3},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fillAll();
        c.clear();
        for (QWidget* w : everything) {
            // Every field is checked both ways: listed ones must be empty, and all others must
            // still hold text.
            const bool emptied = std::find(c.emptied.begin(), c.emptied.end(), w) != c.emptied.end();
            EXPECT_EQ(text(w).isEmpty(), emptied) << w->objectName().toStdString();
        }
        EXPECT_TRUE(page.Memo1->toPlainText().isEmpty());
        EXPECT_EQ(page.RE1->toPlainText().isEmpty(), !c.notesKept);
    }
}

TEST_F(PageThreeTest, LimparClearsWordsAndNotesAndKeepsTheFigures)
{
    page.Ed5a->setText(QStringLiteral("360"));
    page.Ed6xa->setText(QStringLiteral("1520,5"));
    click(&page, QStringLiteral("BtnCalcular"));
    page.RE1->setPlainText(QStringLiteral("nota"));
    page.Edit1->setText(QStringLiteral("linha"));
    // BtnGrafico is disabled beforehand, so its enabled state afterwards can only come from
    // BtnLimpar.
    page.BtnGrafico->setEnabled(false);
    click(&page, QStringLiteral("BtnLimpar"));
    EXPECT_TRUE(page.Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(page.RE1->toPlainText().isEmpty());
    EXPECT_TRUE(page.Edit1->text().isEmpty());
    EXPECT_EQ(page.Ed5a->text(), QStringLiteral("360"));
    EXPECT_EQ(page.Ed7a->text(), QStringLiteral("547.380,00"));
    EXPECT_TRUE(page.BtnGrafico->isEnabled());
}

TEST_F(PageThreeTest, ProximaOpensThePrintDialogOnlyAfterASuccessfulCalcular)
{
    // Without an area, BtnProxima stops at Calcular's first refusal. A zero value then stops it
    // without opening print, and 100 × 15 = 1.500,00 opens print once.
    click(&page, QStringLiteral("BtnProxima"));
    EXPECT_EQ(host.errors,
              QStringList{QStringLiteral("Campo de preenchimento obrigatório !!!\rEntre com a área do imóvel avaliando")});
    EXPECT_EQ(page.prints, 0);
    page.Ed5a->setText(QStringLiteral("100"));
    page.Ed6xa->setText(QStringLiteral("0"));
    click(&page, QStringLiteral("BtnProxima"));
    EXPECT_EQ(page.prints, 0);
    page.Ed6xa->setText(QStringLiteral("15"));
    click(&page, QStringLiteral("BtnProxima"));
    EXPECT_EQ(page.prints, 1);
    EXPECT_EQ(page.Ed7a->text(), QStringLiteral("1.500,00"));
    host.errors.clear();

    // The two chart buttons and the two menu actions each reach their own counted opener exactly
    // once.
    click(&page, QStringLiteral("BtnGrafico"));
    click(&page, QStringLiteral("BtnGrafico2"));
    page.MenuRotina->trigger();
    page.MenuSuporte->trigger();
    EXPECT_EQ(page.priceCharts, 1);
    EXPECT_EQ(page.dispersionCharts, 1);
    EXPECT_EQ(page.calculators, 1);
    EXPECT_EQ(page.supportMenus, 1);
}

TEST_F(PageThreeTest, RuralPageDiffersOnlyInItsTexts)
{
    ComparisonDataSet ruralData;
    Statistics::SampleGroupFigures ruralFigures;
    fill(ruralData, meanThousandDeviationHundred());
    ruralFigures = Statistics::ComputeSampleGroupFigures(ruralData.HomogenisedValues, ruralData.UnitValues, 5);
    // The rural probe is built on its own data and figures, which stay alive for the whole test.
    ProbePage3 rural(ReportSide::Rural, ruralData, ruralFigures);
    // Its conclusion opens with the first interval.
    EXPECT_FALSE(rural.Ed5a->isEnabled());
    EXPECT_FALSE(rural.Ed6xa->isEnabled());
    // On the rural page, Ed6xa is the edit named Ed6a1.
    EXPECT_EQ(rural.Ed6xa->objectName(), QStringLiteral("Ed6a1"));
    // Showing the page enables both inputs and fills the interval, giving the same 931,44 as the
    // urban page.
    rural.show();
    EXPECT_TRUE(rural.Ed5a->isEnabled());
    EXPECT_TRUE(rural.Ed6xa->isEnabled());
    EXPECT_EQ(rural.Ed2->text(), QStringLiteral("931,44"));
    EXPECT_EQ(textOf(&rural, QStringLiteral("Label3")), QStringLiteral("\"t\" de Student:"));
    EXPECT_EQ(textOf(&page, QStringLiteral("Label3")), QStringLiteral("\"t\" de Student:"));
    EXPECT_TRUE(textOf(&rural, QStringLiteral("Label10")).endsWith(QStringLiteral("( NBR 14653 / 2019 ):")));
    EXPECT_TRUE(textOf(&page, QStringLiteral("Label10")).endsWith(QStringLiteral("( NBR 14653 / 2011 ):")));
    EXPECT_EQ(textOf(&rural, QStringLiteral("Label5")), QStringLiteral("LIMITE INFERIOR (R$/ha):"));
    EXPECT_TRUE(textOf(&rural, QStringLiteral("Label18")).endsWith(QStringLiteral("(ha):")));
    EXPECT_TRUE(textOf(&page, QStringLiteral("Label18")).endsWith(QStringLiteral("(m2):")));
    EXPECT_TRUE(rural.ToolBar1->isVisible());
    EXPECT_FALSE(page.ToolBar1->isVisible());
    // The menu members carry different object names per side: the rural MenuRotina has the name
    // that the urban page gives MenuSuporte.
    EXPECT_EQ(rural.MenuRotina->objectName(), QStringLiteral("MduloSuporte1"));
    EXPECT_EQ(rural.MenuSuporte->objectName(), QStringLiteral("MduloSuporte2"));
    EXPECT_EQ(page.MenuRotina->objectName(), QStringLiteral("MenuRotina"));
    EXPECT_EQ(page.MenuSuporte->objectName(), QStringLiteral("MduloSuporte1"));
    // The level takes effect on the rural page too.
    rural.CBox5b->setText(QStringLiteral("95"));
    EXPECT_EQ(rural.Ed1->text(), QStringLiteral("2,776"));
    rural.hide();
}

TEST_F(ResultPagesTest, StartUpPagesAreTheRightMembers)
{
    // On the rural start-up page, Ed6a1 and Ed6xa are one and the same edit.
    EXPECT_EQ(FormComRes3R->Ed6a1, FormComRes3R->Ed6xa);
    EXPECT_EQ(FormComRes3R->findChild<QLineEdit*>(QStringLiteral("Ed6a1")), FormComRes3R->Ed6a1);
    const std::pair<platform::Form*, const char*> pages[] = {
        {FormComRes1, "FormComRes1"},   {FormComRes2, "FormComRes2"},   {FormComRes3, "FormComRes3"},
        {FormComRes1R, "FormComRes1R"}, {FormComRes2R, "FormComRes2R"}, {FormComRes3R, "FormComRes3R"},
    };
    for (const auto& [form, name] : pages) {
        SCOPED_TRACE(name);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->objectName(), QString::fromLatin1(name));
        // All six start-up pages exist from the start, but none of them is on screen.
        EXPECT_FALSE(form->isVisible());
    }
    EXPECT_EQ(FormComRes2->caption(),
              QStringLiteral("Quintor 6.0 - RESPOSTA (ESTATÍSTICA)  - PG.2 - COMPARATIVO DE DADOS DE MERCADO"));
    EXPECT_EQ(FormComRes3R->caption(),
              QStringLiteral("Quintor 6.0 - RESPOSTA (ESTATÍSTICA) - PG.3 - COMPARATIVO DE DADOS DE MERCADO"));
}

} // namespace
