// The printed improvements cost list: one A4 sheet across (297 x 210 mm) with the list's title,
// its identification, the rows in use, the total, the total in words and the notes, as the form
// shows them when "Imprimir" is pressed.
#pragma once
#include "common/Printing.h"
#include "common/ReportSheets.h"

#include <QList>
#include <QString>
#include <QStringList>

struct ImprovementsSheet {
    QString title;
    ReportHeader header; // identification, date, report type, requester, location (street), city, state
    QString grade;
    QList<QStringList> rows; // number, identification, unit, quantity, unit value, depreciation, value
    QString total;
    QString words;
    QString notes;
};

printing::Report ImprovementsCostReport(const ImprovementsSheet& sheet);
