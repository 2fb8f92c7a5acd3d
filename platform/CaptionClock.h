// CaptionClock: a one-second timer that writes a title and the current date and time into a
// window's caption: "<title>segunda-feira,  14 de dezembro de 2026 - 09:05:03".
#pragma once
#include <QDateTime>
#include <QObject>
#include <QString>

class QTimer;
class QWidget;

namespace platform {

// The caption for title at the moment when (weekday and month names in Portuguese).
QString captionClockText(const QString& title, const QDateTime& when);

class CaptionClock : public QObject {
    Q_OBJECT
public:
    // Starts ticking at once; the window keeps its caption until the first tick.
    CaptionClock(QWidget* window, const QString& title);
    void setTitle(const QString& title) { title_ = title; }
    // One tick: the caption from the host's clock.
    void tick();
    QTimer* timer() const { return timer_; }

private:
    QWidget* window_;
    QString title_;
    QTimer* timer_;
};

} // namespace platform
