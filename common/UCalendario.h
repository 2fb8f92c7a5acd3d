// The calendar of every "Calendário" button: the current month, its name and year above the
// days, with today selected. It only shows: the user can neither choose another day nor turn to
// another month.
#pragma once
#include "platform/Form.h"

#include <QDate>

class QCalendarWidget;

class TFormCalendario : public platform::Form {
    Q_OBJECT
public:
    TFormCalendario();

    QCalendarWidget* Calendar1;

    // The day the calendar shows, from the host's clock when the form was created.
    QDate today() const { return today_; }

private:
    void showMonthAndYear();
    void keepToday();

    QDate today_;
};

extern TFormCalendario* FormCalendario;
