#include "common/UCalendario.h"

#include "platform/Controls.h"
#include "platform/Host.h"

#include <QCalendarWidget>
#include <QTextCharFormat>
#include <QToolButton>

using namespace platform;

TFormCalendario* FormCalendario = nullptr;

namespace {

const int MonthBarHeight = 26;

} // namespace

TFormCalendario::TFormCalendario() : Form(QStringLiteral("FormCalendario"))
{
    setCaption(QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
    setBorderIcons(BorderIcons::SystemMenu);
    setColor(Colors::face);
    // The month and year bar above the days adds its height to the window.
    setOuterSize(373, 200 + MonthBarHeight);
    centreOnScreen();

    today_ = host().now().date();
    Calendar1 = new QCalendarWidget(client());
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setGeometry(13, 13, 335, 141 + MonthBarHeight);
    Calendar1->setFont(Font::arial(12).bold());
    QPalette palette = Calendar1->palette();
    palette.setColor(QPalette::Window, Colors::face);
    palette.setColor(QPalette::Base, Colors::face);
    palette.setColor(QPalette::AlternateBase, Colors::face);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, Colors::black);
        palette.setColor(group, QPalette::WindowText, Colors::black);
    }
    // The days of the months around it stay dimmed.
    palette.setColor(QPalette::Disabled, QPalette::Text, Colors::gray);
    Calendar1->setPalette(palette);
    showMonthAndYear();
    Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Calendar1->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    Calendar1->setFirstDayOfWeek(Qt::Sunday);
    Calendar1->setGridVisible(false);
    // Today only: typing a date opens no editor.
    Calendar1->setDateEditEnabled(false);
    // Every day in black, weekends too.
    QTextCharFormat plain;
    plain.setForeground(Colors::black);
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        Calendar1->setWeekdayTextFormat(static_cast<Qt::DayOfWeek>(day), plain);
    Calendar1->setSelectedDate(today_);
    Calendar1->setCurrentPage(today_.year(), today_.month());
    // Whatever the user clicks or types, the calendar goes back to today and its month.
    QObject::connect(Calendar1, &QCalendarWidget::selectionChanged, this, &TFormCalendario::keepToday);
    QObject::connect(Calendar1, &QCalendarWidget::currentPageChanged, this, &TFormCalendario::keepToday);
    Calendar1->show();
}

// The calendar's navigation bar tells the month and year, and only tells them: its arrows are
// hidden, and its month and year let no click or key through (a click would open Qt's month
// menu or year editor).
void TFormCalendario::showMonthAndYear()
{
    Calendar1->setNavigationBarVisible(true);
    for (const char* arrow : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"})
        if (auto* button = Calendar1->findChild<QToolButton*>(QString::fromLatin1(arrow)))
            button->hide();
    for (const char* part : {"qt_calendar_monthbutton", "qt_calendar_yearbutton"})
        if (auto* button = Calendar1->findChild<QToolButton*>(QString::fromLatin1(part))) {
            button->setAttribute(Qt::WA_TransparentForMouseEvents);
            button->setFocusPolicy(Qt::NoFocus);
            button->setMenu(nullptr); // nor its drop-down mark
        }
    // Nothing outside the month can be chosen, by mouse or by key.
    Calendar1->setDateRange(QDate(today_.year(), today_.month(), 1),
                            QDate(today_.year(), today_.month(), today_.daysInMonth()));
}

void TFormCalendario::keepToday()
{
    if (Calendar1->selectedDate() != today_)
        Calendar1->setSelectedDate(today_);
    if (Calendar1->yearShown() != today_.year() || Calendar1->monthShown() != today_.month())
        Calendar1->setCurrentPage(today_.year(), today_.month());
}
