// What a printed document puts on paper, word by word, with the size each word is printed at:
// the pages of a report are painted on a device that records every piece of text the painter
// draws (its font and the painter's scale at that moment) instead of drawing it. The same
// painting goes to the printer, the PDF and the preview, so what is read here is what a reader
// of any of them gets.
//
//     const PrintedDocument doc = readPrinted(report);
//     EXPECT_THAT(smallWords(doc), IsEmpty());          // nothing under 8 pt
//     EXPECT_THAT(numbersWithoutThousandsPoints(doc), IsEmpty());
//     EXPECT_TRUE(doc.pageText(1).contains("V.Ofert (R$)"));
//     EXPECT_THAT(pageFlowFaults(doc), IsEmpty());         // no sheet ends with a heading
#pragma once
#include "common/Printing.h"
#include "platform/PrintJob.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace testing_support {

// One word as printed: its page (1-based), its text and its height in points.
struct PrintedWord {
    int page = 0;
    QString text;
    double points = 0;
};

// A run of text as painted at once: its text, size and the box it takes on the sheet (page
// pixels, from the sheet's top-left corner).
struct PrintedRun {
    QString text;
    double points = 0;
    QRectF box;
    bool bold = false;
};

struct PrintedDocument {
    int pageCount = 0;
    QList<PrintedWord> words; // in painting order
    // The text of page (1-based) as painted, one painted run a line: for looking a text up.
    QStringList runs(int page) const;
    QString pageText(int page) const { return runs(page).join(u'\n'); }
    // Every page's text, pages apart by a blank line.
    QString text() const;
    // The runs of page whose text is text.
    QList<PrintedRun> find(int page, const QString& text) const;

    QList<QList<PrintedRun>> pageRuns; // per page, the runs of text in painting order
    // The body of every sheet, between the frame's heading and its footer.
    QRectF body;
    // The lines of the signature block the document was signed with.
    QStringList signatureLines;
    // The runs of page's body in reading order, line by line and left to right: not the
    // frame's heading and footer, nor the signature block of the last sheet.
    QList<PrintedRun> bodyRuns(int page) const;
};

// Paints every page of report (signed by signature) and reads what it printed.
PrintedDocument readPrinted(const printing::Report& report, const printing::Signature& signature = {});
// Reads what a print job sent to the host printed: its sheets in printing order, each once
// (page n of the document read is the job's n-th sheet).
PrintedDocument readPrinted(const platform::PrintJob& job);

// Every page of document, run by run (page, box, size, weight and text), and a hash of each
// page as painted: two versions of the program print a document alike when their dumps are equal.
QString dump(const PrintedDocument& document, const printing::Report& report, const printing::Signature& signature);

// The smallest size a reader is given.
inline constexpr double MinimumPoints = 8.0;

// The words printed under points, each as "p.2 \"word\" 6,5 pt".
QStringList smallWords(const PrintedDocument& document, double points = MinimumPoints);

// The numbers of four or more integer digits printed without their thousands points
// ("1234", "150000,00", "12000.5"), or grouped wrongly ("1.2345"), each as "p.1 \"1850,00\"".
// Not quantities, so never counted: dates ("14/12/2026"), years ("de 2026"), the standard's
// number and year ("NBR 14653 / 2011"), section and version numbers ("2.2.1)", "6.0"), and
// numbers inside words ("CREA-12345", "Casa1234"). A house number ("Nº: 1200") is a number
// the checker cannot tell from a quantity: documents under test give short ones.
QStringList numbersWithoutThousandsPoints(const PrintedDocument& document);

// The same test on one run of text: the offending numbers it holds.
QStringList numbersWithoutThousandsPoints(const QString& run);

// A heading as the sheets print it: bold, ending in ":" ("5) Características da Loja:",
// "OBSERVAÇÕES GERAIS:"), or a heading again over what goes on from the sheet before
// ("2) DOS CÁLCULOS: (continuação)").
bool isHeading(const PrintedRun& run);

// The faults of how a document's content falls on its sheets, each as "p.1 ...":
// - a sheet whose body ends with a heading (nothing of its content under it on that sheet);
// - a heading "(continuação)" that is not where its section goes on: the sheet before must
//   end with that section (no heading of its size after it) with some content of it under
//   its heading, and the continuation must come before any other heading of its size.
QStringList pageFlowFaults(const PrintedDocument& document);

} // namespace testing_support
