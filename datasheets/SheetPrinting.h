// A data sheet printed: the sheet as a filled form on A4 sheets. Under the page heading each
// group stands framed below its caption: its rows of labelled values as the sheet shows them,
// its check boxes as ticked or empty squares, its notes whole. Every label and caption is
// printed whole: a label wraps between its words, and a panel of boxes takes fewer columns when
// a caption would not fit beside its box. The pages break as every printed document's do
// (common/SheetBreaks.h): a group that fits on a page is never split; a longer one goes on
// over the next page under its caption "(continuação)", a part under its blue heading kept
// whole when it fits on a page, and neither a caption nor a blue heading ever ends a page
// without what follows it. A group with nothing to print (no label, value or box) is left out.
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
    int columns = 1;            // Boxes: the sheet's columns (fewer on paper when a caption needs room)
    QList<PrintedBox> boxes;    // Boxes: in the order they are read on the sheet
    bool downColumns = false;   // Boxes: read column by column, else line by line
};

struct PrintedGroup {
    QString caption;
    QList<PrintedItem> items;
};

struct PrintedSheet {
    QString heading;
    QList<PrintedGroup> groups;
};

// A typed value as printed under its label. A quantity, known by its label (a unit in
// parentheses such as "(m2)", "(m)", "(R$)", "(%)" or "(Anos)", a count "Nº de ...", an "Área",
// a "Valor", a "Coef." or the "Fração Ideal"), has its number printed in the form of its kind
// (PrintedNumbers::printedNumber): money and measures with two decimals, counts and years of age
// whole. Anything else prints as typed: a street number, a registry number, a year.
QString printedValue(const QString& label, const QString& typed);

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
