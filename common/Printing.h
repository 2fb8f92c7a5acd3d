// Printing of the program's reports: a report is an ordered list of A4 pages, each painted by
// a function on a QPainter. The print dialogs print it on the printer the user picked, with
// the pages and copies chosen, show its preview, or write it to a PDF file through the "PDF"
// entry of their printer list. Everything that leaves the program goes through the host.
//
// How a report is handed to its print dialog:
//
//     printing::Report report;
//     report.title = QStringLiteral("Laudo - Comparativo");
//     report.pages << [](QPainter& p, const QRectF& page, const printing::PageContext& c) {
//         const QRectF body = printing::paintPageFrame(p, page, QStringLiteral("Estatística"), c);
//         ... paint the page inside body ...
//         if (c.isLast())
//             printing::paintSignature(p, printing::signatureArea(body), c.signature);
//     };
//     std::unique_ptr<TFormImpComparativo> dialog(new TFormImpComparativo(report));
//     dialog->showModal();
//
// Units: a page is painted in page pixels, 1/96 inch (an A4 sheet upright is about
// 793.7 x 1122.5; use printing::mm(x) for millimetres), from (0, 0) at the sheet's top-left
// corner to its very edges. Give fonts in pixels (platform::Font::arial(12)), never in points.
// The page painter reads what it shows from values captured when the report was built, not
// from widgets that may be gone by the time the page is painted.
#pragma once
#include "calc/PrintedNumbers.h"
#include "platform/PrintJob.h"

#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

namespace printing {

// Millimetres in page pixels.
constexpr double mm(double millimetres)
{
    return millimetres * platform::PagePixelsPerMm;
}

// The data the user types into a report's print dialog, printed on the report's last sheet.
struct Signature {
    QString date;           // as typed, "14/12/2026"; empty when nothing was typed
    QString name;
    QString professionalId; // "CREA 12345/D-SP", "CRECI ...", "CNAI ..."
    bool isEmpty() const { return date.isEmpty() && name.isEmpty() && professionalId.isEmpty(); }
};

// What a page painter knows of its place in the report.
struct PageContext {
    int number = 1;      // 1-based number of this page in the report (not among the printed ones)
    int count = 1;       // pages of the report
    Signature signature; // the print dialog's signature data (the same for every page)
    // The report's last sheet: the one that carries the signature.
    bool isLast() const { return number == count; }
};

using PagePainter = std::function<void(QPainter& painter, const QRectF& page, const PageContext& context)>;

struct Report {
    // Name of the document: print queue, PDF title and the PDF file name offered.
    QString title;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // The pages in order; page n of the print dialogs ("Página 0n") is pages[n - 1].
    QList<PagePainter> pages;
    int pageCount() const { return static_cast<int>(pages.size()); }
};

// --- Printing
struct PrintChoice {
    QList<int> pages;          // 0-based page indices of the report, in printing order
    int copies = 1;            // 1 to 5; a PDF holds each page once
    QString printerName;       // the chosen installed printer; ignored when pdf is set
    bool pdf = false;          // the "PDF" entry was chosen (common/PrintDialogSupport.h)
    Signature signature;
};

// Prints report as chosen. For the "PDF" entry the user names the file first
// (host().saveFileName; ".pdf" is added when missing). Returns false when the user cancelled
// the file name; throws Calc::UserError with the message for the user when the choice
// names no page of the report, or the printer or the file failed. progress, when given, is
// called after every sheet with (sheets done, total).
bool printReport(const Report& report, const PrintChoice& choice,
                 const std::function<void(int done, int total)>& progress = {});

// Shows the preview of the chosen pages (host().preview). Throws Calc::UserError when the
// choice names no page of the report.
void previewReport(const Report& report, const PrintChoice& choice);

// Page index of report painted into an image of scale x the sheet's page-pixel size: for
// looking at a page and for tests.
QImage renderPage(const Report& report, int index, const Signature& signature = {}, double scale = 1.0);

// --- Numbers on paper (PrintedNumbers::NumberKind, printedNumber): calc/PrintedNumbers.h

// --- Drawing helpers shared by the report pages
// The program's page frame: 15 mm margins, heading centred at the top with a rule under it,
// a rule and the footer ("Quintor 6.0 - Avaliação de Imóveis", "Página n de m") at the bottom.
// Returns the body of the page between them.
QRectF paintPageFrame(QPainter& painter, const QRectF& page, const QString& heading, const PageContext& context);
// The body paintPageFrame leaves on a whole A4 sheet of orientation, found without painting
// anything: for laying out the pages of a report before they are painted.
QRectF pageFrameBody(QPageLayout::Orientation orientation = QPageLayout::Portrait);
// The band at the bottom of body where the signature block goes (35 mm high).
QRectF signatureArea(const QRectF& body);
// The signature block: a line for the signature, the name, the professional identification
// and the date under it, centred in area. Empty data leave their lines blank.
void paintSignature(QPainter& painter, const QRectF& area, const Signature& signature);

} // namespace printing
