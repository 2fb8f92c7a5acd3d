/*
 * Builds a caption from a title and the host's date and time, with a timer rewriting it each
 * second. The clock is the window's child and the timer is the clock's, so both go with the
 * window.
 */
#include "platform/CaptionClock.h"

#include "platform/Host.h"

#include <QLocale>
#include <QTimer>
#include <QWidget>

namespace platform {

QString captionClockText(const QString& title, const QDateTime& when)
{
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    const QDate d = when.date();
    // The year is padded to four digits, so 987 is written 0987.
    return title + brazil.dayName(d.dayOfWeek(), QLocale::LongFormat) + QStringLiteral(",  ")
           + QString::number(d.day()) + QStringLiteral(" de ") + brazil.monthName(d.month(), QLocale::LongFormat)
           + QStringLiteral(" de ") + QString::number(d.year()).rightJustified(4, u'0') + QStringLiteral(" - ")
           + when.time().toString(QStringLiteral("hh:mm:ss"));
}

CaptionClock::CaptionClock(QWidget* window, const QString& title)
    : QObject(window), window_(window), title_(title), timer_(new QTimer(this))
{
    timer_->setObjectName(QStringLiteral("CaptionClockTimer"));
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &CaptionClock::tick);
    timer_->start();
}

void CaptionClock::tick()
{
    window_->setWindowTitle(captionClockText(title_, host().now()));
}

} // namespace platform
