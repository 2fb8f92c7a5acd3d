// A data sheet printed: the sheet as a filled form on A4 sheets. Under the page heading each
// group stands framed below its caption: its rows of labelled values as the sheet shows them,
// its check boxes as ticked or empty squares, its notes whole. A group that fits on a page is
// never split; a longer one goes on over the next page under its caption "(continuação)",
// breaking before the blue heading of one of its parts where it has them.
//
// The sheet hands over a PrintedSheet, captured when its print dialog opens; the pages paint
// only from it.
#pragma once
#include "common/Printing.h"

#include <QList>
#include <QString>

namespace sheets {

struct PrintedField {
    QString label;
    QString value;
    double width = 1; // its share of the row, against the others' (the widths on the sheet)
};

struct PrintedBox {
    QString caption;
    bool ticked = false;
};

struct PrintedItem {
    enum class Kind { Row, Note, Boxes, Subheading };
    Kind kind = Kind::Row;
    QList<PrintedField> fields; // Row: the fields; Note: one field
    QString caption;            // Boxes: the panel's caption (may be empty); Subheading: its text
    int columns = 1;            // Boxes: in lines of this many
    QList<PrintedBox> boxes;    // Boxes: line by line
};

struct PrintedGroup {
    QString caption;
    QList<PrintedItem> items;
};

struct PrintedSheet {
    QString heading;
    QList<PrintedGroup> groups;
};

// The sheet's pages.
printing::Report sheetReport(const PrintedSheet& sheet);

// How the groups fall on the pages: for each page, each group part as (group, first item,
// item count); a group part that does not begin at the group's first item is a continuation.
struct GroupPart {
    int group = 0;
    int first = 0;
    int count = 0;
};
QList<QList<GroupPart>> sheetPages(const PrintedSheet& sheet);

} // namespace sheets
