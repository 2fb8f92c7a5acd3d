// What the bar and pie painters share: the series they draw (values, each with its colour, in
// drawing order), the gradient behind the chart, the boxes that write a value beside its bar or
// slice, the picture of a page's chart on a printed sheet, and the page's chart control. The bar
// painter of the cost pages and the pie painter of the involutive pages take the same series, so
// the page's picture and the printed sheet are painted from one set of numbers.
#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

namespace platform {

struct ChartPoint {
    double value = 0.0;
    QColor colour;
    QString label; // the legend's text, where the chart shows one
};

using ChartSeries = std::vector<ChartPoint>;

// Fills area with a gradient from start (at from) to end (at to).
void paintChartBackground(QPainter& painter, const QRectF& area, QPointF from, QPointF to, const QColor& start,
                          const QColor& end);

// The box that writes a value: its text in font with 3 pixels each side and 1 above and below.
QSizeF valueBoxSize(const QFont& font, const QString& text);
// Draws that box at box, filled with fill, with a black border and the text centred in font.
void paintValueBox(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QColor& fill);

// Runs paint as on a chart control of designSize, scaled into area keeping its proportions, at
// the top centre of area: how a printed sheet shows the page's chart.
void paintAtDesignSize(QPainter& painter, const QRectF& area, QSize designSize,
                       const std::function<void(QPainter&, const QRectF&)>& paint);

// A page's chart control: holds a series and paints it with the painter of its kind.
class ChartControl : public QWidget {
    Q_OBJECT
public:
    void setSeries(const ChartSeries& series);
    void clear() { setSeries({}); }
    void addPoint(const ChartPoint& point);
    const ChartSeries& series() const { return series_; }

protected:
    explicit ChartControl(QWidget* parent) : QWidget(parent) {}
    void paintEvent(QPaintEvent* event) override;
    // The chart of series filling area.
    virtual void paintChart(QPainter& painter, const QRectF& area) const = 0;

private:
    ChartSeries series_;
};

// A chart control of class C, placed on parent with its name and style.
template <class C, class Style>
C* placeChart(QWidget* parent, const QString& name, QRect rect, const Style& style)
{
    auto* c = new C(parent);
    c->setObjectName(name);
    c->setGeometry(rect);
    c->setStyle(style);
    c->show();
    return c;
}

} // namespace platform
