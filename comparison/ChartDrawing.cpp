/*
 * Paints the chart pictures by filling whole-pixel rectangles, so each line and rectangle covers
 * exactly the pixels the chart rules call for, on whatever QPainter it is given. drawLine and
 * drawRectangle are built on single fills. The paint functions place axes, grid, bars and frames
 * at fixed coordinates in the 369-pixel picture. The colour functions map class and sample numbers
 * to fixed palettes.
 */
#include "comparison/ChartDrawing.h"

#include "platform/FontsAndColors.h"

#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cstdlib>

namespace charts {

using platform::Colors::aqua;
using platform::Colors::black;
using platform::Colors::blue;
using platform::Colors::fuchsia;
using platform::Colors::gray;
using platform::Colors::green;
using platform::Colors::lime;
using platform::Colors::maroon;
using platform::Colors::mediumGray;
using platform::Colors::navy;
using platform::Colors::olive;
using platform::Colors::purple;
using platform::Colors::red;
using platform::Colors::silver;
using platform::Colors::teal;
using platform::Colors::yellow;

namespace {

// Filling rather than stroking means the result does not depend on the painter's pen width or line
// caps.
void fillPixels(QPainter& painter, int x, int y, int width, int height, const QColor& color)
{
    painter.fillRect(QRectF(x, y, width, height), color);
}

} // namespace

void drawLine(QPainter& painter, QPoint a, QPoint b, const QColor& pen)
{
    if (a == b)
        return;
    if (a.y() == b.y()) {
        // For a level line the end left out is b, so when b lies left of a the run starts at b.x +
        // 1. For example, a = (10, 5) and b = (4, 5) fill columns 5 to 10.
        const int left = a.x() < b.x() ? a.x() : b.x() + 1;
        fillPixels(painter, left, a.y(), std::abs(b.x() - a.x()), 1, pen);
        return;
    }
    if (a.x() == b.x()) {
        const int top = a.y() < b.y() ? a.y() : b.y() + 1;
        fillPixels(painter, a.x(), top, 1, std::abs(b.y() - a.y()), pen);
        return;
    }
    // Bresenham from a, stopping before b.
    const int dx = std::abs(b.x() - a.x());
    // dy is kept negative, so the error term starts at dx + dy. For a = (0, 0) and b = (3, 3):
    // error is 0, twice is 0 at every step, both tests pass, and (0,0), (1,1) and (2,2) are
    // painted before the loop stops at (3,3).
    const int dy = -std::abs(b.y() - a.y());
    const int sx = a.x() < b.x() ? 1 : -1;
    const int sy = a.y() < b.y() ? 1 : -1;
    int error = dx + dy;
    int x = a.x();
    int y = a.y();
    // The loop ends on reaching b exactly, so b itself is never painted.
    while (x != b.x() || y != b.y()) {
        fillPixels(painter, x, y, 1, 1, pen);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void drawRectangle(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& pen, const QColor& brush)
{
    const int left = std::min(x1, x2);
    // right and bottom are the last painted pixels. For example, (40, 300, 90, 350) covers columns
    // 40 to 89 and rows 300 to 349.
    const int right = std::max(x1, x2) - 1; // the last column painted
    const int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2) - 1;
    // Equal x or equal y coordinates give right < left or bottom < top. A histogram bar with a
    // count of 0 (top equal to bottom) therefore paints nothing.
    if (right < left || bottom < top)
        return;
    // The brush fills only when at least one pixel lies between opposite edges; thinner rectangles
    // are all outline.
    if (right - left >= 2 && bottom - top >= 2)
        fillPixels(painter, left + 1, top + 1, right - left - 1, bottom - top - 1, brush);
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    fillPixels(painter, left, top, width, 1, pen);
    fillPixels(painter, left, bottom, width, 1, pen);
    fillPixels(painter, left, top, 1, height, pen);
    fillPixels(painter, right, top, 1, height, pen);
}

const QColor& classColor(int classNumber)
{
    static const std::array<QColor, 6> colors{green, yellow, blue, aqua, red, fuchsia};
    // Out-of-range class numbers are clamped: 0 or less takes class 1's colour, 7 or more takes
    // class 6's.
    return colors[static_cast<std::size_t>(std::clamp(classNumber, 1, 6) - 1)];
}

const QColor& priceMarkerColor(int sample)
{
    static const std::array<QColor, 24> colors{
        black,  maroon, green, olive, navy,    purple, teal, red,   // L1 .. L8
        gray,   silver, lime,  blue,  fuchsia, aqua,   black, maroon, // L9 .. L16
        green,  olive,  red,   lime,  maroon,  black,  blue, fuchsia, // L17 .. L24
    };
    // As for classes, a sample below 1 takes sample 1's colour and one above 24 takes sample 24's.
    return colors[static_cast<std::size_t>(std::clamp(sample, 1, 24) - 1)];
}

void paintHistogram(QPainter& painter, int classCount, const std::array<int, 6>& counts)
{
    constexpr int left = 20;
    constexpr int bottom = 350;
    constexpr int step = 17; // one sample
    drawLine(painter, {left, bottom}, {left, 10}, blue);
    drawLine(painter, {left, bottom}, {350, bottom}, blue);
    // Grid lines lie 17 pixels apart, from y 333 up to y 10, where the vertical axis ends.
    for (int j = 1; j <= 20; ++j)
        drawLine(painter, {left, bottom - step * j}, {350, bottom - step * j}, mediumGray);
    const int classes = std::clamp(classCount, 0, 6);
    for (int c = 1; c <= classes; ++c) {
        // Bar c starts 50 pixels after the previous one: class 1 paints columns 40 to 89 and class
        // 6 paints columns 290 to 339. A count of 3 puts the top at 350 - 51 = 299.
        const int x1 = 40 + 50 * (c - 1);
        drawRectangle(painter, x1, bottom - step * counts[static_cast<std::size_t>(c - 1)], x1 + 50, bottom,
                      mediumGray, classColor(c));
    }
}

void paintPriceEstimateFrame(QPainter& painter)
{
    drawLine(painter, {20, 20}, {20, 350}, blue);
    drawLine(painter, {20, 350}, {350, 350}, blue);
    drawLine(painter, {20, 20}, {350, 20}, blue);
    drawLine(painter, {350, 20}, {350, 350}, blue);
    // The diagonal runs from the bottom-left corner towards the top-right corner, where a sample
    // with Ve equal to Po lies.
    drawLine(painter, {20, 350}, {350, 20}, black);
}

void paintDispersionFrame(QPainter& painter)
{
    drawLine(painter, {20, 20}, {20, 350}, blue);
    drawLine(painter, {20, 20}, {350, 20}, blue);
    drawLine(painter, {20, 350}, {350, 350}, blue);
    drawLine(painter, {350, 20}, {350, 350}, blue);
}

void paintMeanLine(QPainter& painter, int y)
{
    // The line spans the plot from the left axis, with its end at x 350 left unpainted.
    drawLine(painter, {20, y}, {350, y}, red);
}

} // namespace charts
