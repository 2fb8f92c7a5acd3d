/*
 * Prints chart pages: the program's frame and heading, then the picture blocks stacked down the
 * centre under their titles, then note lines, with a signature area kept clear on the last sheet.
 * paintChartPage first measures total height and widest block at scale 1. It then picks one scale,
 * never above 1, that fits both into the body, and paints everything under one translated and
 * scaled painter. Every state change is bracketed by save and restore, so the caller's painter
 * comes back unchanged.
 */
#include "comparison/ChartPrinting.h"

#include "comparison/ChartDrawing.h"
#include "platform/FontsAndColors.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace chartprint {

namespace {

QFont titleFont()
{
    return platform::Font::arial(12).bold();
}

QFont noteFont()
{
    return platform::Font::arial(12);
}

constexpr double Gap = 14; // between blocks, in page pixels before scaling

} // namespace

void drawText(QPainter& painter, QPoint pos, const QString& text, const QFont& font, const QColor& color,
              const QColor& background)
{
    painter.save();
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    // The area is sized to the text's advance and line height, so a background fills exactly
    // behind the text, as an opaque label would.
    const QRect area(pos, QSize(metrics.horizontalAdvance(text), metrics.height()));
    // The default QColor() is invalid, so no background is painted unless one is passed.
    if (background.isValid())
        painter.fillRect(area, background);
    painter.setPen(color);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.restore();
}

void paintPanelBackground(QPainter& painter, QSize size)
{
    // Through drawRectangle, the border falls on the panel's last column and row (width - 1,
    // height - 1) and the cream fills the inside.
    charts::drawRectangle(painter, 0, 0, size.width(), size.height(), platform::Colors::black, platform::Colors::cream);
}

void paintChartPage(QPainter& painter, const QRectF& page, const printing::PageContext& context,
                    const QString& heading, const std::vector<Block>& blocks, const QStringList& notes)
{
    const QRectF body = printing::paintPageFrame(painter, page, heading, context);
    QRectF area = body;
    QRectF signature;
    if (context.isLast()) {
        signature = printing::signatureArea(body);
        // Blocks and notes must end 4 mm above the signature area.
        area.setBottom(signature.top() - printing::mm(4));
    }

    painter.save();
    painter.setFont(titleFont());
    const double titleLine = painter.fontMetrics().height() + 2;
    painter.setFont(noteFont());
    const double noteLine = painter.fontMetrics().height() + 4;
    painter.restore();

    // Everything at one scale, no larger than on screen.
    double height = notes.size() * noteLine;
    // A Gap follows every block, the last included. For example, two 369-pixel blocks with one
    // 20-pixel title line each need 2 x 403 = 806 plus the notes; a 700-pixel area then gives a
    // scale of about 0.87.
    double width = 0;
    for (const Block& b : blocks) {
        height += b.title.size() * titleLine + b.size.height() + Gap;
        width = std::max(width, static_cast<double>(b.size.width()));
    }
    double scale = 1.0;
    if (height > 0)
        scale = std::min(scale, area.height() / height);
    if (width > 0)
        scale = std::min(scale, area.width() / width);

    painter.save();
    // Whole pixels, so that the pictures' one-pixel lines stay sharp.
    painter.translate(std::round(area.left() + area.width() / 2), std::round(area.top()));
    painter.scale(scale, scale);
    double y = 0;
    for (const Block& b : blocks) {
        painter.save();
        painter.setFont(titleFont());
        painter.setPen(platform::Colors::black);
        for (const QString& line : b.title) {
            // Dividing the area width by the scale gives a text box as wide as the area after
            // scaling, centred on the origin.
            painter.drawText(QRectF(-area.width() / scale / 2, y, area.width() / scale, titleLine),
                             Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, line);
            y += titleLine;
        }
        painter.restore();
        painter.save();
        // The block's own origin is moved so its width is centred, rounded to whole units to keep
        // its pixels aligned.
        painter.translate(std::round(-b.size.width() / 2.0), std::round(y));
        // Clipping keeps the paint function inside its block's size.
        painter.setClipRect(QRect(QPoint(0, 0), b.size));
        // Pixel for pixel where a picture pixel covers a whole device pixel or more; blended
        // where it is smaller, so that no one-pixel line drops out.
        painter.setRenderHint(QPainter::Antialiasing, painter.deviceTransform().m11() < 0.999);
        b.paint(painter);
        painter.restore();
        y += b.size.height() + Gap;
    }
    painter.setFont(noteFont());
    painter.setPen(platform::Colors::black);
    for (const QString& line : notes) {
        painter.drawText(QRectF(-area.width() / scale / 2, y, area.width() / scale, noteLine),
                         Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, line);
        y += noteLine;
    }
    painter.restore();

    // The signature is painted after the restore, in unscaled page coordinates.
    if (context.isLast())
        printing::paintSignature(painter, signature, context.signature);
}

} // namespace chartprint
