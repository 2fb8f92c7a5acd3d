// The bar painter: each bar in its colour at its height on the fixed axis, flat or in depth,
// nothing drawn for an empty series; the page's control and a sheet painted at the control's
// size give the same picture.
#include "platform/BarChart.h"
#include "platform/Form.h"
#include "tests/support/FormTest.h"

#include <QPainter>

using namespace platform;
using namespace testing_support;

namespace {

const QColor Olive{128, 128, 0};
const QColor Red{255, 0, 0};
const QColor Blue{0, 0, 255};

QImage paint(const ChartSeries& series, const BarChartStyle& style, QSize size = {360, 250})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    paintBarChart(p, QRectF(QPointF(0, 0), QSizeF(size)), series, style);
    return image;
}

QColor centreOf(const QImage& image, const QRectF& bar)
{
    return image.pixelColor(bar.center().toPoint());
}

TEST(BarChartTest, EachBarStandsInItsColourAtItsShareOfTheAxis)
{
    const ChartSeries series{{20, Olive, {}}, {50, Red, {}}, {100, Blue, {}}};
    for (const bool threeD : {true, false}) {
        SCOPED_TRACE(threeD ? "3-D" : "flat");
        BarChartStyle style;
        style.threeD = threeD;
        const QImage image = paint(series, style);
        const QRectF area(0, 0, 360, 250);
        const QRectF plot = barChartPlot(area, style);
        for (int i = 0; i < 3; ++i) {
            const QRectF bar = barChartBar(area, style, i, 3, series[i].value);
            EXPECT_EQ(centreOf(image, bar), series[i].colour) << i;
            EXPECT_NEAR(bar.height(), plot.height() * series[i].value / 100, 0.5) << i;
            EXPECT_NEAR(bar.bottom(), plot.bottom(), 0.5) << i;
        }
        // Above the tallest share there is wall, not bar.
        const QRectF half = barChartBar(area, style, 1, 3, 50);
        EXPECT_NE(image.pixelColor(QPoint(int(half.center().x()), int(half.top() - 30))), Red);
        // The background gradient ends in orange at the bottom edge.
        EXPECT_EQ(image.pixelColor(2, 249).red(), 255);
        EXPECT_LT(image.pixelColor(2, 249).blue(), 10);
    }
}

TEST(BarChartTest, ValuesOutsideTheAxisAreCutAndAnEmptySeriesDrawsNoBar)
{
    BarChartStyle style;
    const QRectF area(0, 0, 360, 250);
    const QRectF plot = barChartPlot(area, style);
    EXPECT_NEAR(barChartBar(area, style, 0, 1, 250).top(), plot.top(), 0.5);
    EXPECT_DOUBLE_EQ(barChartBar(area, style, 0, 1, -5).height(), 0);
    EXPECT_DOUBLE_EQ(barChartBar(area, style, 0, 1, std::nan("")).height(), 0);

    const QImage empty = paint({}, style);
    const QImage zero = paint({{0, Red, {}}}, style);
    for (const QImage* image : {&empty, &zero})
        for (int y = 0; y < 250; y += 3)
            for (int x = 0; x < 360; x += 3)
                ASSERT_NE(image->pixelColor(x, y), Red) << x << "," << y;
}

TEST(BarChartTest, ThePageControlAndThePrintedPictureAgree)
{
    Form form(QStringLiteral("FormChart"));
    form.setClientSize(400, 300);
    BarChartStyle style;
    style.threeD = false;
    BarChart* chart = barChart(form.client(), QStringLiteral("Chart1"), {10, 10, 360, 250}, style);
    chart->setSeries({{21.66, Olive, {}}, {49.27, Red, {}}, {29.07, Blue, {}}});
    form.show();
    const QImage screen = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The sheet paints the control's picture scaled to its room: at scale 1 it is the same.
    QImage sheet(360, 250, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        QPainter p(&sheet);
        paintBarChart(p, QRectF(0, 0, 360, 250), chart->series(), chart->style(), chart->size());
    }
    EXPECT_EQ(screen, sheet);

    // Twice the room: the same picture twice as large.
    QImage large(720, 500, QImage::Format_RGB32);
    large.fill(Qt::white);
    {
        QPainter p(&large);
        paintBarChart(p, QRectF(0, 0, 720, 500), chart->series(), chart->style(), chart->size());
    }
    const QRectF bar = barChartBar(QRectF(0, 0, 360, 250), style, 1, 3, 49.27);
    EXPECT_EQ(large.pixelColor((bar.center() * 2).toPoint()), Red);
    form.close();
}

} // namespace
