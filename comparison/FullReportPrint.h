// The printed full report, urban and rural: the market data of the input form (MarketDataSheet),
// result pages 1 and 2 as they stand, the two chart pages, and result page 3 with the
// conclusion; each from a new A4 sheet under the report's header, the signature of the print
// dialog on the last sheet, under the conclusion.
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
#include "common/ReportSheets.h"
#include "common/ResultPageParts.h"
#include "comparison/ComparisonDataSet.h"

#include <QString>

#include <optional>

class QLineEdit;
class QPainter;
class QPlainTextEdit;
class ResultPage1;
class ResultPage2;
class ResultPage3;

namespace FullReportPrint {

using BodyPainter = ReportSheets::BodyPainter;

// ----- what the sheets show -----------------------------------------------------------------

using ValueLine = ReportSheets::ValueLine;
using TextBlock = ReportSheets::TextBlock;
using Section = ReportSheets::Section;
using SheetContents = ReportSheets::SheetContents;

// The contents of each result page, read from its controls.
SheetContents firstPageContents(const ResultPage1& page);
SheetContents secondPageContents(const ResultPage2& page);
SheetContents thirdPageContents(const ResultPage3& page);

// ----- the report -------------------------------------------------------------------------

// The two reports of the comparison method: the full report and the technical opinion.
enum class Kind { FullReport, Opinion };

// The conclusion of a last result page: area and arbitrated value (as their stored fields print),
// total (bold) and the total in words under them.
Section conclusionSection(const QString& heading, ReportSide side, const QString& area, const QString& unitValue,
                          const QLineEdit* total, const QPlainTextEdit* words);
// The general notes under heading; nothing when they are empty.
std::optional<Section> notesSection(const QString& heading, const QString& notes);

// The report of one side: its title and heading, the identification from header (the opinion's
// has no report type).
class Document : public ReportSheets::Document {
public:
    Document(ReportSide side, const ReportHeader& header, Kind kind = Kind::FullReport);

    // Appends pages 1 to 3: what the three result pages show now.
    void addResultPages(const ResultPage1& page1, const ResultPage2& page2, const ResultPage3& page3);
};

// The heading of every sheet: "Método Comparativo de Dados de Mercado - Imóveis Urbanos"
// ("PTAM - Método ..." for the opinion).
QString sheetHeading(ReportSide side, Kind kind = Kind::FullReport);
// The header block's rows of a report of kind.
ReportSheets::HeaderRows headerRows(const ReportHeader& header, ReportSide side, Kind kind);

// Paints the report's header block at the top of body and returns the body below it: complete
// on the first sheet, its first line (identification and date) on the others.
QRectF paintHeader(QPainter& painter, const QRectF& body, ReportSide side, const ReportHeader& header,
                   bool complete);

// The full report of one side: the market data of data, result pages 1 and 2, the price-estimate
// and the dispersion chart pages, then result page 3, its conclusion signed on the last sheet.
printing::Report report(ReportSide side, const ComparisonDataSet& data, const ResultPage1& page1,
                        const ResultPage2& page2, const ResultPage3& page3, printing::PagePainter prices,
                        printing::PagePainter dispersion);
// The full report of each side as its input form and start-up pages show it now.
printing::Report Urban();
printing::Report Rural();

} // namespace FullReportPrint
