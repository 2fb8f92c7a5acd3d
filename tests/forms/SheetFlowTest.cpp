// The sheets of the method reports laid out at their own size: long tables and sections go on
// over the next sheets, with the heading row again and never a heading alone at the bottom;
// columns stand text left, numbers right, every head inside its cell; the signature shares the
// last sheet with the end of the report, the closing remarks whole; only what goes on is
// headed "(continuação)", and what has nothing to show is not printed.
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

// Texts made from pattern for 1 to count.
QStringList numbered(const char* pattern, int count)
{
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts << QString::fromUtf8(pattern).arg(i);
    return texts;
}

// The report's closing remarks, one paragraph a line.
Section remarks(const QStringList& paragraphs)
{
    Section s;
    s.heading = QStringLiteral("6) OBSERVAÇÕES GERAIS:");
    s.texts << ReportSheets::TextBlock{QString(), paragraphs.join(u'\n')};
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
        EXPECT_TRUE(pageFlowFaults(printed).isEmpty()) << pageFlowFaults(printed).join(u'\n').toStdString();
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
    doc.addSections({remarks(numbered("Parágrafo %1 das observações.", 70))});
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

// An improvements list across the sheet: its rows, the total, the total in words and the notes
// under their captions. Notes that do not fit under the rows with the signature go whole with it
// onto the next sheet, under their own caption: nothing there goes on from the sheet before (the
// total line taken over with them does, under the section's heading again).
TEST(SheetFlow, WhatEndedOnASheetIsNotContinuedOnTheNext)
{
    int alone = 0;
    for (int rows = 1; rows <= 16; ++rows)
        for (int notes = 1; notes <= 3; ++notes) {
            SCOPED_TRACE(QStringLiteral("%1 linhas, %2 de observações").arg(rows).arg(notes).toStdString());
            ReportSheets::Document doc = document();
            doc.setOrientation(QPageLayout::Landscape);
            Section list = table(rows);
            list.lines << ReportSheets::ValueLine{QStringLiteral("Valor final das Benfeitorias"), QStringLiteral("( R$ ):"),
                                                  QStringLiteral("1.239.509,69"), true};
            list.texts << ReportSheets::TextBlock{QStringLiteral("Valor por extenso:"), QStringLiteral("um milhão de reais")};
            list.texts << ReportSheets::TextBlock{QStringLiteral("Observações gerais:"),
                                                  numbered("Observação %1.", notes).join(u'\n')};
            doc.addSections({list});
            const PrintedDocument printed = readPrinted(doc.report(), Signed);
            EXPECT_TRUE(pageFlowFaults(printed).isEmpty()) << pageFlowFaults(printed).join(u'\n').toStdString();
            const int end = printed.pageCount;
            EXPECT_EQ(printed.find(end, QStringLiteral("Observações gerais:")).size(), 1);
            EXPECT_EQ(printed.find(end, QStringLiteral("Observação %1.").arg(notes)).size(), 1);
            EXPECT_EQ(printed.find(end, QStringLiteral("Observação 1.")).size(), 1);
            // Past the rows, the last sheet goes on with the section where it takes the total line
            // over; notes alone under their caption go on with nothing.
            if (end > 1 && !printed.pageText(end).contains(QStringLiteral("Muro "))) {
                const bool total = !printed.find(end, QStringLiteral("Valor final das Benfeitorias")).isEmpty();
                alone += total ? 0 : 1;
                EXPECT_EQ(printed.pageText(end).contains(QStringLiteral("(continuação)")), total);
            }
            if (rows <= 3)
                EXPECT_EQ(end, 1);
        }
    EXPECT_GT(alone, 0);
}

// However much comes before them, the closing remarks go whole onto the signature's sheet.
TEST(SheetFlow, TheClosingRemarksGoWholeWithTheSignature)
{
    for (int filler = 24; filler <= 56; filler += 2) {
        SCOPED_TRACE(filler);
        ReportSheets::Document doc = document();
        const QStringList notes = numbered("Observação %1 do avaliador.", 8);
        doc.addSections({lines(QStringLiteral("2) DADOS:"), filler, QStringLiteral("Dado")), remarks(notes)});
        const PrintedDocument printed = readPrinted(doc.report(), Signed);
        EXPECT_TRUE(pageFlowFaults(printed).isEmpty()) << pageFlowFaults(printed).join(u'\n').toStdString();
        const int end = printed.pageCount;
        EXPECT_EQ(printed.find(end, QStringLiteral("6) OBSERVAÇÕES GERAIS:")).size(), 1);
        for (const QString& line : notes)
            EXPECT_EQ(printed.find(end, line).size(), 1) << line.toStdString();
    }
}

// A text left blank is not printed with its caption, nor a table without rows with its heading
// row, nor a section with nothing under its heading.
TEST(SheetFlow, WhatHasNothingToShowIsNotPrinted)
{
    ReportSheets::Document doc = document();
    Section blank;
    blank.heading = QStringLiteral("4) OBSERVAÇÕES GERAIS:");
    blank.texts << ReportSheets::TextBlock{QString(), QStringLiteral(" \n\n ")};
    Section empty = table(0);
    empty.heading = QStringLiteral("5) TABELA VAZIA:");
    Section words = lines(QStringLiteral("3) CONCLUSÃO:"), 1);
    words.texts << ReportSheets::TextBlock{QStringLiteral("Valor por extenso:"), QString()};
    words.texts << ReportSheets::TextBlock{QStringLiteral("OBS:"), QStringLiteral("\nAmostras de dezembro.\n\n")};
    doc.addSections({words, blank, empty});
    const PrintedDocument printed = readPrinted(doc.report(), Signed);
    ASSERT_EQ(printed.pageCount, 1);
    const QStringList runs = printed.runs(1);
    EXPECT_TRUE(runs.contains(QStringLiteral("3) CONCLUSÃO:")));
    EXPECT_TRUE(runs.contains(QStringLiteral("Amostras de dezembro.")));
    for (const char* gone : {"Valor por extenso:", "4) OBSERVAÇÕES GERAIS:", "5) TABELA VAZIA:", "Padrão de Acabamento"})
        EXPECT_FALSE(runs.contains(QString::fromUtf8(gone))) << gone;
    // "OBS:" and its one line, without the blank lines around it.
    const qsizetype obs = runs.indexOf(QStringLiteral("OBS:"));
    ASSERT_GE(obs, 0);
    EXPECT_EQ(runs.value(obs + 1), QStringLiteral("Amostras de dezembro."));
}

} // namespace
