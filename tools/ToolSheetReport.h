// The printed sheet of the tools that keep a table (the cash book, the hours timesheet): A4
// pages with the title, the header's labelled values, the table under its headings and closing
// lines under it. A table too long for the first page goes on over the next, its headings
// repeated. The tool fills a ToolSheet from its controls; the pages paint from that copy.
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

// Which rows each page holds, and the page that ends with the closing lines.
struct ToolSheetPage {
    int first = 0;        // the page's first row
    int count = 0;        // its rows
    bool closing = false; // the closing lines under them
};
QList<ToolSheetPage> toolSheetPages(const ToolSheet& sheet);

// The report that paints sheet.
printing::Report toolSheetReport(const ToolSheet& sheet);
