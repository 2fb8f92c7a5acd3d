// The pictures of the chart pages, painted on any QPainter: the page's image canvases on
// screen and the printed pages alike. Coordinates are image pixels from the picture's
// top-left corner, y downwards.
//
// Lines and rectangles follow the drawing rules the charts were designed with: a line leaves
// its end point unpainted, and a rectangle leaves out its right and bottom edges. QPainter's
// own 1-pixel lines include both ends, so the charts draw through drawLine and drawRectangle
// below, which paint exactly those pixels.
#pragma once
#include <QColor>
#include <QPoint>

#include <array>

class QPainter;

namespace charts {

// --- the two drawing rules
// The pixels from a towards b, b itself excluded (nothing when a equals b). Level, upright
// and 45-degree lines, the only ones the charts draw, come out pixel for pixel; others follow
// Bresenham's steps.
void drawLine(QPainter& painter, QPoint a, QPoint b, const QColor& pen);
// Rectangle (x1, y1, x2, y2): covers columns x1 to x2 - 1 and rows y1 to y2 - 1, outlined in
// pen and filled inside with brush; a rectangle without width or height paints nothing.
void drawRectangle(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& pen, const QColor& brush);

// --- colours
const QColor& classColor(int classNumber);   // the histogram's bars, class 1 to 6
const QColor& priceMarkerColor(int sample);  // the markers of the Po x Ve plot, sample 1 to 24

// --- the pictures (each on a 369 x 369 image)
inline constexpr int ImageSize = 369;
// Frequency axis, class axis, 20 grid lines of one sample each and a bar per class.
void paintHistogram(QPainter& painter, int classCount, const std::array<int, 6>& counts);
// The square frame of the Po x Ve plot and its diagonal Po = Ve.
void paintPriceEstimateFrame(QPainter& painter);
// The square frame of a dispersion plot.
void paintDispersionFrame(QPainter& painter);
// The red mean line of a dispersion plot at height y.
void paintMeanLine(QPainter& painter, int y);

} // namespace charts
