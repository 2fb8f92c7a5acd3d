// The cells of the tools' run-time sheets (the cash book's entry rows, the timesheet's days):
// edits placed one row at a time from a table of column settings, so that a sheet's columns
// are data and every sheet builds its cells the same way.
#pragma once
#include <QColor>
#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;

enum class CellKeys {
    None,    // a cell the user does not type in
    Numeric, // NumericKeyFilter (Enter moves on)
    Text,    // Enter moves on; the sheet adds its own guard where it refuses characters
};

struct SheetColumn {
    int x;
    int width;
    int maxTyped;          // 0: no limit
    QColor background;
    QColor text;           // invalid: black
    bool bold;
    bool readOnly;
    bool disabled;         // disabled cells never take the focus
    bool tabStop;          // read-only cells the focus skips have none
    CellKeys keys;
    int fontPixels;        // the cell's Arial size
};

// A cell of column at row top y, height pixels high, named name, on parent.
QLineEdit* sheetCell(QWidget* parent, const QString& name, int y, int height, const SheetColumn& column);

// The months of a sheet's header, "Janeiro" to "Dezembro".
QStringList sheetMonths();
