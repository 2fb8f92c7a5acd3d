// The printed improvements cost list: A4 sheets across (297 x 210 mm) with the list's title,
// its identification, the rows in use (a long list goes on over the next sheet), the total, the
// total in words and the notes, as the form shows them when "Imprimir" is pressed.
#pragma once
#include "common/Printing.h"
#include "common/ReportSheets.h"

#include <QList>
#include <QString>
#include <QStringList>

struct ImprovementsSheet {
    QString title;
    // identification, date, grade, report type, requester, location (street), city, state
    ReportHeader header;
    QList<QStringList> rows; // number, identification, unit, quantity, unit value, depreciation, value
    QString total;
    QString words;
    QString notes;
};

printing::Report ImprovementsCostReport(const ImprovementsSheet& sheet);
