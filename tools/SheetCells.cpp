/*
 * Builds one cell of a run-time sheet from a SheetColumn row: an Arial edit at the column's x and
 * the row's y, given the column's colours, key handling, typing limit, tab stop and enabled state,
 * then shown. A sheet lays out a row by calling sheetCell once per column. sheetMonths gives the
 * twelve month names for a sheet's header.
 */
#include "tools/SheetCells.h"

#include "platform/Controls.h"
#include "platform/KeyFilters.h"

#include <QLineEdit>

using namespace platform;

QLineEdit* sheetCell(QWidget* parent, const QString& name, int y, int height, const SheetColumn& column)
{
    Font font = Font::arial(column.fontPixels);
    if (column.bold)
        font.bold();
    QLineEdit* cell = edit(parent, name, {column.x, y, column.width, height}, font);
    setColors(cell, column.background, column.text.isValid() ? column.text : Colors::black);
    cell->setReadOnly(column.readOnly);
    switch (column.keys) {
    case CellKeys::None:
        break;
    case CellKeys::Numeric:
        installNumericKeyFilter(cell);
        break;
    case CellKeys::Text:
        installEnterKeyAdvance(cell);
        break;
    }
    // A maxTyped of zero or below leaves typing unlimited.
    if (column.maxTyped > 0)
        installTypingLimit(cell, column.maxTyped);
    if (!column.tabStop)
        setTabStop(cell, false);
    cell->setEnabled(!column.disabled);
    cell->show();
    return cell;
}

QStringList sheetMonths()
{
    return {QStringLiteral("Janeiro"),  QStringLiteral("Fevereiro"), QStringLiteral("Março"),
            QStringLiteral("Abril"),    QStringLiteral("Maio"),      QStringLiteral("Junho"),
            QStringLiteral("Julho"),    QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
            QStringLiteral("Outubro"),  QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};
}
