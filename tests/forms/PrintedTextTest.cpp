// The reader of printed documents (tests/support/PrintedText): that it sees every painted word
// at the size the reader gets, which numbers it takes for badly written ones, and which sheets
// it finds ending with a heading or continuing what did not go on.
#include "common/Printing.h"
#include "platform/Controls.h"
#include "tests/support/PrintedText.h"

#include <QPainter>
#include <QTextLayout>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace testing_support;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct RunCase {
    const char* name;
    const char* run;
    QStringList bad;
};

const RunCase RunCases[] = {
    {"BrazilianMoney", "Valor total ( R$ ): 1.234.567,89", {}},
    {"SmallNumbers", "Nº de amostras (Ud): 5  Fator 0,90  Taxa 12,5 %  999", {}},
    {"TypedMoney", "Custo do terreno ( R$ ): 150000,00", {"150000,00"}},
    {"TypedWhole", "Ag 100000 e 3200 m2", {"100000", "3200"}},
    {"FourDigits", "Área (1850,00)", {"(1850,00)"}},
    {"DecimalPoint", "12000.50 e 1.2345", {"12000.50", "1.2345"}},
    {"Currency", "R$1234,00 R$1.234,00", {"R$1234,00"}},
    {"DecimalsAreNotGrouped", "0,12345 e 12,3456 ha", {}},
    {"DatesAndTimes", "Data: 14/12/2026 às 10:30:15", {}},
    {"TheStandard", "GRAU DE PRECISÃO ( NBR 14653 / 2011 ):", {}},
    {"NumbersInsideWords", "CREA-12345/D Casa1234 Lote 12A", {}},
    {"Punctuation", "Somam 1.500,00. Depois 3500, e fim.", {"3500,"}},
    {"YearsSectionsAndVersions", "Quintor 6.0 em dezembro de 2026: 2.2.1) e 5.1)", {}},
    {"ThousandOutsideTheYears", "1850 e 2026 e 2100", {"1850", "2100"}},
};

class NumberShapes : public ::testing::TestWithParam<RunCase> {};

TEST_P(NumberShapes, FindsTheNumbersWrittenWithoutThousandsPoints)
{
    EXPECT_EQ(numbersWithoutThousandsPoints(QString::fromUtf8(GetParam().run)), GetParam().bad);
}

INSTANTIATE_TEST_SUITE_P(PrintedText, NumberShapes, ::testing::ValuesIn(RunCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A page with text drawn the ways the reports draw it: in a rectangle, scaled down, and
// through a text layout (wrapped paragraphs).
printing::Report sampleReport()
{
    printing::Report report;
    report.pages << [](QPainter& p, const QRectF&, const printing::PageContext&) {
        p.setFont(platform::Font::arial(16));
        p.drawText(QRectF(50, 50, 400, 40), Qt::AlignLeft, QStringLiteral("Doze pontos 1500"));
        p.save();
        p.scale(0.5, 0.5);
        p.drawText(QRectF(100, 300, 400, 40), Qt::AlignLeft, QStringLiteral("Seis"));
        p.restore();
    };
    report.pages << [](QPainter& p, const QRectF&, const printing::PageContext& c) {
        QTextLayout layout(QStringLiteral("Parágrafo de 2.500,00"), platform::Font::arial(12));
        layout.beginLayout();
        layout.createLine().setLineWidth(600);
        layout.endLayout();
        layout.draw(&p, QPointF(40, 40));
        p.setFont(platform::Font::arial(10));
        p.drawText(QPointF(40, 200), QStringLiteral("Página %1 de %2").arg(c.number).arg(c.count));
    };
    return report;
}

TEST(PrintedText, ReadsEveryWordOfEveryPageAtItsPrintedSize)
{
    const PrintedDocument doc = readPrinted(sampleReport());
    ASSERT_EQ(doc.pageCount, 2);
    EXPECT_EQ(doc.runs(1), (QStringList{"Doze pontos 1500", "Seis"}));
    EXPECT_EQ(doc.runs(2), (QStringList{"Parágrafo de 2.500,00", "Página 2 de 2"}));
    ASSERT_EQ(doc.words.size(), 11);
    EXPECT_EQ(doc.words[0].page, 1);
    EXPECT_DOUBLE_EQ(doc.words[0].points, 12.0);  // 16 px at 96 per inch
    EXPECT_DOUBLE_EQ(doc.words[3].points, 6.0);   // 16 px drawn at half size
    EXPECT_DOUBLE_EQ(doc.words[4].points, 9.0);   // 12 px in a layout
    EXPECT_DOUBLE_EQ(doc.words[7].points, 7.5);   // 10 px

    EXPECT_THAT(smallWords(doc), ElementsAre("p.1 \"Seis\" 6,0 pt", "p.2 \"Página\" 7,5 pt", "p.2 \"2\" 7,5 pt",
                                             "p.2 \"de\" 7,5 pt", "p.2 \"2\" 7,5 pt"));
    EXPECT_THAT(smallWords(doc, 6.0), IsEmpty());
    EXPECT_THAT(numbersWithoutThousandsPoints(doc), ElementsAre("p.1 \"1500\""));

    // Where each run stands on the sheet, the painter's scale applied.
    const QRectF twelve = doc.find(1, QStringLiteral("Doze pontos 1500")).value(0).box;
    EXPECT_NEAR(twelve.left(), 50, 0.5);
    EXPECT_NEAR(twelve.top(), 50, 1);
    const QRectF six = doc.find(1, QStringLiteral("Seis")).value(0).box;
    EXPECT_NEAR(six.left(), 50, 0.5);
    EXPECT_NEAR(six.top(), 150, 1);
    EXPECT_NEAR(six.height(), twelve.height() / 2, 0.5);
}

// Sheets of lines one under the other in the body, "#" marking a heading (bold); the last
// sheet signed.
printing::Report linesReport(const QList<QStringList>& sheets)
{
    printing::Report report;
    for (const QStringList& lines : sheets)
        report.pages << [lines](QPainter& p, const QRectF& page, const printing::PageContext& c) {
            const QRectF body = printing::paintPageFrame(p, page, QStringLiteral("Relatório"), c);
            double y = body.top() + 10;
            for (const QString& line : lines) {
                const bool heading = line.startsWith(u'#');
                p.setFont(heading ? platform::Font::arial(14).bold() : platform::Font::arial(13));
                p.drawText(QRectF(body.left(), y, body.width(), 20), Qt::AlignLeft, heading ? line.mid(1) : line);
                y += 22;
            }
            if (c.isLast())
                printing::paintSignature(p, printing::signatureArea(body), c.signature);
        };
    return report;
}

TEST(PrintedText, FindsSheetsEndingWithAHeadingAndContinuationsOfWhatEnded)
{
    const PrintedDocument doc = readPrinted(
        linesReport({{"#1) A:", "a", "#2) B:"},
                     {"#2) B: (continuação)", "b", "#3) C:", "c", "#4) D:", "d"},
                     {"#3) C: (continuação)", "c"},
                     {"#4) D: (continuação)", "d"},
                     {"#5) E:", "Valor por extenso:", "e"},
                     {"#5) E: (continuação)", "e", "#6) F:"}}),
        {QStringLiteral("14/12/2026"), QStringLiteral("Ana Perita"), QStringLiteral("CREA 1")});
    // The signature under "6) F:" is not its content; "Valor por extenso:" is no heading of
    // its own (not in bold), and page 5 goes on as the sixth says.
    EXPECT_THAT(pageFlowFaults(doc),
                ElementsAre("p.1 termina com o título \"2) B:\"", "p.2 \"2) B: (continuação)\" sem o que continuar",
                            "p.3 \"3) C: (continuação)\" sem o que continuar",
                            "p.4 \"4) D: (continuação)\" sem o que continuar", "p.6 termina com o título \"6) F:\""));
    const PrintedDocument good = readPrinted(linesReport({{"#1) A:", "a", "#2) B:", "b"}, {"#2) B: (continuação)", "b"}}));
    EXPECT_THAT(pageFlowFaults(good), IsEmpty());
}

} // namespace
