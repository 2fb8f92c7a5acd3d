// Canvas: a control showing an image the program paints on with QPainter.
#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>

namespace platform {

class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent);
    // The picture, the size of the control (from the moment it is given a size, shown or
    // not); paint on it, then call update().
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    // Fills the whole picture with color, which also fills what a larger size adds.
    void clear(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage image_;
    QColor background_ = Qt::white;
};

Canvas* canvas(QWidget* parent, const QString& name, QRect rect, const QColor& color = Qt::white);

} // namespace platform
