/*
 * Paints a print job's pages on any paged device and writes a job to a PDF file. writePdf opens a
 * QSaveFile, sets up a 300 dpi A4 writer with no margins and hands it to paintPrintJob.
 * paintPrintJob scales each sheet from a4PageSize's page pixels to the device's own, so page
 * functions paint one sheet size on a printer or a PDF. The file is committed only when every page
 * was painted.
 */
#include "platform/PrintJob.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace platform {

QSizeF a4PageSize(QPageLayout::Orientation orientation)
{
    const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    // A4's millimetres times 96 / 25.4 give page pixels; landscape swaps the sides.
    const QSizeF upright(mm.width() * PagePixelsPerMm, mm.height() * PagePixelsPerMm);
    return orientation == QPageLayout::Portrait ? upright : upright.transposed();
}

bool paintPrintJob(QPagedPaintDevice& device, const PrintJob& job, int copies)
{
    if (!job.paintPage)
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QSizeF page = a4PageSize(job.orientation);
    // The device's whole sheet in its own pixels, whatever its resolution.
    const double sx = device.width() / page.width();
    const double sy = device.height() / page.height();
    // Negative copies count as zero here, and the loop then runs no copy.
    const int total = std::max(0, copies) * static_cast<int>(job.pages.size());
    int done = 0;
    for (int copy = 0; copy < copies; ++copy) {
        for (int index : job.pages) {
            // A new sheet before every page but the first; when the device can't give one, the
            // painter is ended and the job fails.
            if (done > 0 && !device.newPage()) {
                painter.end();
                return false;
            }
            // save and restore keep one page's scale and clip from piling onto the next.
            painter.save();
            painter.scale(sx, sy);
            painter.setClipRect(QRectF(QPointF(0, 0), page));
            job.paintPage(painter, QRectF(QPointF(0, 0), page), index);
            painter.restore();
            ++done;
            if (job.progress)
                job.progress(done, total);
        }
    }
    return painter.end();
}

bool writePdf(const PrintJob& job)
{
    // Nothing to write is a failure, not an empty file.
    if (job.pdfFile.isEmpty() || job.pages.isEmpty())
        return false;
    QSaveFile file(job.pdfFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool painted = false;
    {
        // The writer lives in its own scope, so it is destroyed before the file is committed or
        // cancelled.
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setTitle(job.documentName);
        writer.setCreator(QStringLiteral("Quintor 6.0"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), job.orientation, QMarginsF(0, 0, 0, 0)));
        painted = paintPrintJob(writer, job, 1);
    }
    if (!painted) {
        // Discards what was written, leaving any old file as it was.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace platform
