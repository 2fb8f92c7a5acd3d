// A whole urban full report, as the user walks it: the comparison menu, the input form, result
// pages 1 to 3, the print dialog and the PDF; and what the printed report is made of.
#include "app/Startup.h"
#include "app/UnitPrincipalCP.h"
#include "common/UImpressaoComparativo.h"
#include "comparison/FullReportPrint.h"
#include "comparison/UCom1.h"
#include "comparison/UComRes1.h"
#include "comparison/UComRes2.h"
#include "comparison/UComRes3.h"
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

class FullReportWalkTest : public FormTest {
protected:
    static void SetUpTestSuite() { CreateStartupForms(); }
    static void TearDownTestSuite() { DestroyStartupForms(); }
};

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
    ASSERT_TRUE(form.table().isBuilt());
    for (int i = 1; i <= 5; ++i) {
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

    host.onModal<TFormPrincipalCP>([&](TFormPrincipalCP& menu) {
        host.onModal<TFormComparativo1>([&](TFormComparativo1& form) {
            fillFiveByThree(form);
            host.onModal<TFormComRes1>([&](TFormComRes1& p1) {
                const QStringList shown{p1.Ed1->text(),  p1.Ed2->text(),  p1.Ed6->text(), p1.Ed7->text(),
                                        p1.Ed5->text(),  p1.Ed8->text(),  p1.Ed3->text(), p1.Ed4->text(),
                                        p1.Ed9->text(),  p1.Ed10->text(), p1.Ed11->text(), p1.Ed12->text(),
                                        p1.Ed13->text()};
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
                    EXPECT_EQ(p2.Ed25->text(), QStringLiteral("52,70"));
                    host.onModal<TFormComRes3>([&](TFormComRes3& p3) {
                        EXPECT_EQ(p3.Ed1->text(), QStringLiteral("1,533"));
                        EXPECT_EQ(p3.Ed2->text(), QStringLiteral("191,60"));
                        EXPECT_EQ(p3.Ed3->text(), QStringLiteral("300,00"));
                        EXPECT_EQ(p3.Ed4->text(), QStringLiteral("408,40"));
                        EXPECT_EQ(p3.Ed9->text(), QStringLiteral("36,13"));
                        EXPECT_EQ(p3.Cbox4->text(), QStringLiteral("2"));
                        EXPECT_EQ(p3.Ed10->text(), QStringLiteral("255,00"));
                        EXPECT_EQ(p3.Ed12->text(), QStringLiteral("345,00"));
                        type(&p3, QStringLiteral("Ed5a"), QStringLiteral("100"));
                        type(&p3, QStringLiteral("Ed6xa"), QStringLiteral("305"));
                        click(&p3, QStringLiteral("BtnCalcular"));
                        EXPECT_EQ(p3.Ed7a->text(), QStringLiteral("30.500,00"));
                        EXPECT_EQ(p3.Memo1->toPlainText(), QStringLiteral("trinta mil, quinhentos reais"));
                        p3.RE1->setPlainText(QStringLiteral("Amostras colhidas em dezembro."));

                        host.onModal<TFormImpComparativo>([&](TFormImpComparativo& dialog) {
                            const printing::Report& report = dialog.report();
                            EXPECT_EQ(report.pageCount(), 3);
                            EXPECT_EQ(report.title, QStringLiteral("Laudo Comparativo Urbano - Laudo 001-2026"));
                            type(&dialog, QStringLiteral("Ed1"), QStringLiteral("Joao Perito"));
                            dialog.ListBox1->setCurrentRow(dialog.ListBox1->count() - 1); // "PDF"
                            host.nextSaveFileName(pdf);
                            click(&dialog, QStringLiteral("BtnOK"));
                            printed = true;
                        });
                        click(&p3, QStringLiteral("BtnProxima"));
                    });
                    click(&p2, QStringLiteral("BtnAvancar"));
                });
                click(&p1, QStringLiteral("BtnAvancar"));
            });
            click(&form, QStringLiteral("BtnAvancar1"));
            EXPECT_EQ(focusName(&form), QStringLiteral("Ed11")); // back from the pages
            host.answerNext(false);                               // leaving without saving
        });
        click(&menu, QStringLiteral("BBtnComp"));
    });
    FormPrincipalCP->showModal();

    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    ASSERT_TRUE(printed);
    ASSERT_EQ(host.printJobs.size(), 1);
    EXPECT_TRUE(host.printJobs[0].succeeded);
    EXPECT_EQ(host.printJobs[0].pages, (QList<int>{0, 1, 2}));
    EXPECT_EQ(pdfPageCount(pdf), 3);
    const ReportHeader& h = UrbanFullReport.Header;
    EXPECT_EQ(h.date, QStringLiteral("14/12/2026"));
    EXPECT_EQ(h.city, QStringLiteral("Campinas"));
    EXPECT_EQ(h.state, QStringLiteral("São Paulo"));
}

// The printed sheets read the pages as they stand when the report is built; later changes to
// the pages do not reach a report already handed to the print dialog.
TEST_F(FullReportWalkTest, SheetsShowWhatThePagesShowWhenTheReportIsBuilt)
{
    FormComRes1->Ed1->setText(QStringLiteral("7"));
    FormComRes1->Ed9->setText(QStringLiteral("1.234,56"));
    FormComRes2->tableRow(1)[0]->setText(QStringLiteral("1"));
    FormComRes2->tableRow(1)[3]->setText(QStringLiteral("7"));
    for (int r = 2; r <= 6; ++r)
        FormComRes2->tableRow(r)[0]->setVisible(r <= 3);
    FormComRes2->tableRow(2)[0]->setText(QStringLiteral("2"));
    FormComRes2->tableRow(3)[0]->setText(QStringLiteral("3"));
    FormComRes3->Ed7a->setText(QStringLiteral("30.000,00"));
    FormComRes3->Memo1->setPlainText(QStringLiteral("trinta mil reais"));
    FormComRes3->RE1->clear();

    const FullReportPrint::SheetContents one = FullReportPrint::firstPageContents(*FormComRes1);
    ASSERT_EQ(one.size(), 3);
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
    ASSERT_EQ(three.size(), 4); // no notes, no notes section
    EXPECT_EQ(three[3].lines.back().value, QStringLiteral("30.000,00"));
    ASSERT_EQ(three[3].texts.size(), 1);
    EXPECT_EQ(three[3].texts[0].text, QStringLiteral("( trinta mil reais )"));
    FormComRes3->RE1->setPlainText(QStringLiteral("Nota"));
    EXPECT_EQ(FullReportPrint::thirdPageContents(*FormComRes3).size(), 5);

    // A built report keeps what it read; every sheet paints, the last with its signature.
    UrbanFullReport.Header.identification = QStringLiteral("Laudo 9");
    const printing::Report report = FullReportPrint::Urban();
    ASSERT_EQ(report.pageCount(), 3);
    FormComRes1->Ed1->setText(QStringLiteral("8"));
    const printing::Signature signature{QStringLiteral("14/12/2026"), QStringLiteral("Joao Perito"),
                                        QStringLiteral("CREA 1234")};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QImage sheet = printing::renderPage(report, i, signature);
        EXPECT_FALSE(sheet.isNull());
    }
    const QString rural = FullReportPrint::Rural().title;
    EXPECT_TRUE(rural.startsWith(QStringLiteral("Laudo Comparativo Rural")));
    FullReportPrint::Document more(ReportSide::Urban, UrbanFullReport.Header);
    more.addResultPages(*FormComRes1, *FormComRes2, *FormComRes3);
    int painted = 0;
    more.addPage([&](QPainter&, const QRectF& body) {
        ++painted;
        EXPECT_GT(body.height(), printing::mm(100));
    });
    EXPECT_EQ(more.report().pageCount(), 4);
    printing::renderPage(more.report(), 3);
    EXPECT_EQ(painted, 1);
}

} // namespace
