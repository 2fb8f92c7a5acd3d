// A print job: the pages of a document, each painted by a function, sent to a printer or
// written to a PDF file. The host prints it (platform::host().print / preview); the painting
// of the pages on a paged device is shared here by every host, so what the tests write to a
// PDF is painted exactly as what the program sends to a printer.
#pragma once
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;
class QPagedPaintDevice;

namespace platform {

// Pages are painted in page pixels: 1/96 inch, the forms' own pixel. Fonts given in pixels
// (platform::Font) keep their size on every device; point-size fonts would be scaled twice.
inline constexpr double PagePixelsPerInch = 96.0;
inline constexpr double PagePixelsPerMm = PagePixelsPerInch / 25.4;

// An A4 sheet in page pixels (about 793.7 x 1122.5 upright).
QSizeF a4PageSize(QPageLayout::Orientation orientation = QPageLayout::Portrait);

struct PrintJob {
    // Name of the document: the print queue's entry and the PDF's title.
    QString documentName;
    // Every page is an A4 sheet in this orientation, painted to its very edges (no margins of
    // the device: the page painter leaves its own).
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Paints page pageIndex (0-based) on painter; page is the whole sheet in page pixels,
    // starting at (0, 0).
    std::function<void(QPainter& painter, const QRectF& page, int pageIndex)> paintPage;
    // The pages to print, 0-based, in printing order.
    QList<int> pages;
    // Copies of the pages, collated. A PDF file holds each page once whatever the copies.
    int copies = 1;
    // An installed printer (one of host().printers()); ignored when pdfFile is given.
    QString printerName;
    // When not empty, the job is written to this PDF file instead of a printer.
    QString pdfFile;
    // Called after each printed sheet with the sheets done and the total; may be empty.
    std::function<void(int done, int total)> progress;

    bool toPdf() const { return !pdfFile.isEmpty(); }
};

// Paints the job's pages, copies times over, on device (already set to A4 at the job's
// orientation, full page). Returns false when the device could not be painted on.
bool paintPrintJob(QPagedPaintDevice& device, const PrintJob& job, int copies);

// Writes the job's pages to job.pdfFile, replacing the file only when the whole document was
// written. Returns false (and leaves any old file as it was) when it could not.
bool writePdf(const PrintJob& job);

} // namespace platform
