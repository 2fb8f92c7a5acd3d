// The chart pages' arithmetic and their two drawing rules, checked by numbers and by pixels.
#include "comparison/ChartDrawing.h"
#include "comparison/ChartFigures.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace charts;

namespace {

// ----- rounding and division ------------------------------------------------------------

TEST(ChartFigures, RoundsHalvesToTheEvenNeighbour)
{
    const struct {
        double value;
        double rounded;
    } cases[] = {
        {0.5, 0},     {1.5, 2},     {2.5, 2},     {3.5, 4},                  // halves
        {120.5, 120}, {121.5, 122}, {148.5, 148}, {149.5, 150},              // marker positions
        {-0.5, 0},    {-1.5, -2},   {-2.5, -2},                              // below zero
        {0.49999, 0}, {0.50001, 1}, {2.6, 3},     {-2.6, -3}, {7, 7},        // no tie
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundHalfToEven(c.value), c.rounded);
    }
}

TEST(ChartFigures, DivisionsByZeroGiveNothing)
{
    EXPECT_EQ(PlotScale(620), 0.5);
    EXPECT_EQ(PlotScale(310), 1.0);
    EXPECT_FALSE(PlotScale(0));
    EXPECT_FALSE(PlotScale(1e-320)); // the quotient would be infinite
    EXPECT_FALSE(EstimateRatio(0, 200));
    EXPECT_NEAR(*EstimateRatio(100, 120), 1.2, 1e-12);
    EXPECT_FALSE(ObservedMean({1, 2, 3}, 0));
    EXPECT_FALSE(ObservedMean({1, 2, 3}, 4)); // fewer values than samples
    EXPECT_EQ(ObservedMean({100.5, 101.5, 310, 200, 250}, 5), 192.4);
}

TEST(ChartFigures, MarkersGoWhereTheirValuesAreWithHalvesToEven)
{
    // Scale 1: a value of 100,5 lies on the half pixel 120,5.
    const struct {
        double po, ve;
        MarkerPosition at;
    } price[] = {
        {100.5, 200.5, {120, 150}}, // 120,5 and 149,5
        {101.5, 201.5, {122, 148}}, // 121,5 and 148,5
        {310, 155, {330, 195}},     // the greatest value reaches 330
        {0, 310, {20, 40}},
    };
    for (const auto& c : price) {
        SCOPED_TRACE(c.po);
        EXPECT_EQ(PriceEstimateMarker(c.po, c.ve, 1.0), c.at);
    }
    EXPECT_EQ(DispersionMarker(1, 200.5, 1.0), (MarkerPosition{33, 150}));
    EXPECT_EQ(DispersionMarker(24, 310, 1.0), (MarkerPosition{332, 40}));
    EXPECT_EQ(MeanLineY(211.4, 1.0), 139);
}

TEST(ChartFigures, DeviationInPerCentOfTheMeanOrOfTheSample)
{
    const auto ofMean = DeviationFrom(80, 100, 100);
    ASSERT_TRUE(ofMean);
    EXPECT_EQ(ofMean->Distance, 20);
    EXPECT_EQ(ofMean->Percent, 20);
    const auto ofSample = DeviationFrom(80, 100, 80);
    ASSERT_TRUE(ofSample);
    EXPECT_EQ(ofSample->Percent, 25);
    EXPECT_EQ(DeviationFrom(125, 100, 100)->Distance, 25); // always positive
    EXPECT_FALSE(DeviationFrom(80, 0, 0));
}

TEST(ChartFigures, ButtonsEnabledOnShowing)
{
    // n, always enabled, last count that enables up to n, buttons: the last button enabled.
    const struct {
        int n, always, limit, buttons, last;
    } cases[] = {
        {3, 3, 24, 24, 3},   {4, 3, 24, 24, 4},   {24, 3, 24, 24, 24}, {25, 3, 24, 24, 3}, // full report page 4
        {3, 5, 24, 24, 5},   {6, 5, 24, 24, 6},                                           // full report page 5
        {16, 3, 24, 15, 15}, {24, 3, 24, 15, 15},                                         // opinion page 4
        {16, 3, 16, 15, 15}, {17, 3, 16, 15, 3},                                          // the others
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(LastEnabledButton(c.n, c.always, c.limit, c.buttons), c.last);
    }
}

// ----- the two drawing rules, by pixels -------------------------------------------------

QImage blank()
{
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The painted pixels of image as "x,y" strings, in row order.
std::vector<std::string> painted(const QImage& image)
{
    std::vector<std::string> list;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                list.push_back(std::to_string(x) + "," + std::to_string(y));
    return list;
}

TEST(ChartDrawing, LinesLeaveTheirEndPointUnpainted)
{
    using Pixels = std::vector<std::string>;
    const struct {
        QPoint a, b;
        Pixels pixels;
    } cases[] = {
        {{2, 3}, {6, 3}, {"2,3", "3,3", "4,3", "5,3"}},              // rightwards
        {{6, 3}, {2, 3}, {"3,3", "4,3", "5,3", "6,3"}},              // leftwards
        {{4, 1}, {4, 4}, {"4,1", "4,2", "4,3"}},                     // down
        {{4, 4}, {4, 1}, {"4,2", "4,3", "4,4"}},                     // up
        {{1, 4}, {4, 1}, {"3,2", "2,3", "1,4"}},                     // the diagonal's way
        {{5, 5}, {5, 5}, {}},                                         // a point: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.x() << "," << c.a.y() << " -> " << c.b.x() << "," << c.b.y());
        QImage image = blank();
        {
            QPainter p(&image);
            drawLine(p, c.a, c.b, Qt::black);
        }
        EXPECT_EQ(painted(image), c.pixels);
    }
}

TEST(ChartDrawing, RectanglesLeaveOutTheirRightAndBottomEdges)
{
    QImage image = blank();
    {
        QPainter p(&image);
        drawRectangle(p, 2, 2, 7, 6, Qt::black, Qt::green);
    }
    const struct {
        int x, y;
        QColor color;
    } pixels[] = {
        {2, 2, Qt::black}, {6, 2, Qt::black}, {2, 5, Qt::black}, {6, 5, Qt::black}, // corners
        {3, 3, Qt::green}, {5, 4, Qt::green},                                         // inside
        {7, 3, Qt::white}, {4, 6, Qt::white}, {1, 1, Qt::white},                      // outside
    };
    for (const auto& px : pixels) {
        SCOPED_TRACE(testing::Message() << px.x << "," << px.y);
        EXPECT_EQ(image.pixelColor(px.x, px.y), px.color);
    }

    // No height: nothing at all.
    QImage flat = blank();
    {
        QPainter p(&flat);
        drawRectangle(p, 2, 8, 7, 8, Qt::black, Qt::green);
    }
    EXPECT_TRUE(painted(flat).empty());
}

} // namespace
