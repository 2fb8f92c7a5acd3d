#include "tools/ToolSheetReport.h"

#include "platform/Controls.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

using namespace platform;

namespace {

constexpr double CellPadding = 3;

void paintHeader(QPainter& p, QRectF& body, const ToolSheet& sheet)
{
    const QFont labelFont = Font::arial(12).bold();
    const QFont valueFont = Font::arial(12);
    const double line = QFontMetricsF(valueFont).height() * 1.5;
    for (const auto& pairs : sheet.header) {
        double x = body.left();
        for (const auto& [label, value] : pairs) {
            p.setFont(labelFont);
            const QString l = label + u' ';
            p.drawText(QPointF(x, body.top() + line * 0.7), l);
            x += QFontMetricsF(labelFont).horizontalAdvance(l);
            p.setFont(valueFont);
            p.drawText(QPointF(x, body.top() + line * 0.7), value);
            x += QFontMetricsF(valueFont).horizontalAdvance(value) + printing::mm(8);
        }
        body.setTop(body.top() + line);
    }
    body.setTop(body.top() + printing::mm(3));
}

// The columns' left edges and widths across width.
QList<QPair<double, double>> columnPlaces(const ToolSheet& sheet, double left, double width)
{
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
    p.drawText(cell.adjusted(CellPadding, 0, -CellPadding, 0), int(align | Qt::AlignVCenter), text);
}

} // namespace

printing::Report toolSheetReport(const ToolSheet& sheet)
{
    printing::Report report;
    report.title = sheet.title;
    report.pages << [sheet](QPainter& p, const QRectF& page, const printing::PageContext& context) {
        QRectF body = printing::paintPageFrame(p, page, sheet.title, context);
        p.save();
        p.setPen(Qt::black);
        paintHeader(p, body, sheet);

        const bool grouped = std::any_of(sheet.columns.begin(), sheet.columns.end(),
                                         [](const ToolSheetColumn& c) { return !c.group.isEmpty(); });
        const QFont cellFont = Font::arial(10);
        const QFont headFont = Font::arial(10).bold();
        const double closingHeight = sheet.closing.size() * QFontMetricsF(headFont).height() * 1.8;
        const double headHeight = QFontMetricsF(headFont).height() * 1.6;
        const double headingsHeight = headHeight * (grouped ? 2 : 1);
        const double room = body.height() - headingsHeight - closingHeight;
        const double rowHeight = std::min(QFontMetricsF(cellFont).height() * 1.7,
                                          room / std::max<qsizetype>(1, sheet.rows.size()));
        const auto places = columnPlaces(sheet, body.left(), body.width());
        const double top = body.top();

        // Headings: the groups' upper line spans their columns; an ungrouped column takes both.
        p.setFont(headFont);
        for (int c = 0; c < sheet.columns.size(); ++c) {
            const ToolSheetColumn& col = sheet.columns[c];
            const auto [x, w] = places[c];
            p.setPen(col.headingColor);
            if (grouped && !col.group.isEmpty()) {
                if (c == 0 || sheet.columns[c - 1].group != col.group) {
                    double span = 0;
                    for (int k = c; k < sheet.columns.size() && sheet.columns[k].group == col.group; ++k)
                        span += places[k].second;
                    const QRectF groupCell(x, top, span, headHeight);
                    p.setPen(Qt::black);
                    p.drawRect(groupCell);
                    p.setPen(col.headingColor);
                    cellText(p, groupCell, col.group, Qt::AlignHCenter);
                }
                const QRectF cell(x, top + headHeight, w, headHeight);
                cellText(p, cell, col.heading, Qt::AlignHCenter);
                p.setPen(Qt::black);
                p.drawRect(cell);
            } else {
                const QRectF cell(x, top, w, headingsHeight);
                cellText(p, cell, col.heading, Qt::AlignHCenter);
                p.setPen(Qt::black);
                p.drawRect(cell);
            }
        }

        // The rows.
        p.setFont(cellFont);
        p.setPen(Qt::black);
        double y = top + headingsHeight;
        for (const QStringList& row : sheet.rows) {
            for (int c = 0; c < sheet.columns.size(); ++c) {
                const QRectF cell(places[c].first, y, places[c].second, rowHeight);
                p.drawRect(cell);
                cellText(p, cell, row.value(c), sheet.columns[c].align);
            }
            y += rowHeight;
        }

        // The closing lines under the table.
        p.setFont(headFont);
        const double lineHeight = QFontMetricsF(headFont).height() * 1.8;
        for (const QString& line : sheet.closing) {
            p.drawText(QRectF(body.left(), y, body.width(), lineHeight), int(sheet.closingAlign | Qt::AlignVCenter),
                       line);
            y += lineHeight;
        }
        p.restore();
    };
    return report;
}
