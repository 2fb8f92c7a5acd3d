#include "datasheets/SheetPrinting.h"

#include "platform/Controls.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

using platform::Font;
using printing::mm;

namespace sheets {

namespace {

constexpr double CaptionHeight = 20;  // a group's caption above its frame
constexpr double Padding = 5;         // inside a group's frame
constexpr double ItemGap = 4;         // between the items of a group
constexpr double GroupGap = 10;       // between groups
constexpr double CellGap = 4;         // between the cells of a row
constexpr double CellLabelHeight = 13;
constexpr double BoxLine = 15;
constexpr double BoxSize = 9;

QFont cellLabelFont() { return Font::arial(10); }
QFont valueFont() { return Font::arial(12); }
QFont captionFont() { return Font::arial(13).bold(); }
QFont subheadingFont() { return Font::arial(12).bold(); }
QFont boxFont() { return Font::arial(11); }

const QColor CaptionColour{0, 0, 160};
const QColor LabelColour{70, 70, 70};
const QColor RuleColour{150, 150, 150};

// Values break between words, and inside a word only when it is wider than its cell.
QTextOption wrapping()
{
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

double wrappedHeight(const QFont& font, const QString& text, double width)
{
    const QFontMetricsF m(font);
    QString shown = text;
    shown.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(shown, font);
    layout.setTextOption(wrapping());
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1.0, width));
        ++lines;
    }
    layout.endLayout();
    return std::max(1, lines) * m.lineSpacing();
}

// The cells of a row: their widths across width, in proportion to the sheet's.
QList<double> cellWidths(const QList<PrintedField>& fields, double width)
{
    double sum = 0;
    for (const PrintedField& f : fields)
        sum += std::max(1.0, f.width);
    const double room = width - CellGap * (fields.size() - 1);
    QList<double> widths;
    for (const PrintedField& f : fields)
        widths << room * std::max(1.0, f.width) / sum;
    return widths;
}

double cellHeight(const PrintedField& f, double width)
{
    return CellLabelHeight + wrappedHeight(valueFont(), f.value, width - 6) + 4;
}

int boxLines(const PrintedItem& item)
{
    const int columns = std::max(1, item.columns);
    return static_cast<int>((item.boxes.size() + columns - 1) / columns);
}

double itemHeight(const PrintedItem& item, double width)
{
    switch (item.kind) {
    case PrintedItem::Kind::Row: {
        double h = 0;
        const QList<double> widths = cellWidths(item.fields, width);
        for (int i = 0; i < item.fields.size(); ++i)
            h = std::max(h, cellHeight(item.fields[i], widths[i]));
        return h;
    }
    case PrintedItem::Kind::Note:
        return cellHeight(item.fields.value(0), width);
    case PrintedItem::Kind::Boxes:
        return (item.caption.isEmpty() ? 0 : CellLabelHeight + 2) + boxLines(item) * BoxLine;
    case PrintedItem::Kind::Subheading:
        return QFontMetricsF(subheadingFont()).height() + 2;
    }
    return 0;
}

double partHeight(const PrintedGroup& g, int first, int count, double width)
{
    double h = CaptionHeight + 2 * Padding;
    for (int i = first; i < first + count; ++i)
        h += itemHeight(g.items[i], width - 2 * Padding) + (i > first ? ItemGap : 0);
    return h;
}

void paintCell(QPainter& p, const QRectF& cell, const PrintedField& f)
{
    p.setPen(QPen(RuleColour, 0.8));
    p.drawRect(cell);
    p.setFont(cellLabelFont());
    p.setPen(LabelColour);
    p.drawText(QRectF(cell.left() + 3, cell.top() + 1, cell.width() - 6, CellLabelHeight),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               QFontMetricsF(cellLabelFont()).elidedText(f.label, Qt::ElideRight, cell.width() - 6));
    p.setFont(valueFont());
    p.setPen(Qt::black);
    p.drawText(QRectF(cell.left() + 3, cell.top() + CellLabelHeight, cell.width() - 6, cell.height() - CellLabelHeight),
               f.value, wrapping());
}

void paintBoxes(QPainter& p, const QRectF& area, const PrintedItem& item)
{
    double top = area.top();
    if (!item.caption.isEmpty()) {
        p.setFont(cellLabelFont());
        p.setPen(LabelColour);
        p.drawText(QRectF(area.left(), top, area.width(), CellLabelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   item.caption);
        top += CellLabelHeight + 2;
    }
    const int columns = std::max(1, item.columns);
    const double columnWidth = area.width() / columns;
    p.setFont(boxFont());
    for (int k = 0; k < item.boxes.size(); ++k) {
        const PrintedBox& b = item.boxes[k];
        const double x = area.left() + (k % columns) * columnWidth;
        const double y = top + (k / columns) * BoxLine;
        const QRectF square(x, y + (BoxLine - BoxSize) / 2, BoxSize, BoxSize);
        p.setPen(QPen(Qt::black, 0.8));
        p.drawRect(square);
        if (b.ticked) {
            p.setPen(QPen(Qt::black, 1.4));
            p.drawLine(square.topLeft() + QPointF(2, 2), square.bottomRight() - QPointF(2, 2));
            p.drawLine(square.topRight() + QPointF(-2, 2), square.bottomLeft() + QPointF(2, -2));
        }
        p.setPen(Qt::black);
        const QRectF text(x + BoxSize + 4, y, columnWidth - BoxSize - 6, BoxLine);
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QFontMetricsF(boxFont()).elidedText(b.caption, Qt::ElideRight, text.width()));
    }
}

// Paints a group part at top; returns the height it took.
double paintPart(QPainter& p, const PrintedGroup& g, const GroupPart& part, double left, double top, double width)
{
    const double height = partHeight(g, part.first, part.count, width);
    p.setFont(captionFont());
    p.setPen(CaptionColour);
    const QString caption = part.first == 0 ? g.caption : g.caption + QStringLiteral(" (continuação)");
    p.drawText(QRectF(left, top, width, CaptionHeight), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
    const QRectF frame(left, top + CaptionHeight, width, height - CaptionHeight);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(frame);

    const double innerLeft = left + Padding;
    const double innerWidth = width - 2 * Padding;
    double y = frame.top() + Padding;
    for (int i = part.first; i < part.first + part.count; ++i) {
        const PrintedItem& item = g.items[i];
        const double h = itemHeight(item, innerWidth);
        switch (item.kind) {
        case PrintedItem::Kind::Row: {
            const QList<double> widths = cellWidths(item.fields, innerWidth);
            double x = innerLeft;
            for (int k = 0; k < item.fields.size(); ++k) {
                paintCell(p, QRectF(x, y, widths[k], h), item.fields[k]);
                x += widths[k] + CellGap;
            }
            break;
        }
        case PrintedItem::Kind::Note:
            paintCell(p, QRectF(innerLeft, y, innerWidth, h), item.fields.value(0));
            break;
        case PrintedItem::Kind::Boxes:
            paintBoxes(p, QRectF(innerLeft, y, innerWidth, h), item);
            break;
        case PrintedItem::Kind::Subheading:
            p.setFont(subheadingFont());
            p.setPen(CaptionColour);
            p.drawText(QRectF(innerLeft, y, innerWidth, h), Qt::AlignLeft | Qt::AlignVCenter, item.caption);
            break;
        }
        y += h + ItemGap;
    }
    return height;
}

} // namespace

QList<QList<GroupPart>> sheetPages(const PrintedSheet& sheet)
{
    const QRectF body = printing::pageFrameBody();
    QList<QList<GroupPart>> pages{{}};
    double used = 0;
    auto room = [&] { return body.height() - used - (pages.last().isEmpty() ? 0 : GroupGap); };
    auto place = [&](const GroupPart& part, double height) {
        used += (pages.last().isEmpty() ? 0 : GroupGap) + height;
        pages.last() << part;
    };
    auto newPage = [&] {
        pages << QList<GroupPart>{};
        used = 0;
    };
    for (int gi = 0; gi < sheet.groups.size(); ++gi) {
        const PrintedGroup& g = sheet.groups[gi];
        const int n = static_cast<int>(g.items.size());
        const double whole = partHeight(g, 0, n, body.width());
        if (whole > room() && !pages.last().isEmpty() && whole <= body.height())
            newPage(); // kept whole on the next page
        int first = 0;
        while (first < n) {
            // As many items as fit here (at least one on an empty page).
            int count = 0;
            while (first + count < n && partHeight(g, first, count + 1, body.width()) <= room())
                ++count;
            if (count == 0) {
                if (!pages.last().isEmpty()) {
                    newPage();
                    continue;
                }
                count = 1;
            }
            // A group split over pages breaks before the blue heading of one of its parts, so
            // that each part is printed on one page.
            if (first + count < n)
                for (int j = first + count; j > first; --j)
                    if (g.items[j].kind == PrintedItem::Kind::Subheading) {
                        count = j - first;
                        break;
                    }
            place({gi, first, count}, partHeight(g, first, count, body.width()));
            first += count;
            if (first < n)
                newPage();
        }
    }
    return pages;
}

printing::Report sheetReport(const PrintedSheet& sheet)
{
    printing::Report report;
    report.title = sheet.heading.trimmed();
    const QList<QList<GroupPart>> pages = sheetPages(sheet);
    for (const QList<GroupPart>& parts : pages) {
        report.pages << [sheet, parts](QPainter& p, const QRectF& page, const printing::PageContext& context) {
            const QRectF body = printing::paintPageFrame(p, page, sheet.heading.trimmed(), context);
            double top = body.top();
            for (const GroupPart& part : parts)
                top += paintPart(p, sheet.groups[part.group], part, body.left(), top, body.width()) + GroupGap;
        };
    }
    return report;
}

} // namespace sheets
