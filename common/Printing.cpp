/*
 * Turns a Report and the user's PrintChoice into a platform::PrintJob and hands it to the host to
 * print, preview or write as a PDF; it also paints the page frame and signature block that report
 * pages share. printReport and previewReport both call checkPages first and then jobFor. The job's
 * paint callback holds its own copies of the report and the signature, so pages are painted from
 * those captured values. renderPage paints one page straight into an image. frameGeometry is the
 * one place the frame's layout is computed, for both paintPageFrame and pageFrameBody.
 */
#include "common/Printing.h"

#include "platform/Errors.h"
#include "platform/FontsAndColors.h"
#include "platform/Host.h"

#include <QFileInfo>
#include <QPainter>

namespace printing {

namespace {

// The pages of choice, checked against the report.
void checkPages(const Report& report, const PrintChoice& choice)
{
    // An empty report is refused before the choice is looked at, so the message says there is
    // nothing to print rather than asking for pages.
    if (report.pageCount() == 0)
        throw Calc::UserError(QStringLiteral("Não há páginas para imprimir."));
    if (choice.pages.isEmpty())
        throw Calc::UserError(QStringLiteral("Marque as páginas que deseja imprimir."));
    // Page numbers in the message are 1-based with two digits: index 2 is reported as "03", the
    // way the dialogs label their boxes.
    for (int index : choice.pages)
        if (index < 0 || index >= report.pageCount())
            throw Calc::UserError(
                QStringLiteral("A página %1 não faz parte deste relatório.").arg(index + 1, 2, 10, QLatin1Char('0')));
}

platform::PrintJob jobFor(const Report& report, const PrintChoice& choice)
{
    platform::PrintJob job;
    job.documentName = report.title;
    job.orientation = report.orientation;
    job.pages = choice.pages;
    // Copies outside 1 to 5 are pulled to the nearest bound: 0 becomes 1 and 9 becomes 5.
    job.copies = std::clamp(choice.copies, 1, 5);
    job.printerName = choice.printerName;
    // The callback keeps its own Report and Signature, so the job can still paint after the
    // caller's report and dialog fields are gone.
    const Report pages = report;
    const Signature signature = choice.signature;
    job.paintPage = [pages, signature](QPainter& painter, const QRectF& page, int index) {
        // number is the page's place in the whole report, not among the chosen pages, so
        // PageContext::isLast still finds the last sheet when it is printed alone.
        PageContext context{index + 1, pages.pageCount(), signature};
        // Saving and restoring keeps one page painter's pen, font or transform from leaking into
        // the next page.
        painter.save();
        pages.pages[index](painter, page, context);
        painter.restore();
    };
    return job;
}

// A file name offered for the PDF: the report's title without characters file systems refuse.
QString suggestedPdfName(const QString& title)
{
    QString name = title.trimmed();
    for (QChar& c : name)
        if (QStringLiteral("\\/:*?\"<>|").contains(c))
            c = u'-';
    // A title that is blank or only spaces still yields a usable file name.
    if (name.isEmpty())
        name = QStringLiteral("Relatório");
    return name + QStringLiteral(".pdf");
}

} // namespace

bool printReport(const Report& report, const PrintChoice& choice,
                 const std::function<void(int done, int total)>& progress)
{
    // Validation runs first, so a bad choice throws before any file dialog opens or any printer is
    // used.
    checkPages(report, choice);
    platform::PrintJob job = jobFor(report, choice);
    job.progress = progress;
    if (choice.pdf) {
        QString file = platform::host().saveFileName(QStringLiteral("Gravar PDF"),
                                                     QStringLiteral("Arquivos PDF (*.pdf)"),
                                                     suggestedPdfName(report.title));
        // An empty name means the user cancelled the file dialog; this is the only path that
        // returns false.
        if (file.isEmpty())
            return false;
        // The suffix test ignores case: "laudo.PDF" is kept, "laudo" becomes "laudo.pdf" and
        // "laudo.txt" becomes "laudo.txt.pdf".
        if (QFileInfo(file).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
            file += QStringLiteral(".pdf");
        job.pdfFile = file;
        if (!platform::host().print(job))
            throw Calc::UserError(
                QStringLiteral("Não foi possível gravar o arquivo PDF:\r%1").arg(QFileInfo(file).absoluteFilePath()));
        return true;
    }
    // A printer name is required only on this path; a PDF job names a file instead.
    if (choice.printerName.isEmpty())
        throw Calc::UserError(QStringLiteral("Selecione uma impressora."));
    if (!platform::host().print(job))
        throw Calc::UserError(
            QStringLiteral("Não foi possível imprimir na impressora \"%1\".").arg(choice.printerName));
    return true;
}

void previewReport(const Report& report, const PrintChoice& choice)
{
    checkPages(report, choice);
    platform::host().preview(jobFor(report, choice));
}

QImage renderPage(const Report& report, int index, const Signature& signature, double scale)
{
    // The image is the sheet size times scale: with scale 2, an upright A4 of about 793.7 x 1122.5
    // page pixels gives a 1587 x 2245 image.
    const QSizeF size = platform::a4PageSize(report.orientation);
    QImage image((size * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // An index outside the report yields a blank white sheet instead of an error.
    if (index < 0 || index >= report.pageCount())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scaling the painter lets the page painter keep working in page pixels whatever the image
    // size.
    painter.scale(scale, scale);
    report.pages[index](painter, QRectF(QPointF(0, 0), size), PageContext{index + 1, report.pageCount(), signature});
    return image;
}

namespace {

struct FrameGeometry {
    QRectF heading;
    QRectF footer;
    QRectF body;
};

FrameGeometry frameGeometry(const QRectF& page)
{
    // On an upright A4 (210 x 297 mm) the inner box is 180 x 267 mm. The heading spans 15 to 25
    // mm, the footer 276 to 282 mm, and the body runs from 31 to 272 mm, which makes it 241 mm
    // tall.
    const QRectF inner = page.adjusted(mm(15), mm(15), -mm(15), -mm(15));
    const QRectF heading(inner.left(), inner.top(), inner.width(), mm(10));
    const QRectF footer(inner.left(), inner.bottom() - mm(6), inner.width(), mm(6));
    return {heading, footer,
            QRectF(QPointF(inner.left(), heading.bottom() + mm(6)), QPointF(inner.right(), footer.top() - mm(4)))};
}

} // namespace

QRectF paintPageFrame(QPainter& painter, const QRectF& page, const QString& heading, const PageContext& context)
{
    const FrameGeometry g = frameGeometry(page);
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setFont(platform::Font::arial(18).bold());
    painter.drawText(g.heading, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, heading);
    // The rule under the heading sits 2 mm below it, inside the 6 mm gap before the body.
    painter.drawLine(QPointF(g.heading.left(), g.heading.bottom() + mm(2)),
                     QPointF(g.heading.right(), g.heading.bottom() + mm(2)));
    // The footer rule sits 1 mm above the footer, inside the 4 mm gap after the body.
    painter.drawLine(QPointF(g.footer.left(), g.footer.top() - mm(1)), QPointF(g.footer.right(), g.footer.top() - mm(1)));
    painter.setFont(platform::Font::arial(11));
    painter.drawText(g.footer, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
    painter.drawText(g.footer, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Página %1 de %2").arg(context.number).arg(context.count));
    painter.restore();
    return g.body;
}

QRectF pageFrameBody(QPageLayout::Orientation orientation)
{
    // Uses the same frameGeometry as paintPageFrame on a sheet placed at (0, 0), so the result
    // matches what paintPageFrame returns for a full page painted from the origin.
    return frameGeometry(QRectF(QPointF(0, 0), platform::a4PageSize(orientation))).body;
}

QRectF signatureArea(const QRectF& body)
{
    // The band is the bottom 35 mm of body at full width; if body is less than 35 mm tall, the
    // band starts above body's top.
    return QRectF(body.left(), body.bottom() - mm(35), body.width(), mm(35));
}

void paintSignature(QPainter& painter, const QRectF& area, const Signature& signature)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    // The signature line is at most 100 mm long and centred; in a narrower area it takes the whole
    // width.
    const double lineWidth = std::min(area.width(), mm(100));
    const double left = area.center().x() - lineWidth / 2;
    // Measured from the area's top, the line is at 12 mm, the name at 13 to 19 mm, the
    // identification at 19 to 25 mm and the date at 26 to 32 mm, all within the 35 mm of
    // signatureArea.
    const double lineY = area.top() + mm(12);
    painter.drawLine(QPointF(left, lineY), QPointF(left + lineWidth, lineY));
    const QRectF nameRect(area.left(), lineY + mm(1), area.width(), mm(6));
    painter.setFont(platform::Font::arial(13).bold());
    painter.drawText(nameRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, signature.name);
    painter.setFont(platform::Font::arial(12));
    const QRectF idRect = nameRect.translated(0, mm(6));
    painter.drawText(idRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, signature.professionalId);
    // Only the date line is skipped when its text is empty; an empty name or identification simply
    // draws nothing in its place.
    if (!signature.date.isEmpty())
        painter.drawText(idRect.translated(0, mm(7)), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                         QStringLiteral("Data: %1").arg(signature.date));
    painter.restore();
}

} // namespace printing
