/*
 * Splits a ToolSheet into printed pages and paints them. toolSheetPages works out from the
 * SheetType line heights how many rows fit on each page. toolSheetReport then makes one paint
 * closure per page. Each closure paints the page frame and then paintPage, which draws the header
 * on the first page only, the column headings, the page's rows and, on the last page, the closing
 * lines. Pagination and painting both use headerHeight, headingsHeight and row(), so the two agree
 * on every height.
 */
#include "tools/ToolSheetReport.h"

#include "platform/Controls.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

using namespace platform;

namespace {

constexpr double CellPadding = 3;

// The type of the printed sheet: nothing under 11 page pixels (8,25 pt).
struct SheetType {
    // Every height below is a multiple of one of these fonts' line heights, so changing a font
    // also changes how many rows fit on a page.
    QFont label = Font::arial(12).bold();
    QFont value = Font::arial(12);
    QFont cell = Font::arial(11);
    QFont head = Font::arial(11).bold();

    double headerLine() const { return QFontMetricsF(value).height() * 1.5; }
    double headingLine() const { return QFontMetricsF(head).height() * 1.6; }
    double row() const { return QFontMetricsF(cell).height() * 1.7; }
    double closingLine() const { return QFontMetricsF(head).height() * 1.8; }
};

bool grouped(const ToolSheet& sheet)
{
    return std::any_of(sheet.columns.begin(), sheet.columns.end(),
                       [](const ToolSheetColumn& c) { return !c.group.isEmpty(); });
}

double headerHeight(const ToolSheet& sheet, const SheetType& type)
{
    // Every header line has the same height, plus a 3 mm gap before the headings; with no header
    // lines only the gap remains.
    return static_cast<double>(sheet.header.size()) * type.headerLine() + printing::mm(3);
}

double headingsHeight(const ToolSheet& sheet, const SheetType& type)
{
    // If any column has a group, the headings take two lines across the whole table, including
    // ungrouped columns.
    return type.headingLine() * (grouped(sheet) ? 2 : 1);
}

// Paints the header's lines at the top of body; returns their height.
double paintHeader(QPainter& p, const QRectF& body, const ToolSheet& sheet, const SheetType& type)
{
    const double line = type.headerLine();
    double top = body.top();
    for (const auto& pairs : sheet.header) {
        double x = body.left();
        for (const auto& [label, value] : pairs) {
            p.setFont(type.label);
            const QString l = label + u' ';
            // The baseline sits at 70% of the line height. Each bold label gets a trailing space,
            // and each (label, value) pair is followed by an 8 mm gap before the next pair on the
            // same line.
            p.drawText(QPointF(x, top + line * 0.7), l);
            x += QFontMetricsF(type.label).horizontalAdvance(l);
            p.setFont(type.value);
            p.drawText(QPointF(x, top + line * 0.7), value);
            x += QFontMetricsF(type.value).horizontalAdvance(value) + printing::mm(8);
        }
        top += line;
    }
    // It returns the computed height rather than the distance drawn, so the painted page matches
    // the room toolSheetPages allowed for the header.
    return headerHeight(sheet, type);
}

// The columns' left edges and widths across width.
QList<QPair<double, double>> columnPlaces(const ToolSheet& sheet, double left, double width)
{
    // Widths are shares of the total weight. For example, weights 1, 2, 1 across a width of 400
    // give widths 100, 200, 100 with left edges at left, left+100 and left+300.
    double total = 0;
    for (const ToolSheetColumn& c : sheet.columns)
        total += c.weight;
    QList<QPair<double, double>> places;
    double x = left;
    for (const ToolSheetColumn& c : sheet.columns) {
        const double w = width * c.weight / total;
        places << qMakePair(x, w);
        x += w;
    }
    return places;
}

void cellText(QPainter& p, const QRectF& cell, const QString& text, Qt::Alignment align)
{
    // Text is inset 3 pixels on each side and always centred vertically; only the horizontal
    // alignment comes from the caller.
    p.drawText(cell.adjusted(CellPadding, 0, -CellPadding, 0), int(align | Qt::AlignVCenter), text);
}

// The headings over the columns at top: a group's upper line spans its columns; an ungrouped
// column takes both lines.
void paintHeadings(QPainter& p, const ToolSheet& sheet, const QList<QPair<double, double>>& places, double top,
                   const SheetType& type)
{
    const double line = type.headingLine();
    const bool twoLines = grouped(sheet);
    p.setFont(type.head);
    for (int c = 0; c < sheet.columns.size(); ++c) {
        const ToolSheetColumn& col = sheet.columns[c];
        const auto [x, w] = places[c];
        p.setPen(col.headingColor);
        if (twoLines && !col.group.isEmpty()) {
            // The upper group cell is drawn once, at the first column of a run of neighbours
            // sharing the group. Its span adds up the widths of that run, and the run ends at the
            // first column with a different group.
            if (c == 0 || sheet.columns[c - 1].group != col.group) {
                double span = 0;
                for (int k = c; k < sheet.columns.size() && sheet.columns[k].group == col.group; ++k)
                    span += places[k].second;
                const QRectF groupCell(x, top, span, line);
                // The frame is drawn in black and the text in the column's heading colour, so the
                // pen is switched back and forth.
                p.setPen(Qt::black);
                p.drawRect(groupCell);
                p.setPen(col.headingColor);
                cellText(p, groupCell, col.group, Qt::AlignHCenter);
            }
            const QRectF cell(x, top + line, w, line);
            cellText(p, cell, col.heading, Qt::AlignHCenter);
            p.setPen(Qt::black);
            p.drawRect(cell);
        } else {
            // An ungrouped column, or any column when no group exists, gets one cell as tall as
            // all the heading lines.
            const QRectF cell(x, top, w, headingsHeight(sheet, type));
            cellText(p, cell, col.heading, Qt::AlignHCenter);
            p.setPen(Qt::black);
            p.drawRect(cell);
        }
    }
}

void paintPage(QPainter& p, const QRectF& body, const ToolSheet& sheet, const ToolSheetPage& part, bool first)
{
    const SheetType type;
    p.save();
    p.setPen(Qt::black);
    double y = body.top();
    if (first)
        y += paintHeader(p, body, sheet, type);
    const auto places = columnPlaces(sheet, body.left(), body.width());
    // A page holding only the closing lines has no rows and is not the first page, so it gets no
    // headings.
    if (part.count > 0 || first) {
        paintHeadings(p, sheet, places, y, type);
        y += headingsHeight(sheet, type);
    }
    p.setFont(type.cell);
    p.setPen(Qt::black);
    for (int r = part.first; r < part.first + part.count; ++r) {
        for (int c = 0; c < sheet.columns.size(); ++c) {
            const QRectF cell(places[c].first, y, places[c].second, type.row());
            p.drawRect(cell);
            // A row with fewer texts than there are columns leaves the remaining cells empty,
            // because QStringList::value returns an empty string when the index is out of range.
            cellText(p, cell, sheet.rows[r].value(c), sheet.columns[c].align);
        }
        y += type.row();
    }
    if (part.closing) {
        p.setFont(type.head);
        for (const QString& line : sheet.closing) {
            p.drawText(QRectF(body.left(), y, body.width(), type.closingLine()),
                       int(sheet.closingAlign | Qt::AlignVCenter), line);
            y += type.closingLine();
        }
    }
    p.restore();
}

} // namespace

QList<ToolSheetPage> toolSheetPages(const ToolSheet& sheet)
{
    const SheetType type;
    const double page = printing::pageFrameBody().height();
    const int total = static_cast<int>(sheet.rows.size());
    QList<ToolSheetPage> pages;
    // Only the first page loses room to the header. For example, with a page of 1000, a header of
    // 100, headings of 30 and rows of 25, the first page fits (900-30)/25 = 34 rows and each later
    // page fits (1000-30)/25 = 38.
    double room = page - headerHeight(sheet, type);
    int first = 0;
    do {
        // At least one row per page, even when the room is smaller than a single row, so the loop
        // always moves forward.
        const int fit = std::max(1, static_cast<int>((room - headingsHeight(sheet, type)) / type.row()));
        const int count = std::min(fit, total - first);
        pages << ToolSheetPage{first, count, false};
        // Room is what is left under this page's rows. In the example above, a last page of 16
        // rows leaves 1000-30-400 = 570 for the closing lines.
        room -= headingsHeight(sheet, type) + count * type.row();
        first += count;
        // The room is reset only when rows remain, so after the loop it still describes the last
        // table page.
        if (first < total)
            room = page;
    } while (first < total);
    // The closing lines go under the table; when its last page is full, its last row goes on
    // with them over the next, so that they never stand alone.
    if (room >= static_cast<double>(sheet.closing.size()) * type.closingLine()) {
        pages.last().closing = true;
    } else if (pages.last().count > 1) {
        --pages.last().count;
        pages << ToolSheetPage{total - 1, 1, true};
    } else {
        // Here the last page holds a single row (or none, when the sheet has no rows), so the
        // closing lines get a page of their own with no rows.
        pages << ToolSheetPage{total, 0, true};
    }
    return pages;
}

printing::Report toolSheetReport(const ToolSheet& sheet)
{
    printing::Report report;
    report.title = sheet.title;
    const QList<ToolSheetPage> pages = toolSheetPages(sheet);
    for (int index = 0; index < pages.size(); ++index)
        report.pages << [sheet, part = pages[index], first = index == 0](QPainter& p, const QRectF& page,
                                                                        const printing::PageContext& context) {
            // paintPageFrame draws the title and the page context, and returns the body rectangle
            // in which the sheet is painted.
            paintPage(p, printing::paintPageFrame(p, page, sheet.title, context), sheet, part, first);
        };
    return report;
}
