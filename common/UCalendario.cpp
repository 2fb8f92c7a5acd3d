#include "common/UCalendario.h"

#include "platform/Controls.h"
#include "platform/Host.h"

#include <QCalendarWidget>
#include <QTextCharFormat>

using namespace platform;

TFormCalendario* FormCalendario = nullptr;

TFormCalendario::TFormCalendario() : Form(QStringLiteral("FormCalendario"))
{
    setCaption(QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
    setBorderIcons(BorderIcons::SystemMenu);
    setColor(Colors::face);
    setOuterSize(373, 200);
    centreOnScreen();

    today_ = host().now().date();
    Calendar1 = new QCalendarWidget(client());
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setGeometry(13, 13, 335, 141);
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
    Calendar1->setNavigationBarVisible(false);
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

void TFormCalendario::keepToday()
{
    if (Calendar1->selectedDate() != today_)
        Calendar1->setSelectedDate(today_);
    if (Calendar1->yearShown() != today_.year() || Calendar1->monthShown() != today_.month())
        Calendar1->setCurrentPage(today_.year(), today_.month());
}
