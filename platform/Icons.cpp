/*
 * Builds the program's small tool-button icons at run time, each painted into a 20 by 20
 * transparent pixmap by the shared drawn() helper. Each public function passes drawn() a lambda
 * that sets pens and brushes and draws a few shapes. The helper then turns the finished pixmap
 * into a QIcon. No files or resources are read, and close() reuses the picture of exit(). Most
 * coordinates end in .5 so that one-pixel outlines fall on whole pixels instead of blurring across
 * two.
 */
#include "platform/Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace platform::Icons {

namespace {

// Edge length in pixels of every icon; all the coordinates below are laid out for this 20 by 20
// square.
constexpr int Size = 20;

// Sets up an antialiased painter on a fresh pixmap, runs draw on it, and ends the painter before
// the pixmap is wrapped, so the icon holds the finished picture.
QIcon drawn(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(Size, Size);
    // A new QPixmap's contents are undefined; filling with transparent leaves only the drawn
    // shapes visible on any button background.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return QIcon(pixmap);
}

} // namespace

QIcon newFile()
{
    return drawn([](QPainter& p) {
        // The page outline has its top-right corner cut off; the two lines after the fill draw the
        // folded corner between (12, 1.5) and (16, 5.5).
        QPainterPath page;
        page.moveTo(4, 1.5);
        page.lineTo(12, 1.5);
        page.lineTo(16, 5.5);
        page.lineTo(16, 18.5);
        page.lineTo(4, 18.5);
        page.closeSubpath();
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::white);
        p.drawPath(page);
        p.drawLine(QPointF(12, 1.5), QPointF(12, 5.5));
        p.drawLine(QPointF(12, 5.5), QPointF(16, 5.5));
    });
}

QIcon exit()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(90, 50, 20), 1));
        p.setBrush(QColor(170, 110, 60));
        p.drawRect(QRectF(3.5, 2.5, 9, 15));
        p.setPen(QPen(QColor(200, 0, 0), 2.2));
        // Three 2.2-wide red strokes form an arrow pointing right, out of the brown door drawn
        // first.
        p.drawLine(QPointF(9, 10), QPointF(18, 10));
        p.drawLine(QPointF(15, 7), QPointF(18, 10));
        p.drawLine(QPointF(15, 13), QPointF(18, 10));
    });
}

QIcon open()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(120, 90, 0), 1));
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(QRectF(1.5, 5.5, 15, 11));
        p.setBrush(QColor(250, 225, 120));
        QPolygonF front;
        // The lighter front of the folder is slanted, reaching out to x = 19 at its top, past the
        // back drawn just before.
        front << QPointF(4, 9.5) << QPointF(19, 9.5) << QPointF(16.5, 16.5) << QPointF(1.5, 16.5);
        p.drawPolygon(front);
    });
}

QIcon save()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(20, 20, 80), 1));
        p.setBrush(QColor(40, 70, 160));
        p.drawRect(QRectF(2.5, 2.5, 15, 15));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 2.5, 9, 6));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(5.5, 11.5, 9, 6));
    });
}

QIcon print()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(50, 50, 50), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 1.5, 9, 7));
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(QRectF(1.5, 7.5, 17, 7));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 12.5, 9, 6));
    });
}

QIcon calculator()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(QColor(90, 90, 90));
        p.drawRoundedRect(QRectF(3.5, 1.5, 13, 17), 1.5, 1.5);
        p.setBrush(QColor(190, 230, 190));
        p.drawRect(QRectF(5.5, 3.5, 9, 4));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // A 3 by 3 grid of keys at steps of 3.2 and 2.9; the last key ends at x = 5.5 + 6.4 + 2.2
        // = 14.1, inside the 9-wide screen column that starts at 5.5.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                p.drawRect(QRectF(5.5 + col * 3.2, 9.5 + row * 2.9, 2.2, 2));
    });
}

QIcon calendar()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 3.5, 15, 14));
        p.setBrush(QColor(200, 30, 30));
        p.drawRect(QRectF(2.5, 3.5, 15, 4));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 80, 80));
        // Twelve day marks in 3 rows of 4; the last row ends at y = 9.5 + 5.2 + 1.6 = 16.3, above
        // the page's bottom edge at 17.5.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col)
                p.drawRect(QRectF(4.5 + col * 3.2, 9.5 + row * 2.6, 1.8, 1.6));
    });
}

QIcon help()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(0, 60, 150), 1));
        p.setBrush(QColor(40, 110, 210));
        p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(14);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        // The "?" is centred in the same rectangle as the circle, so it sits in the circle's
        // middle whatever the font's metrics.
        p.drawText(QRectF(1.5, 1.5, 17, 17), Qt::AlignCenter, QStringLiteral("?"));
    });
}

QIcon ok()
{
    return drawn([](QPainter& p) {
        // Round caps and joins keep the 3-pixel check mark from showing square ends and a sharp
        // corner.
        p.setPen(QPen(QColor(0, 150, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygonF tick;
        tick << QPointF(3.5, 10.5) << QPointF(8, 15) << QPointF(16.5, 4.5);
        p.drawPolyline(tick);
    });
}

QIcon close()
{
    return exit();
}

QIcon comparison()
{
    return drawn([](QPainter& p) {
        // Two houses side by side with a balance line: samples compared.
        p.setPen(QPen(QColor(0, 0, 100), 1));
        p.setBrush(QColor(230, 180, 60));
        QPolygonF left;
        left << QPointF(1.5, 10) << QPointF(5.5, 5.5) << QPointF(9.5, 10) << QPointF(9.5, 17.5) << QPointF(1.5, 17.5);
        p.drawPolygon(left);
        p.setBrush(QColor(90, 150, 220));
        QPolygonF right;
        right << QPointF(10.5, 10) << QPointF(14.5, 5.5) << QPointF(18.5, 10) << QPointF(18.5, 17.5)
              << QPointF(10.5, 17.5);
        p.drawPolygon(right);
        // Drawn with the pen still set for the outlines, a line across the top above both houses.
        p.drawLine(QPointF(2, 2.5), QPointF(18, 2.5));
    });
}

QIcon program()
{
    return drawn([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 128));
        p.drawRoundedRect(QRectF(0, 0, 20, 20), 3, 3);
        p.setBrush(QColor(192, 192, 192));
        QPolygonF house;
        // The house outline includes the eaves, since the roof runs from x = 3 to 17 while the
        // walls run from 5 to 15.
        house << QPointF(3, 10) << QPointF(10, 3.5) << QPointF(17, 10) << QPointF(15, 10) << QPointF(15, 17)
              << QPointF(5, 17) << QPointF(5, 10);
        p.drawPolygon(house);
        p.setBrush(QColor(255, 255, 0));
        p.drawRect(QRectF(8.5, 11.5, 3, 5.5));
    });
}

} // namespace platform::Icons
