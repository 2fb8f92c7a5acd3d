// The printed full report, urban and rural: result pages 1 to 3 as they stand, each on an A4
// sheet under the report's header, the signature of the print dialog on the last sheet.
//
// The sheets are drawn from the texts the pages show, captured when the report is built, so
// a report handed to the print dialog does not change while the dialog is open.
//
// Every sheet has the program's frame (printing::paintPageFrame), the report's header block
// (complete on the first sheet, its identification and date on the others) and, when it is the
// report's last sheet, the signature. A sheet's own content is a
// BodyPainter, which paints inside the body it is given; a page is added with one line:
//
//     FullReportPrint::Document document(ReportSide::Urban, UrbanFullReport.Header);
//     document.addResultPages(*FormComRes1, *FormComRes2, *FormComRes3); // pages 1 to 3
//     document.addPage([=](QPainter& p, const QRectF& body) { ... });   // a sheet of its own
//     document.addPage(FormComRes4->printedPage());                     // or a whole page
//     TFormImpComparativo dialog(document.report());
#pragma once
#include "common/Printing.h"
#include "comparison/ComparisonDataSet.h"
#include "comparison/ResultPageParts.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

class QPainter;
class ResultPage1;
class ResultPage2;
class ResultPage3;

namespace FullReportPrint {

// Paints one sheet's content inside body (page pixels, below the header, above the footer
// and, on the last sheet, above the signature).
using BodyPainter = std::function<void(QPainter& painter, const QRectF& body)>;

// ----- what the sheets show -----------------------------------------------------------------

// A line of a result page: caption, unit and the value as the page shows it.
struct ValueLine {
    QString caption; // "Nº de amostras"
    QString unit;    // "(Ud):"
    QString value;   // "5"
    bool bold = false;
};

// A bordered panel of a result page: its heading, its lines, then its free texts (a verdict,
// the value in words, the notes), each under its own caption.
struct TextBlock {
    QString caption; // "OBS:"; empty: none
    QString text;
    QColor color = Qt::black;
    bool bold = false;
};

struct Section {
    QString heading;           // "5.5) INTERVALO DE CONFIANÇA:"
    QString note;              // the page's note under the heading, if any
    QList<ValueLine> lines;
    // A table instead of lines: its column heads and rows (the frequency table).
    QStringList tableHeads;
    QList<QStringList> tableRows;
    QList<TextBlock> texts;
};

using SheetContents = QList<Section>;

// The contents of each result page, read from its controls.
SheetContents firstPageContents(const ResultPage1& page);
SheetContents secondPageContents(const ResultPage2& page);
SheetContents thirdPageContents(const ResultPage3& page);

// Paints sections one under the other from the top of body.
void paintSections(QPainter& painter, const QRectF& body, const SheetContents& sections);

// ----- the report -------------------------------------------------------------------------

class Document {
public:
    Document(ReportSide side, const ReportHeader& header);

    // Appends a sheet: the frame, the header and, on the last sheet, the signature around body.
    void addPage(BodyPainter body);
    // Appends a sheet that paints its own frame and signature (the chart pages').
    void addPage(printing::PagePainter page);
    // Appends pages 1 to 3: what the three result pages show now.
    void addResultPages(const ResultPage1& page1, const ResultPage2& page2, const ResultPage3& page3);

    const printing::Report& report() const { return report_; }

private:
    ReportSide side_;
    ReportHeader header_;
    printing::Report report_;
};

// The heading of every sheet: "Método Comparativo de Dados de Mercado - Imóveis Urbanos".
QString sheetHeading(ReportSide side);

// Paints the report's header block at the top of body and returns the body below it: complete
// on the first sheet, its first line (identification and date) on the others.
QRectF paintHeader(QPainter& painter, const QRectF& body, ReportSide side, const ReportHeader& header,
                   bool complete);

// The full report of each side as its start-up pages show it now: result pages 1 to 3, then
// the price-estimate and the dispersion chart pages (pages 4 and 5).
printing::Report Urban();
printing::Report Rural();

} // namespace FullReportPrint
