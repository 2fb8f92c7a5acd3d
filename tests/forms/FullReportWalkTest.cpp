// A whole urban full report, as the user walks it: the comparison menu, the input form, result
// pages 1 to 3, the print dialog and the PDF; and what the printed report is made of.
#include "app/UnitPrincipalCP.h"
#include "app/UnitPrincipalCPR.h"
#include "comparison/FullReportPrint.h"
#include "comparison/OpinionPrint.h"
#include "comparison/UCom1.h"
#include "comparison/UCom1Links.h"
#include "comparison/UCom1R.h"
#include "comparison/UComRes1.h"
#include "comparison/UComRes1R.h"
#include "comparison/UComRes2.h"
#include "comparison/UComRes2R.h"
#include "comparison/UComRes3.h"
#include "comparison/UComRes3R.h"
#include "comparison/UComRes3pt.h"
#include "comparison/UImpressaoComparativo.h"
#include "comparison/UImpressaoComparativoR.h"
#include "tests/support/FormTest.h"
#include "tests/support/PrintTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace testing_support;

namespace {

// Uses the startup-forms fixture; the tests below reach the result pages and the report data sets
// through globals such as FormComRes1 and UrbanFullReport, so a test that changes them puts them
// back or relies on the next walk refilling them.
class FullReportWalkTest : public WithStartupForms {};

// The values a section shows, line by line.
QStringList values(const FullReportPrint::Section& s)
{
    QStringList v;
    for (const FullReportPrint::ValueLine& l : s.lines)
        v << l.value;
    return v;
}

// Header, 5 samples x 3 factors, prices 100 to 500 on area 1, every factor 1,00, grade 1,
// product of factors.
void fillFiveByThree(TFormComparativo1& form)
{
    type(&form, QStringLiteral("Ed11"), QStringLiteral("Laudo 001-2026"));
    // The date mask edit gets focus and its cursor is sent home first, so the eight typed digits
    // fill the mask from its first position.
    form.MaskEdit1->setFocus();
    form.MaskEdit1->home(false);
    type(&form, QStringLiteral("MaskEdit1"), QStringLiteral("14122026"));
    choose(&form, QStringLiteral("CBox2"), QStringLiteral("Laudo completo"));
    type(&form, QStringLiteral("Ed13"), QStringLiteral("Maria da Silva"));
    type(&form, QStringLiteral("Ed14"), QStringLiteral("Rua das Acacias"));
    type(&form, QStringLiteral("Ed15"), QStringLiteral("120"));
    type(&form, QStringLiteral("Ed17"), QStringLiteral("Jardim America"));
    type(&form, QStringLiteral("Ed18"), QStringLiteral("Campinas"));
    choose(&form, QStringLiteral("CBox1"), QStringLiteral("São Paulo"));
    choose(&form, QStringLiteral("Ed20"), QStringLiteral("5"));
    choose(&form, QStringLiteral("Ed21"), QStringLiteral("3"));
    click(&form, QStringLiteral("RBMA"));
    click(&form, QStringLiteral("BtnAvancar"));
    // BtnAvancar builds the sample table from the counts chosen in Ed20 and Ed21, 5 samples by 3
    // factors; the price, area and factor edits only exist after this.
    ASSERT_TRUE(form.table().isBuilt());
    for (int i = 1; i <= 5; ++i) {
        // Prices 100, 200, …, 500, each on area 1, so every unit value equals its price.
        type(&form, form.table().price(i)->objectName(), QString::number(100 * i));
        type(&form, form.table().area(i)->objectName(), QStringLiteral("1"));
        for (int j = 1; j <= 3; ++j)
            type(&form, form.table().factor(i, j)->objectName(), QStringLiteral("1,00"));
    }
}

TEST_F(FullReportWalkTest, UrbanReportFromTheMenuToThePdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("laudo.pdf"));
    bool printed = false;

    // Each onModal handler is registered before the click that opens that form, and the nested
    // handlers run in the order the forms come up: menu, input form, pages 1 to 3, then the print
    // dialog.
    host.onModal<TFormPrincipalCP>([&](TFormPrincipalCP& menu) {
        host.onModal<TFormComparativo1>([&](TFormComparativo1& form) {
            fillFiveByThree(form);
            host.onModal<TFormComRes1>([&](TFormComRes1& p1) {
                const QStringList shown{p1.Ed1->text(),  p1.Ed2->text(),  p1.Ed6->text(), p1.Ed7->text(),
                                        p1.Ed5->text(),  p1.Ed8->text(),  p1.Ed3->text(), p1.Ed4->text(),
                                        p1.Ed9->text(),  p1.Ed10->text(), p1.Ed11->text(), p1.Ed12->text(),
                                        p1.Ed13->text()};
                // For unit values 100 to 500: min 100, max 500, sum 1.500, range 400, mean 300,
                // mean absolute deviation (200+100+0+100+200)/5 = 120, sample variance 100.000/4 =
                // 25.000 and standard deviation √25.000 = 158,113883.
                EXPECT_EQ(shown, (QStringList{"5", "4", "100,00", "500,00", "1.500,00", "400,00", "4", "100,00",
                                              "300,00", "300,00", "120,000000", "158,113883", "25.000,000000"}));
                host.onModal<TFormComRes2>([&](TFormComRes2& p2) {
                    // Four classes of 100 from 100: 100 and 200 in the first, one sample in each other.
                    EXPECT_EQ(p2.Ed4->text(), QStringLiteral("2"));
                    EXPECT_EQ(p2.Ed16->text(), QStringLiteral("1"));
                    EXPECT_TRUE(p2.Ed17->isHidden());
                    EXPECT_EQ(p2.Ed21->text(), QStringLiteral("1,65"));
                    EXPECT_EQ(p2.Ed22->text(), QStringLiteral("1,2649"));
                    EXPECT_EQ(p2.Ed23->text(), QStringLiteral("1,2649"));
                    // 52,70 matches the standard deviation over the mean in percent: 158,113883 /
                    // 300 = 0,5270.
                    EXPECT_EQ(p2.Ed25->text(), QStringLiteral("52,70"));
                    host.onModal<TFormComRes3>([&](TFormComRes3& p3) {
                        EXPECT_EQ(p3.Ed1->text(), QStringLiteral("1,533"));
                        // 191,60 and 408,40 lie 108,40 either side of the mean 300, and 108,40
                        // matches 1,533 × 158,113883 / √5.
                        EXPECT_EQ(p3.Ed2->text(), QStringLiteral("191,60"));
                        EXPECT_EQ(p3.Ed3->text(), QStringLiteral("300,00"));
                        EXPECT_EQ(p3.Ed4->text(), QStringLiteral("408,40"));
                        // 36,13 is the half-width 108,40 over the mean 300, in percent.
                        EXPECT_EQ(p3.Ed9->text(), QStringLiteral("36,13"));
                        EXPECT_EQ(p3.Cbox4->text(), QStringLiteral("2"));
                        // 255,00 and 345,00 are the mean 300 less and plus 15 %.
                        EXPECT_EQ(p3.Ed10->text(), QStringLiteral("255,00"));
                        EXPECT_EQ(p3.Ed12->text(), QStringLiteral("345,00"));
                        type(&p3, QStringLiteral("Ed5a"), QStringLiteral("100"));
                        type(&p3, QStringLiteral("Ed6xa"), QStringLiteral("305"));
                        click(&p3, QStringLiteral("BtnCalcular"));
                        // 100 × 305 gives 30.500,00, and Memo1 spells the same amount out in
                        // words.
                        EXPECT_EQ(p3.Ed7a->text(), QStringLiteral("30.500,00"));
                        EXPECT_EQ(p3.Memo1->toPlainText(), QStringLiteral("trinta mil e quinhentos reais"));
                        p3.RE1->setPlainText(QStringLiteral("Amostras colhidas em dezembro."));

                        host.onModal<TFormImpComparativo>([&](TFormImpComparativo& dialog) {
                            const printing::Report& report = dialog.report();
                            // The market data on two sheets, pages 1 and 2, the two charts, page 3.
                            EXPECT_EQ(report.pageCount(), 7);
                            EXPECT_EQ(report.title, QStringLiteral("Laudo Comparativo Urbano - Laudo 001-2026"));
                            type(&dialog, QStringLiteral("Ed1"), QStringLiteral("Joao Perito"));
                            // printToPdf sends the dialog's report to the file and records the job
                            // on the host, which is checked once the whole walk has returned.
                            printToPdf(host, dialog, pdf);
                            printed = true;
                        });
                        // Page 3's BtnProxima opens the print dialog, whose handler was registered
                        // just above.
                        click(&p3, QStringLiteral("BtnProxima"));
                    });
                    click(&p2, QStringLiteral("BtnAvancar"));
                });
                click(&p1, QStringLiteral("BtnAvancar"));
            });
            click(&form, QStringLiteral("BtnAvancar1"));
            // After pages 1 to 3 and the dialog have closed, focus is back on the first
            // identification edit of the input form.
            EXPECT_EQ(focusName(&form), QStringLiteral("Ed11")); // back from the pages
            // Queues "no" for the question the input form asks when it is left with unsaved work,
            // so nothing is stored.
            host.answerNext(false);                               // leaving without saving
        });
        click(&menu, QStringLiteral("BBtnComp"));
    });
    // Starts the chain; showModal returns only after every nested handler above has run and its
    // form has closed.
    FormPrincipalCP->showModal();

    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    ASSERT_TRUE(printed);
    ASSERT_EQ(host.printJobs.size(), 1);
    EXPECT_TRUE(host.printJobs[0].succeeded);
    // All seven pages, indexes 0 to 6, went to the one job.
    EXPECT_EQ(host.printJobs[0].pages, (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(pdfPageCount(pdf), 7);
    // The header the input form stored in the urban data set: the date typed into the mask and the
    // city and state chosen.
    const ReportHeader& h = UrbanFullReport.Header;
    EXPECT_EQ(h.date, QStringLiteral("14/12/2026"));
    EXPECT_EQ(h.city, QStringLiteral("Campinas"));
    EXPECT_EQ(h.state, QStringLiteral("São Paulo"));
}

// The printed sheets read the pages as they stand when the report is built; later changes to
// the pages do not reach a report already handed to the print dialog.
TEST_F(FullReportWalkTest, SheetsShowWhatThePagesShowWhenTheReportIsBuilt)
{
    // The result pages are set directly, not by a walk, so each sheet's contents can be traced to
    // the value just set.
    FormComRes1->Ed1->setText(QStringLiteral("7"));
    FormComRes1->Ed9->setText(QStringLiteral("1.234,56"));
    FormComRes2->tableRow(1)[0]->setText(QStringLiteral("1"));
    FormComRes2->tableRow(1)[3]->setText(QStringLiteral("7"));
    // Rows 2 and 3 stay visible and rows 4 to 6 are hidden; row 1 is untouched, so the page shows
    // three class rows.
    for (int r = 2; r <= 6; ++r)
        FormComRes2->tableRow(r)[0]->setVisible(r <= 3);
    FormComRes2->tableRow(2)[0]->setText(QStringLiteral("2"));
    FormComRes2->tableRow(3)[0]->setText(QStringLiteral("3"));
    FormComRes3->Ed7a->setText(QStringLiteral("30.000,00"));
    FormComRes3->Memo1->setPlainText(QStringLiteral("trinta mil reais"));
    FormComRes3->RE1->clear();

    const FullReportPrint::SheetContents one = FullReportPrint::firstPageContents(*FormComRes1);
    ASSERT_EQ(one.size(), 3);
    // Page 1 gives three sections; the first value of the first is Ed1 and the mean line carries
    // the Ed9 value with its caption and unit.
    EXPECT_EQ(values(one[0]).front(), QStringLiteral("7"));
    EXPECT_EQ(one[1].lines.front().caption, QStringLiteral("Média aritmética"));
    EXPECT_EQ(one[1].lines.front().unit, QStringLiteral("(R$/m2):"));
    EXPECT_EQ(values(one[1]).front(), QStringLiteral("1.234,56"));
    EXPECT_EQ(one[2].lines.back().unit, QStringLiteral("(R$/m2) ^ 2:"));

    const FullReportPrint::SheetContents two = FullReportPrint::secondPageContents(*FormComRes2);
    ASSERT_EQ(two.size(), 3);
    ASSERT_EQ(two[0].tableRows.size(), 3); // only the classes the page shows
    EXPECT_EQ(two[0].tableRows[0].front(), QStringLiteral("1"));
    EXPECT_EQ(two[0].tableRows[0].back(), QStringLiteral("7"));

    const FullReportPrint::SheetContents three = FullReportPrint::thirdPageContents(*FormComRes3);
    // With RE1 empty page 3 gives four sections; the notes section only appears once RE1 has text,
    // which makes five.
    ASSERT_EQ(three.size(), 4); // no notes, no notes section
    EXPECT_EQ(three[3].lines.back().value, QStringLiteral("30.000,00"));
    ASSERT_EQ(three[3].texts.size(), 1);
    // The amount in words is printed between parentheses.
    EXPECT_EQ(three[3].texts[0].text, QStringLiteral("( trinta mil reais )"));
    FormComRes3->RE1->setPlainText(QStringLiteral("Nota"));
    EXPECT_EQ(FullReportPrint::thirdPageContents(*FormComRes3).size(), 5);

    // A built report keeps what it read; every sheet paints, the last with its signature. With
    // no samples the market data take one sheet.
    UrbanFullReport = ComparisonDataSet();
    UrbanFullReport.Header.identification = QStringLiteral("Laudo 9");
    const printing::Report report = FullReportPrint::Urban();
    ASSERT_EQ(report.pageCount(), 6);
    // Changed after the report is built; each of its pages is then painted with a signature and
    // must give an image.
    FormComRes1->Ed1->setText(QStringLiteral("8"));
    const printing::Signature signature{QStringLiteral("14/12/2026"), QStringLiteral("Joao Perito"),
                                        QStringLiteral("CREA 1234")};
    for (int i = 0; i < report.pageCount(); ++i) {
        SCOPED_TRACE(i);
        const QImage sheet = printing::renderPage(report, i, signature);
        EXPECT_FALSE(sheet.isNull());
    }
    const QString rural = FullReportPrint::Rural().title;
    EXPECT_TRUE(rural.startsWith(QStringLiteral("Laudo Comparativo Rural")));
    // A hand-built document: the three result pages become pages 0 to 2, and addPage appends a
    // fourth whose painter runs only when that page is rendered.
    FullReportPrint::Document more(ReportSide::Urban, UrbanFullReport.Header);
    more.addResultPages(*FormComRes1, *FormComRes2, *FormComRes3);
    int painted = 0;
    more.addPage([&](QPainter&, const QRectF& body) {
        ++painted;
        // The body rectangle handed to an added page is taller than 100 mm.
        EXPECT_GT(body.height(), printing::mm(100));
    });
    EXPECT_EQ(more.report().pageCount(), 4);
    printing::renderPage(more.report(), 3);
    EXPECT_EQ(painted, 1);
}

// ----- the two reports side by side ----------------------------------------------------

// Everything a report's pages show, edit by edit, and its words and notes.
QStringList pagesText(std::initializer_list<QWidget*> pages)
{
    // QPlainTextEdit and QTextEdit are separate Qt classes, so both are searched; each entry is
    // tagged page.edit=text, so any changed value changes the list.
    QStringList texts;
    for (QWidget* page : pages) {
        for (QLineEdit* e : page->findChildren<QLineEdit*>())
            texts << page->objectName() + u'.' + e->objectName() + u'=' + e->text();
        for (QPlainTextEdit* m : page->findChildren<QPlainTextEdit*>())
            texts << page->objectName() + u'.' + m->objectName() + u'=' + m->toPlainText();
        for (QTextEdit* m : page->findChildren<QTextEdit*>())
            texts << page->objectName() + u'.' + m->objectName() + u'=' + m->toPlainText();
    }
    return texts;
}

// The members of a data set, as text.
QStringList dataText(const ComparisonDataSet& d)
{
    // 17 significant digits print a double so that equal strings mean equal values, so even a tiny
    // change to a data set shows up.
    const auto list = [](const std::vector<double>& v) {
        QStringList l;
        for (double x : v)
            l << QString::number(x, 'g', 17);
        return l.join(u' ');
    };
    QStringList t{list(d.HomogenisedValues), list(d.UnitValues), list(d.OfferedPrices), list(d.EquivalentAreas),
                  QString::number(d.SampleCount), QString::number(d.FactorCount),
                  QString::number(d.HomogenisedSum, 'g', 17), QString::number(d.HomogenisedMean, 'g', 17),
                  QString::number(d.HomogenisedStdDev, 'g', 17), QString::number(d.FundamentationGrade),
                  d.Header.identification, d.Header.city, d.Header.street, d.Header.date};
    // The factor rows come last, one joined string per sample.
    for (const auto& row : d.FactorMatrix)
        t << list(row);
    return t;
}

// One report from its comparison menu to page 3's total: N samples, price base x i on area 1,
// factors 1,00; the input form is closed again without saving.
template <class Menu, class Input, class Page1, class Page2, class Page3>
void walkToTotal(ScriptedHost& host, Menu* menu, int n, int base, const QString& id)
{
    // The same nesting as the urban walk, generic over the five form types of one side, so the
    // urban and rural walks differ only in the types and menu passed.
    host.onModal<Menu>([&](Menu& m) {
        host.onModal<Input>([&](Input& form) {
            type(&form, QStringLiteral("Ed11"), id);
            type(&form, QStringLiteral("Ed14"), id + QStringLiteral(" - local"));
            choose(&form, QStringLiteral("CBox2"), QStringLiteral("Laudo completo"));
            choose(&form, QStringLiteral("CBox1"), QStringLiteral("Goiás"));
            // n samples by 2 factors; sample i is priced base × i on area 1.
            choose(&form, QStringLiteral("Ed20"), QString::number(n));
            choose(&form, QStringLiteral("Ed21"), QStringLiteral("2"));
            click(&form, QStringLiteral("RBMA"));
            click(&form, QStringLiteral("BtnAvancar"));
            ASSERT_TRUE(form.table().isBuilt());
            for (int i = 1; i <= n; ++i) {
                // Text is set directly here instead of typed, which is enough for the results the
                // later pages compute.
                form.table().price(i)->setText(QString::number(base * i));
                form.table().area(i)->setText(QStringLiteral("1"));
                for (int j = 1; j <= 2; ++j)
                    form.table().factor(i, j)->setText(QStringLiteral("1,00"));
            }
            host.onModal<Page1>([&](Page1& p1) {
                host.onModal<Page2>([&](Page2& p2) {
                    host.onModal<Page3>([&](Page3& p3) {
                        // Page 3 total from 10 × base; the notes then carry the id, so each side's
                        // page 3 can be told apart later.
                        p3.Ed5a->setText(QStringLiteral("10"));
                        p3.Ed6xa->setText(QString::number(base));
                        click(&p3, QStringLiteral("BtnCalcular"));
                        p3.RE1->setPlainText(id);
                    });
                    click(&p2, QStringLiteral("BtnAvancar"));
                });
                click(&p1, QStringLiteral("BtnAvancar"));
            });
            click(&form, QStringLiteral("BtnAvancar1"));
            // Queues "no" for the unsaved-work question, as in the urban walk, so the input form
            // closes without storing.
            host.answerNext(false);
        });
        click(&m, QStringLiteral("BBtnComp"));
    });
    menu->showModal();
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
}

void walkUrban(ScriptedHost& host, int n, int base, const QString& id)
{
    walkToTotal<TFormPrincipalCP, TFormComparativo1, TFormComRes1, TFormComRes2, TFormComRes3>(host, FormPrincipalCP,
                                                                                              n, base, id);
}

void walkRural(ScriptedHost& host, int n, int base, const QString& id)
{
    walkToTotal<TFormPrincipalCPR, TFormComparativo1R, TFormComRes1R, TFormComRes2R, TFormComRes3R>(
        host, FormPrincipalCPR, n, base, id);
}

TEST_F(FullReportWalkTest, UrbanAndRuralReportsNeverTouchEachOther)
{
    walkUrban(host, 5, 100, QStringLiteral("Urbano 1"));
    const QStringList urbanPages = pagesText({FormComRes1, FormComRes2, FormComRes3});
    const QStringList urbanData = dataText(UrbanFullReport);
    // Urban prices 100 to 500 sum to 1.500,00.
    EXPECT_EQ(FormComRes1->Ed5->text(), QStringLiteral("1.500,00"));

    walkRural(host, 8, 1000, QStringLiteral("Rural 1"));
    // After the rural walk every urban page edit and every urban data member reads exactly as
    // before.
    EXPECT_EQ(pagesText({FormComRes1, FormComRes2, FormComRes3}), urbanPages);
    EXPECT_EQ(dataText(UrbanFullReport), urbanData);
    // Rural prices 1.000 to 8.000 sum to 1.000 × 36 = 36.000,00.
    EXPECT_EQ(FormComRes1R->Ed5->text(), QStringLiteral("36.000,00"));
    EXPECT_EQ(RuralFullReport.SampleCount, 8);
    EXPECT_EQ(RuralFullReport.Header.street, QStringLiteral("Rural 1 - local"));
    EXPECT_EQ(FormComRes3R->RE1->toPlainText(), QStringLiteral("Rural 1"));
    const QStringList ruralPages = pagesText({FormComRes1R, FormComRes2R, FormComRes3R});
    const QStringList ruralData = dataText(RuralFullReport);

    walkUrban(host, 6, 200, QStringLiteral("Urbano 2"));
    EXPECT_EQ(pagesText({FormComRes1R, FormComRes2R, FormComRes3R}), ruralPages);
    EXPECT_EQ(dataText(RuralFullReport), ruralData);
    // The second urban walk: 200 × (1+…+6) = 4.200,00, while the rural side is unchanged.
    EXPECT_EQ(FormComRes1->Ed5->text(), QStringLiteral("4.200,00"));
    EXPECT_EQ(UrbanFullReport.Header.identification, QStringLiteral("Urbano 2"));

    // Each side prints its own report.
    EXPECT_EQ(FullReportPrint::Rural().title, QStringLiteral("Laudo Comparativo Rural - Rural 1"));
    EXPECT_EQ(FullReportPrint::Urban().title, QStringLiteral("Laudo Comparativo Urbano - Urbano 2"));
    // The rural page 3's last section holds its notes, the id set by the rural walk.
    EXPECT_EQ(FullReportPrint::thirdPageContents(*FormComRes3R).back().texts[0].text, QStringLiteral("Rural 1"));
}

// What the input form stores of page 3 comes from, and goes back to, its own side's page.
TEST_F(FullReportWalkTest, StoredWorkTakesPageThreeFieldsOfItsOwnSide)
{
    const auto rural = RuralFullReportPages();
    const auto urban = UrbanFullReportPages();
    // Nine stored values in order; setReportFields writes them onto one side's page 3 and
    // reportFields reads them back in the same order.
    const QStringList fields{"90", "1,86", "2", "48,4", "25000", "linha 1", "linha 2", "linha 3", "nota\nduas"};
    FormComRes3->RE1->setPlainText(QStringLiteral("urbana"));
    // Writes only the rural page 3: the first value goes to CBox5b, the fifth to Ed6a1, the eighth
    // to Edit3 and the ninth, line break kept, to RE1; the urban notes stay as set.
    rural->setReportFields(fields);
    EXPECT_EQ(FormComRes3R->CBox5b->text(), QStringLiteral("90"));
    EXPECT_EQ(FormComRes3R->Ed6a1->text(), QStringLiteral("25000"));
    EXPECT_EQ(FormComRes3R->Edit3->text(), QStringLiteral("linha 3"));
    EXPECT_EQ(FormComRes3R->RE1->toPlainText(), QStringLiteral("nota\nduas"));
    EXPECT_EQ(rural->reportFields(), fields);
    EXPECT_EQ(urban->reportFields().back(), QStringLiteral("urbana"));
    // FreshReportFields gives the blank state: CBox5b back to 80 and the notes empty.
    rural->setReportFields(FreshReportFields());
    EXPECT_EQ(FormComRes3R->CBox5b->text(), QStringLiteral("80"));
    EXPECT_TRUE(FormComRes3R->RE1->toPlainText().isEmpty());
}

// The conclusion prints what the input form stores of the last result page, each field by its
// kind: the area with the decimals typed, the arbitrated value as money, the level, "t" and the
// precision grade as shown, the notes without their blank lines.
TEST_F(FullReportWalkTest, TheLastPagePrintsItsStoredFieldsByTheirKinds)
{
    const auto urban = UrbanFullReportPages();
    urban->setReportFields({"95", "2,069", "3", "360,125", "1520", "", "", "", "\nNota da vistoria\n"});
    // The sheet contents are taken before the fields are reset, so the global page is left as it
    // was found.
    const FullReportPrint::SheetContents three = FullReportPrint::thirdPageContents(*FormComRes3);
    urban->setReportFields(FreshReportFields());
    ASSERT_EQ(three.size(), 5);
    EXPECT_EQ(values(three[0]), (QStringList{"95", "2,069"}));
    EXPECT_EQ(three[1].lines.back().value, QStringLiteral("3"));
    // The area keeps its three typed decimals while 1520 prints as money, 1.520,00.
    EXPECT_EQ(values(three[3]).mid(0, 2), (QStringList{"360,125", "1.520,00"}));
    // The notes lose their leading and trailing blank lines.
    EXPECT_EQ(three[4].texts[0].text, QStringLiteral("Nota da vistoria"));

    OpinionPage2& page = *FormComRes3pt;
    // Opinion page 2's conclusion prints 1200,5 as 1.200,50 and 87,5 as 87,50; the edits are
    // cleared once the contents are read.
    page.Ed5a->setText(QStringLiteral("1200,5"));
    page.Ed6a1->setText(QStringLiteral("87,5"));
    const OpinionPrint::SheetContents last = OpinionPrint::conclusionContents(page);
    page.Ed5a->clear();
    page.Ed6a1->clear();
    ASSERT_GE(last.size(), 2);
    EXPECT_EQ(values(last[1]).mid(0, 2), (QStringList{"1.200,50", "87,50"}));
}

TEST_F(FullReportWalkTest, RuralPageThreePrintsThroughItsOwnDialog)
{
    // The rural walk leaves its pages filled; page 3 is then opened again on its own with new
    // values.
    walkRural(host, 8, 1000, QStringLiteral("Rural 2"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("rural.pdf"));
    host.onModal<TFormComRes3R>([&](TFormComRes3R& p3) {
        p3.Ed5a->setText(QStringLiteral("48,4"));
        p3.Ed6a1->setText(QStringLiteral("25000"));
        host.onModal<TFormImpComparativoR>([&](TFormImpComparativoR& dialog) {
            EXPECT_EQ(dialog.report().pageCount(), 7);
            printToPdf(host, dialog, pdf);
        });
        click(&p3, QStringLiteral("BtnProxima"));
        // After BtnProxima, the total reads 48,4 × 25000 = 1.210.000,00.
        EXPECT_EQ(p3.Ed7a->text(), QStringLiteral("1.210.000,00"));
    });
    FormComRes3R->showModal();
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    EXPECT_EQ(pdfPageCount(pdf), 7);
    const FullReportPrint::SheetContents three = FullReportPrint::thirdPageContents(*FormComRes3R);
    // On the rural side the conclusion's area and unit value are in hectares.
    EXPECT_EQ(three[3].lines[0].unit, QStringLiteral("(ha):"));
    EXPECT_EQ(three[3].lines[1].unit, QStringLiteral("(R$/ha):"));
}

} // namespace
