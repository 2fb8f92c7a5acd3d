/*
 * Keeps a picture the size of the control, which the program paints into and the paint event
 * copies onto the control.
 */
#include "platform/Canvas.h"

#include <QPainter>
#include <QResizeEvent>

namespace platform {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

void Canvas::clear(const QColor& color)
{
    background_ = color;
    // A control placed but not shown yet has its size already, though not its resize event.
    if (image_.size() != size())
        image_ = QImage(size(), QImage::Format_RGB32);
    image_.fill(color);
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void Canvas::resizeEvent(QResizeEvent* event)
{
    // A resize keeps the picture so far at the top left and fills any added area with the colour
    // of the last clear.
    if (image_.size() != event->size()) {
        QImage next(event->size(), QImage::Format_RGB32);
        next.fill(background_);
        if (!image_.isNull()) {
            QPainter p(&next);
            p.drawImage(0, 0, image_);
        }
        image_ = next;
    }
    QWidget::resizeEvent(event);
}

Canvas* canvas(QWidget* parent, const QString& name, QRect rect, const QColor& color)
{
    auto* c = new Canvas(parent);
    c->setObjectName(name);
    c->setGeometry(rect);
    c->clear(color);
    c->show();
    return c;
}

} // namespace platform
