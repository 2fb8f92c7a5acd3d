#include "datasheets/SheetPrinting.h"

#include "common/SheetBreaks.h"
#include "platform/Controls.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QRegularExpression>
#include <QTextOption>

#include <algorithm>
#include <numeric>
#include <vector>

using platform::Font;
using printing::mm;

namespace sheets {

namespace {

constexpr double CaptionHeight = 20;  // a group's caption above its frame
constexpr double Padding = 5;         // inside a group's frame
constexpr double ItemGap = 4;         // between the items of a group
constexpr double GroupGap = 10;       // between groups
constexpr double CellGap = 4;         // between the cells of a row
constexpr double CellInset = 3;       // text inside a cell's frame
constexpr double BoxLine = 15;
constexpr double BoxSize = 9;
constexpr double BoxTextGap = 4;      // between a box and its caption
constexpr double BoxColumnGap = 10;   // between a caption and the next column's box

// Nothing on a sheet is printed under 11 page pixels (8,25 pt).
QFont cellLabelFont() { return Font::arial(11); }
QFont valueFont() { return Font::arial(12); }
QFont captionFont() { return Font::arial(13).bold(); }
QFont subheadingFont() { return Font::arial(12).bold(); }
QFont boxFont() { return Font::arial(11); }

const QColor CaptionColour{0, 0, 160};
const QColor LabelColour{70, 70, 70};
const QColor RuleColour{150, 150, 150};

// Texts break between words, and inside a word only when it is wider than its room.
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

double widestWord(const QFont& font, const QString& text)
{
    const QFontMetricsF m(font);
    double widest = 0;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, m.horizontalAdvance(word));
    return widest;
}

// Widths across room in proportion to the fields' widths on the sheet, none below its least:
// a cell that would come out narrower is held at its least and the others share what is left,
// again, until none is short. Empty when the leasts do not fit in room.
QList<double> sharedWidths(const QList<PrintedField>& fields, const QList<double>& least, double room)
{
    const qsizetype n = fields.size();
    if (std::accumulate(least.begin(), least.end(), 0.0) > room)
        return {};
    QList<double> widths(n, 0);
    QList<bool> held(n, false);
    for (bool changed = true; changed;) {
        changed = false;
        double shares = 0, free = room;
        for (qsizetype i = 0; i < n; ++i)
            held[i] ? free -= widths[i] : shares += std::max(1.0, fields[i].width);
        for (qsizetype i = 0; i < n; ++i)
            if (!held[i]) {
                widths[i] = free * std::max(1.0, fields[i].width) / shares;
                if (widths[i] < least[i]) {
                    widths[i] = least[i];
                    held[i] = changed = true;
                }
            }
    }
    return widths;
}

// The cells of a row across width: in proportion to the sheet's, each wide enough for its
// label on one line, or else for the longest word of its label, so that the label wraps
// between its words.
QList<double> cellWidths(const QList<PrintedField>& fields, double width)
{
    const double room = width - CellGap * static_cast<double>(fields.size() - 1);
    const QFontMetricsF m(cellLabelFont());
    QList<double> whole, words, none;
    for (const PrintedField& f : fields) {
        whole << m.horizontalAdvance(f.label) + 2 * CellInset + 1;
        words << widestWord(cellLabelFont(), f.label) + 2 * CellInset + 1;
        none << 0;
    }
    for (const QList<double>* least : {&whole, &words, &none}) {
        const QList<double> widths = sharedWidths(fields, *least, room);
        if (!widths.isEmpty())
            return widths;
    }
    return {};
}

double labelHeight(const PrintedField& f, double width)
{
    return wrappedHeight(cellLabelFont(), f.label, width - 2 * CellInset) + 1;
}

// A row's labels take the height of the tallest, so that its values stand on one line.
struct RowPlan {
    QList<double> widths;
    double labels = 0;
    double height = 0;
};

RowPlan rowPlan(const QList<PrintedField>& fields, double width)
{
    RowPlan plan;
    plan.widths = cellWidths(fields, width);
    double values = 0;
    for (int i = 0; i < fields.size(); ++i) {
        plan.labels = std::max(plan.labels, labelHeight(fields[i], plan.widths[i]));
        values = std::max(values, wrappedHeight(valueFont(), fields[i].value, plan.widths[i] - 2 * CellInset));
    }
    plan.height = plan.labels + values + 4;
    return plan;
}

// How the boxes of a panel fall in its width: as many columns as the sheet's, or fewer when a
// caption would not fit whole beside its box.
int boxColumns(const PrintedItem& item, double width)
{
    const QFontMetricsF m(boxFont());
    double widest = 0;
    for (const PrintedBox& b : item.boxes)
        widest = std::max(widest, m.horizontalAdvance(b.caption));
    int columns = std::max(1, item.columns);
    while (columns > 1 && width / columns < BoxSize + BoxTextGap + widest + BoxColumnGap)
        --columns;
    return columns;
}

int boxLines(const PrintedItem& item, double width)
{
    const int columns = boxColumns(item, width);
    return static_cast<int>((item.boxes.size() + columns - 1) / columns);
}

double itemHeight(const PrintedItem& item, double width)
{
    switch (item.kind) {
    case PrintedItem::Kind::Row:
        return rowPlan(item.fields, width).height;
    case PrintedItem::Kind::Note:
        return rowPlan({item.fields.value(0)}, width).height;
    case PrintedItem::Kind::Boxes:
        return (item.caption.isEmpty() ? 0 : wrappedHeight(cellLabelFont(), item.caption, width) + 2) +
               boxLines(item, width) * BoxLine;
    case PrintedItem::Kind::Subheading:
        return QFontMetricsF(subheadingFont()).height() + 2;
    }
    return 0;
}

// A group with nothing to print in its frame: no heading, label, value or box.
bool hasText(const PrintedGroup& g)
{
    for (const PrintedItem& item : g.items) {
        if (!item.caption.trimmed().isEmpty() || !item.boxes.isEmpty())
            return true;
        for (const PrintedField& f : item.fields)
            if (!f.label.trimmed().isEmpty() || !f.value.trimmed().isEmpty())
                return true;
    }
    return false;
}

// Each item's height in a frame of width: laying the texts out is the dearest part of a sheet,
// so it is done once per item.
std::vector<double> itemHeights(const PrintedGroup& g, double width)
{
    std::vector<double> heights;
    for (const PrintedItem& item : g.items)
        heights.push_back(itemHeight(item, width - 2 * Padding));
    return heights;
}

double partHeight(const PrintedGroup& g, int first, int count, double width)
{
    double h = CaptionHeight + 2 * Padding;
    for (int i = first; i < first + count; ++i)
        h += itemHeight(g.items[i], width - 2 * Padding) + (i > first ? ItemGap : 0);
    return h;
}

void paintCell(QPainter& p, const QRectF& cell, const PrintedField& f, double labels)
{
    p.setPen(QPen(RuleColour, 0.8));
    p.drawRect(cell);
    const double inner = cell.width() - 2 * CellInset;
    p.setFont(cellLabelFont());
    p.setPen(LabelColour);
    p.drawText(QRectF(cell.left() + CellInset, cell.top() + 1, inner, labels), f.label, wrapping());
    p.setFont(valueFont());
    p.setPen(Qt::black);
    QString value = f.value;
    value.replace(u'\n', QChar::LineSeparator);
    p.drawText(QRectF(cell.left() + CellInset, cell.top() + labels, inner, cell.height() - labels), value, wrapping());
}

void paintBoxes(QPainter& p, const QRectF& area, const PrintedItem& item)
{
    double top = area.top();
    if (!item.caption.isEmpty()) {
        p.setFont(cellLabelFont());
        p.setPen(LabelColour);
        const double h = wrappedHeight(cellLabelFont(), item.caption, area.width());
        p.drawText(QRectF(area.left(), top, area.width(), h), item.caption, wrapping());
        top += h + 2;
    }
    const int columns = boxColumns(item, area.width());
    const int lines = boxLines(item, area.width());
    const double columnWidth = area.width() / columns;
    p.setFont(boxFont());
    for (int k = 0; k < item.boxes.size(); ++k) {
        const PrintedBox& b = item.boxes[k];
        const int column = item.downColumns ? k / lines : k % columns;
        const int line = item.downColumns ? k % lines : k / columns;
        const double x = area.left() + column * columnWidth;
        const double y = top + line * BoxLine;
        const QRectF square(x, y + (BoxLine - BoxSize) / 2, BoxSize, BoxSize);
        p.setPen(QPen(Qt::black, 0.8));
        p.drawRect(square);
        if (b.ticked) {
            p.setPen(QPen(Qt::black, 1.4));
            p.drawLine(square.topLeft() + QPointF(2, 2), square.bottomRight() - QPointF(2, 2));
            p.drawLine(square.topRight() + QPointF(-2, 2), square.bottomLeft() + QPointF(2, -2));
        }
        p.setPen(Qt::black);
        const QRectF text(x + BoxSize + BoxTextGap, y, columnWidth - BoxSize - BoxTextGap, BoxLine);
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, b.caption);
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
        case PrintedItem::Kind::Row:
        case PrintedItem::Kind::Note: {
            const QList<PrintedField> fields =
                item.kind == PrintedItem::Kind::Row ? item.fields : QList<PrintedField>{item.fields.value(0)};
            const RowPlan plan = rowPlan(fields, innerWidth);
            double x = innerLeft;
            for (int k = 0; k < fields.size(); ++k) {
                paintCell(p, QRectF(x, y, plan.widths[k], h), fields[k], plan.labels);
                x += plan.widths[k] + CellGap;
            }
            break;
        }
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

QString printedValue(const QString& label, const QString& typed)
{
    static const QRegularExpression unit(QStringLiteral("\\((m|m2|m²|m3|m³|ha|km|R\\$|R\\$/m2|R\\$/m²|%|anos)\\)"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression count(QStringLiteral("^nº (de )?(garagens|vagas|pavimentos|frentes|elevadores|"
                                                         "unidades|dormitórios|quartos|banheiros|suítes)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression named(QStringLiteral("^(área|áreas|valor|preço|coef\\.|fração ideal)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QString l = label.trimmed();
    if (count.match(l).hasMatch())
        return PrintedNumbers::printedNumber(typed, PrintedNumbers::NumberKind::Whole);
    if (unit.match(l).hasMatch() || named.match(l).hasMatch())
        return PrintedNumbers::printedNumber(typed, PrintedNumbers::numberKindOfUnit(l));
    return typed;
}

QList<QList<GroupPart>> sheetPages(const PrintedSheet& sheet)
{
    const QRectF body = printing::pageFrameBody();
    // Each group a block under its caption, kept whole when it fits on a page, and each part
    // under a blue heading too; the blue heading goes over with what follows it. An item's
    // height counts the gap under it, the last one's given back in the closing.
    QList<SheetBreaks::Block> blocks;
    for (const PrintedGroup& g : sheet.groups) {
        SheetBreaks::Block block;
        block.opening = [](int) { return CaptionHeight + Padding; };
        block.closing = Padding - ItemGap;
        if (hasText(g)) {
            const std::vector<double> heights = itemHeights(g, body.width());
            for (int i = 0; i < g.items.size(); ++i) {
                const bool subheading = g.items[i].kind == PrintedItem::Kind::Subheading;
                block.pieces << SheetBreaks::Piece{heights[static_cast<std::size_t>(i)] + ItemGap, subheading};
                if (subheading) {
                    int to = i + 1;
                    while (to < g.items.size() && g.items[to].kind != PrintedItem::Kind::Subheading)
                        ++to;
                    block.kept << SheetBreaks::Run{i, to};
                }
            }
            block.kept << SheetBreaks::Run{0, static_cast<int>(g.items.size())};
        }
        blocks << block;
    }
    QList<QList<GroupPart>> pages;
    for (const SheetBreaks::Sheet& parts : SheetBreaks::paginate(blocks, {[&](int) { return body.height(); }, GroupGap})) {
        QList<GroupPart> page;
        for (const SheetBreaks::Part& part : parts)
            page << GroupPart{part.block, part.from, part.to - part.from};
        pages << page;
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
