// The sheets of the method reports laid out at their own size: long tables and sections go on
// over the next sheets, with the heading row again and never a heading alone at the bottom;
// columns stand text left, numbers right, every head inside its cell; the signature shares the
// last sheet with the end of the report.
#include "common/ReportSheets.h"
#include "tests/support/PrintedText.h"

#include <gtest/gtest.h>

using namespace testing_support;
using ReportSheets::Section;

namespace {

const printing::Signature Signed{QStringLiteral("14/12/2026"), QStringLiteral("Ana Perita"), QStringLiteral("CREA 1")};

ReportSheets::Document document()
{
    ReportHeader header;
    header.identification = QStringLiteral("Casa 01");
    header.grade = QStringLiteral("2");
    return ReportSheets::Document(QStringLiteral("Teste"), QStringLiteral("Relatório de Teste"),
                                  ReportSheets::identificationRows(header, false));
}

// Rows "1" to "count": an identification, a finish, an area and a value.
Section table(int count)
{
    Section s;
    s.heading = QStringLiteral("2) DOS CÁLCULOS:");
    s.tableHeads = {QStringLiteral("Nº"), QStringLiteral("Identificação"), QStringLiteral("Padrão de Acabamento"),
                    QStringLiteral("Área ( m2 )"), QStringLiteral("Valor (R$)")};
    for (int i = 1; i <= count; ++i)
        s.tableRows << QStringList{QString::number(i), QStringLiteral("Muro %1").arg(i),
                                   i % 2 ? QStringLiteral("Alto") : QStringLiteral("Normal / Baixo"),
                                   QStringLiteral("%1,50").arg(i * 3), QStringLiteral("1.%1,00").arg(100 + i)};
    return s;
}

Section lines(const QString& heading, int count, const QString& prefix = QStringLiteral("Linha"))
{
    Section s;
    s.heading = heading;
    for (int i = 1; i <= count; ++i)
        s.lines << ReportSheets::ValueLine{QStringLiteral("%1 %2").arg(prefix).arg(i), QStringLiteral("(R$):"),
                                           QStringLiteral("%1,00").arg(i)};
    return s;
}

QRectF body(const printing::Report& report)
{
    return printing::pageFrameBody(report.orientation);
}

TEST(SheetFlow, ALongTableGoesOnOverTheNextSheetsWithItsHeadingRow)
{
    ReportSheets::Document doc = document();
    doc.addSections({table(70), lines(QStringLiteral("3) TOTAL:"), 1)});
    const printing::Report report = doc.report();
    ASSERT_GE(report.pageCount(), 3);
    const PrintedDocument printed = readPrinted(report, Signed);
    EXPECT_TRUE(smallWords(printed).isEmpty()) << smallWords(printed).join(u'\n').toStdString();

    int next = 1;
    for (int page = 1; page <= printed.pageCount; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(printed.find(page, QStringLiteral("Padrão de Acabamento")).size(), 1);
        EXPECT_EQ(printed.find(page, QStringLiteral("2) DOS CÁLCULOS: (continuação)")).size(), page > 1 ? 1 : 0);
        // The rows in order, none lost or repeated, all within the body.
        for (const PrintedRun& run : printed.pageRuns[page - 1]) {
            if (!run.text.startsWith(QLatin1String("Muro ")))
                continue;
            EXPECT_EQ(run.text, QStringLiteral("Muro %1").arg(next));
            ++next;
            EXPECT_LE(run.box.bottom(), body(report).bottom());
            EXPECT_GE(run.box.top(), body(report).top());
        }
    }
    EXPECT_EQ(next, 71);
    EXPECT_EQ(printed.find(report.pageCount(), QStringLiteral("Linha 1")).size(), 1);
}

TEST(SheetFlow, ColumnsStandTextLeftNumbersRightAndEveryHeadInsideItsCell)
{
    ReportSheets::Document doc = document();
    doc.addSections({table(6)});
    const PrintedDocument printed = readPrinted(doc.report());
    const QStringList heads{"Nº", "Identificação", "Padrão de Acabamento", "Área ( m2 )", "Valor (R$)"};
    QList<QRectF> headBoxes;
    for (const QString& head : heads) {
        ASSERT_EQ(printed.find(1, head).size(), 1) << head.toStdString();
        headBoxes << printed.find(1, head)[0].box;
    }
    // Heads in order, a margin of a cell's padding on each side between neighbours.
    for (qsizetype c = 1; c < headBoxes.size(); ++c)
        EXPECT_GE(headBoxes[c].left() - headBoxes[c - 1].right(), 2 * printing::mm(1.5) - 0.5) << c;

    const auto cell = [&](int row, int column) {
        const QStringList texts = table(6).tableRows[row];
        return printed.find(1, texts[column]).value(0).box;
    };
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        // Text to the left of its cell, under its head.
        EXPECT_NEAR(cell(row, 1).left(), headBoxes[1].left(), 0.5);
        EXPECT_NEAR(cell(row, 2).left(), headBoxes[2].left(), 0.5);
        // Numbers to the right, their head too.
        EXPECT_NEAR(cell(row, 3).right(), headBoxes[3].right(), 0.5);
        EXPECT_NEAR(cell(row, 4).right(), headBoxes[4].right(), 0.5);
    }
}

// However much comes before it, a section's heading stays on the sheet of its first line, a
// table's heading row on the sheet of its first row, and the signature on the sheet of the
// report's last line, clear of it.
TEST(SheetFlow, HeadingsStayWithWhatFollowsAndTheSignatureWithTheEnd)
{
    for (int filler = 24; filler <= 56; ++filler) {
        SCOPED_TRACE(filler);
        ReportSheets::Document doc = document();
        Section last = table(3);
        last.heading = QStringLiteral("4) TABELA FINAL:");
        doc.addSections({lines(QStringLiteral("2) DADOS:"), filler, QStringLiteral("Dado")),
                         lines(QStringLiteral("3) SEÇÃO SEGUINTE:"), 2, QStringLiteral("Seguinte")), last,
                         lines(QStringLiteral("5) FIM:"), 2)});
        const printing::Report report = doc.report();
        const PrintedDocument printed = readPrinted(report, Signed);
        for (int page = 1; page <= printed.pageCount; ++page) {
            const QString text = printed.pageText(page);
            const auto shows = [&](const char* run) { return !printed.find(page, QString::fromUtf8(run)).isEmpty(); };
            if (shows("3) SEÇÃO SEGUINTE:"))
                EXPECT_TRUE(shows("Seguinte 1")) << page;
            if (shows("4) TABELA FINAL:"))
                EXPECT_TRUE(shows("Muro 1")) << page;
            if (shows("Padrão de Acabamento"))
                EXPECT_TRUE(text.contains(QStringLiteral("Muro "))) << page;
            if (shows("5) FIM:"))
                EXPECT_TRUE(shows("Linha 1")) << page;
        }
        const int end = printed.pageCount;
        ASSERT_EQ(printed.find(end, QStringLiteral("Linha 2")).size(), 1);
        ASSERT_EQ(printed.find(end, QStringLiteral("Ana Perita")).size(), 1);
        const QRectF band = printing::signatureArea(body(report));
        EXPECT_LT(printed.find(end, QStringLiteral("Linha 2"))[0].box.bottom(), band.top());
    }
}

// However long the table, its last row never stands alone on a sheet.
TEST(SheetFlow, ATableNeverLeavesItsLastRowAlone)
{
    int split = 0;
    for (int rows = 26; rows <= 40; ++rows) {
        SCOPED_TRACE(rows);
        ReportSheets::Document doc = document();
        doc.addSections({table(rows)});
        const PrintedDocument printed = readPrinted(doc.report());
        if (printed.pageCount < 2)
            continue;
        ++split;
        EXPECT_GE(printed.runs(printed.pageCount).filter(QStringLiteral("Muro ")).size(), 2);
    }
    EXPECT_GT(split, 0);
}

// A text longer than a sheet goes on line by line, at its size.
TEST(SheetFlow, ALongTextGoesOnOverTheNextSheet)
{
    ReportSheets::Document doc = document();
    Section notes;
    notes.heading = QStringLiteral("6) OBSERVAÇÕES GERAIS:");
    QStringList paragraphs;
    for (int i = 1; i <= 70; ++i)
        paragraphs << QStringLiteral("Parágrafo %1 das observações.").arg(i);
    notes.texts << ReportSheets::TextBlock{QString(), paragraphs.join(u'\n')};
    doc.addSections({notes});
    const printing::Report report = doc.report();
    ASSERT_GE(report.pageCount(), 2);
    const PrintedDocument printed = readPrinted(report, Signed);
    EXPECT_TRUE(smallWords(printed).isEmpty());
    EXPECT_TRUE(printed.text().contains(QStringLiteral("Parágrafo 70 das observações.")));
    EXPECT_EQ(printed.find(2, QStringLiteral("6) OBSERVAÇÕES GERAIS: (continuação)")).size(), 1);
    for (int page = 1; page <= printed.pageCount; ++page)
        for (const PrintedRun& run : printed.pageRuns[page - 1])
            if (run.text.startsWith(QLatin1String("Parágrafo")))
                EXPECT_LE(run.box.bottom(), body(report).bottom()) << run.text.toStdString();
}

} // namespace
