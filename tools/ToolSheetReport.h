// The printed sheet of the tools that keep a table (the cash book, the hours timesheet): one A4
// page with the title, the header's labelled values, the table under its headings and closing
// lines under it. The tool fills a ToolSheet from its controls; the page paints from that copy.
#pragma once
#include "common/Printing.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct ToolSheetColumn {
    QString heading;    // the lower (or only) heading
    QString group;      // neighbouring columns with one group share an upper heading; empty: none
    double weight = 1;  // its share of the table's width
    Qt::Alignment align = Qt::AlignRight;
    QColor headingColor = Qt::black;
};

struct ToolSheet {
    QString title;                                 // the page heading: "Livro Caixa"
    QList<QList<QPair<QString, QString>>> header;  // lines of (label, value)
    QList<ToolSheetColumn> columns;
    QList<QStringList> rows;                       // one text per column
    QStringList closing;                           // lines under the table
    Qt::Alignment closingAlign = Qt::AlignRight;
};

// A report of one page that paints sheet.
printing::Report toolSheetReport(const ToolSheet& sheet);
