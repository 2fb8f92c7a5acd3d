#include "common/ReportSheets.h"

#include "platform/Controls.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

using printing::mm;
using platform::Font;

namespace ReportSheets {

namespace {

// ----- fonts and measures of the sheets (page pixels) -----

QFont headerLabelFont() { return Font::arial(12).bold(); }
QFont headerValueFont() { return Font::arial(12); }
QFont headingFont() { return Font::arial(14).bold(); }
QFont noteFont() { return Font::arial(11).italic(); }
QFont lineFont(bool bold) { return bold ? Font::arial(13).bold() : Font::arial(13); }

const QColor RuleColor{120, 120, 120};
const QColor NoteColor{80, 80, 80};
const QColor TableHeadFill{235, 235, 235};

constexpr double Padding = 2.5;      // mm inside a section's border
constexpr double HeadingHeight = 7;  // mm of a section's heading
constexpr double LineHeight = 5.8;   // mm per value line
constexpr double SectionGap = 3;     // mm between sections
constexpr double ValueWidth = 38;    // mm of the value column

// text cut to width with an ellipsis, so that a long field never runs into its neighbour.
QString fitted(const QString& text, const QFont& font, double width)
{
    return QFontMetricsF(font).elidedText(text, Qt::ElideRight, width);
}

QString flat(const QString& text)
{
    QString t = text;
    t.replace(u'\n', u' ');
    return t.simplified();
}

// ----- painting a section -----
// Each function paints from top and returns the bottom of what it painted; with no painter it
// only measures, so that a sheet can be fitted to its body before it is painted.

// A font of px pixels, smaller until text fits in width (not below 10 px).
QFont fittingFont(bool bold, const QString& text, double width)
{
    for (int px = 13; px > 10; --px) {
        const QFont font = bold ? Font::arial(px).bold() : Font::arial(px);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            return font;
    }
    return bold ? Font::arial(10).bold() : Font::arial(10);
}

// caption ........ unit   value
double paintLine(QPainter* p, const QRectF& area, double top, const ValueLine& line)
{
    const double height = mm(LineHeight);
    if (!p)
        return top + height;
    const QFont font = lineFont(line.bold);
    const QFontMetricsF fm(font);
    const QRectF valueRect(area.right() - mm(ValueWidth), top, mm(ValueWidth), height);
    const double unitRight = valueRect.left() - mm(3);
    const double unitWidth = fm.horizontalAdvance(line.unit);
    const double captionRoom = unitRight - unitWidth - mm(4) - area.left();
    const QFont captionFont = fittingFont(line.bold, line.caption, captionRoom);
    const double captionWidth = std::min(QFontMetricsF(captionFont).horizontalAdvance(line.caption), captionRoom);
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    p->setPen(Qt::black);
    p->setFont(captionFont);
    p->drawText(QRectF(area.left(), top, captionWidth, height), flags | Qt::AlignLeft,
                fitted(line.caption, captionFont, captionWidth));
    p->setFont(font);
    p->drawText(QRectF(unitRight - unitWidth, top, unitWidth, height), flags | Qt::AlignLeft, line.unit);
    // The dot leader between them.
    const double dotsLeft = area.left() + captionWidth + mm(1.5);
    const double dotsRight = unitRight - unitWidth - mm(1.5);
    if (dotsRight > dotsLeft) {
        p->setPen(QPen(RuleColor, 1, Qt::DotLine));
        const double y = top + height / 2 + fm.ascent() / 2 - 1;
        p->drawLine(QPointF(dotsLeft, y), QPointF(dotsRight, y));
        p->setPen(Qt::black);
    }
    p->drawText(valueRect, flags | Qt::AlignRight, line.value);
    return top + height;
}

double paintTable(QPainter* p, const QRectF& area, double top, const Section& s)
{
    const int columns = static_cast<int>(s.tableHeads.size());
    if (columns == 0)
        return top;
    const double height = mm(LineHeight);
    const double bottom = top + height * (1 + s.tableRows.size());
    if (!p)
        return bottom;
    const double width = area.width() / columns;
    const auto cell = [&](int column, double y) { return QRectF(area.left() + column * width, y, width, height); };
    p->fillRect(QRectF(area.left(), top, area.width(), height), TableHeadFill);
    p->setFont(Font::arial(12).bold());
    p->setPen(Qt::black);
    for (int c = 0; c < columns; ++c)
        p->drawText(cell(c, top), Qt::AlignCenter | Qt::TextSingleLine, s.tableHeads[c]);
    double y = top + height;
    p->setFont(lineFont(false));
    for (const QStringList& row : s.tableRows) {
        for (int c = 0; c < columns && c < row.size(); ++c) {
            // Unless told otherwise: numbers of the limits to the right, class and count in the middle.
            const bool limit = c > 0 && c < columns - 1;
            const Qt::Alignment align = c < s.tableAlignment.size() ? s.tableAlignment[c]
                                        : limit                     ? Qt::AlignRight
                                                                    : Qt::AlignHCenter;
            p->drawText(cell(c, y).adjusted(mm(2), 0, -mm(4), 0), align | Qt::AlignVCenter | Qt::TextSingleLine,
                        fitted(row[c], p->font(), width - mm(6)));
        }
        y += height;
    }
    p->setPen(QPen(RuleColor, 1));
    for (int r = 0; r <= s.tableRows.size() + 1; ++r)
        p->drawLine(QPointF(area.left(), top + r * height), QPointF(area.right(), top + r * height));
    for (int c = 0; c <= columns; ++c)
        p->drawLine(QPointF(area.left() + c * width, top), QPointF(area.left() + c * width, bottom));
    p->setPen(Qt::black);
    return bottom;
}

// text laid out in width, broken between words and, where a word is wider than the line,
// inside it; its height, and painted at topLeft when there is a painter.
double paintWrapped(QPainter* p, const QFont& font, const QString& text, QPointF topLeft, double width)
{
    QString lines = text;
    lines.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(lines, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    if (p)
        layout.draw(p, topLeft);
    return height;
}

double paintText(QPainter* p, const QRectF& area, double top, const TextBlock& t)
{
    double y = top;
    if (!t.caption.isEmpty()) {
        if (p) {
            p->setFont(lineFont(false));
            p->setPen(Qt::black);
            p->drawText(QRectF(area.left(), y, area.width(), mm(LineHeight)), Qt::AlignLeft | Qt::AlignVCenter,
                        t.caption);
        }
        y += mm(LineHeight);
    }
    if (p)
        p->setPen(t.color);
    const double height = paintWrapped(p, lineFont(t.bold), t.text, QPointF(area.left(), y + mm(0.5)), area.width());
    if (p)
        p->setPen(Qt::black);
    return y + mm(0.5) + std::max(height, mm(LineHeight) - mm(1)) + mm(1);
}

double paintSection(QPainter* p, const QRectF& body, double top, const Section& s)
{
    const QRectF area = body.adjusted(mm(Padding), 0, -mm(Padding), 0);
    double y = top + mm(Padding);
    if (!s.heading.isEmpty()) {
        if (p) {
            p->setFont(headingFont());
            p->setPen(Qt::black);
            p->drawText(QRectF(area.left(), y, area.width(), mm(HeadingHeight)), Qt::AlignLeft | Qt::AlignVCenter,
                        s.heading);
        }
        y += mm(HeadingHeight);
    }
    if (!s.note.isEmpty()) {
        if (p) {
            p->setFont(noteFont());
            p->setPen(NoteColor);
            p->drawText(QRectF(area.left(), y, area.width(), mm(5)), Qt::AlignLeft | Qt::AlignVCenter, s.note);
        }
        y += mm(5.5);
    }
    y = paintTable(p, area, y, s);
    for (const ValueLine& line : s.lines)
        y = paintLine(p, area, y, line);
    for (const TextBlock& text : s.texts)
        y = paintText(p, area, y, text);
    y += mm(Padding);
    if (p) {
        p->setPen(QPen(RuleColor, 1));
        p->setBrush(Qt::NoBrush);
        p->drawRect(QRectF(body.left(), top, body.width(), y - top));
        p->setPen(Qt::black);
    }
    return y;
}

double paintAll(QPainter* p, const QRectF& body, const SheetContents& sections)
{
    double y = body.top();
    for (qsizetype i = 0; i < sections.size(); ++i)
        y = paintSection(p, body, y, sections[i]) + (i + 1 < sections.size() ? mm(SectionGap) : 0);
    return y;
}

} // namespace

double sectionsHeight(double width, const SheetContents& sections)
{
    return paintAll(nullptr, QRectF(0, 0, width, 1e6), sections);
}

void paintSections(QPainter& painter, const QRectF& body, const SheetContents& sections)
{
    painter.save();
    // A sheet whose notes and words run long is drawn smaller rather than cut at the bottom:
    // the largest scale at which it fits (drawn smaller, its lines are longer and fewer).
    const auto heightAt = [&](double scale) {
        return paintAll(nullptr, QRectF(0, 0, body.width() / scale, body.height() / scale), sections) * scale;
    };
    QRectF area = body;
    const double needed = heightAt(1);
    if (needed > body.height() && needed > 0) {
        double fits = body.height() / needed;
        double tooLarge = 1;
        for (int step = 0; step < 12; ++step) {
            const double middle = (fits + tooLarge) / 2;
            (heightAt(middle) <= body.height() ? fits : tooLarge) = middle;
        }
        painter.translate(body.topLeft());
        painter.scale(fits, fits);
        area = QRectF(0, 0, body.width() / fits, body.height() / fits);
    }
    paintAll(&painter, area, sections);
    painter.restore();
}

HeaderRows identificationRows(const ReportHeader& h, bool rural)
{
    if (rural)
        return {
            {{QStringLiteral("Identificação:"), h.identification, 0.7}, {QStringLiteral("Data:"), h.date, 0.3}},
            {{QStringLiteral("Tipo do laudo:"), h.reportType, 0.5}, {QStringLiteral("Solicitante:"), h.requester, 0.5}},
            {{QStringLiteral("Localização:"), h.street, 1.0}},
            {{QStringLiteral("Cidade:"), h.city, 0.7}, {QStringLiteral("Estado:"), h.state, 0.3}},
        };
    return {
        {{QStringLiteral("Identificação:"), h.identification, 0.7}, {QStringLiteral("Data:"), h.date, 0.3}},
        {{QStringLiteral("Tipo do laudo:"), h.reportType, 0.5}, {QStringLiteral("Solicitante:"), h.requester, 0.5}},
        {{QStringLiteral("Logradouro:"), h.street, 0.6}, {QStringLiteral("Nº:"), h.number, 0.15},
         {QStringLiteral("Compl.:"), h.complement, 0.25}},
        {{QStringLiteral("Bairro:"), h.district, 0.4}, {QStringLiteral("Cidade:"), h.city, 0.3},
         {QStringLiteral("Estado:"), h.state, 0.3}},
    };
}

QRectF paintHeader(QPainter& painter, const QRectF& body, const HeaderRows& allRows, bool complete)
{
    painter.save();
    const double rowHeight = mm(6);
    HeaderRows rows = allRows;
    if (!complete)
        rows = rows.mid(0, 1);
    const QRectF box(body.left(), body.top(), body.width(), rows.size() * rowHeight + 2 * mm(Padding));
    const QRectF inner = box.adjusted(mm(Padding), mm(Padding), -mm(Padding), -mm(Padding));
    double y = inner.top();
    for (const QList<HeaderCell>& row : rows) {
        double x = inner.left();
        for (const HeaderCell& cell : row) {
            const double width = inner.width() * cell.width;
            painter.setFont(headerLabelFont());
            painter.setPen(Qt::black);
            const double labelWidth = QFontMetricsF(headerLabelFont()).horizontalAdvance(cell.label) + mm(1.5);
            painter.drawText(QRectF(x, y, labelWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, cell.label);
            const double valueWidth = width - labelWidth - mm(3);
            painter.setFont(headerValueFont());
            painter.drawText(QRectF(x + labelWidth, y, valueWidth, rowHeight),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             fitted(flat(cell.value), headerValueFont(), valueWidth));
            x += width;
        }
        y += rowHeight;
    }
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    painter.restore();
    return QRectF(QPointF(body.left(), box.bottom() + mm(5)), body.bottomRight());
}

Document::Document(const QString& title, const QString& heading, const HeaderRows& header)
    : heading_(heading), header_(header)
{
    report_.title = title;
}

void Document::addPage(BodyPainter body)
{
    report_.pages << [heading = heading_, header = header_, body = std::move(body)](
                         QPainter& p, const QRectF& page, const printing::PageContext& context) {
        QRectF area = printing::paintPageFrame(p, page, heading, context);
        area = paintHeader(p, area, header, context.number == 1);
        if (context.isLast()) {
            const QRectF signature = printing::signatureArea(area);
            printing::paintSignature(p, signature, context.signature);
            area.setBottom(signature.top() - mm(3));
        }
        p.save();
        body(p, area);
        p.restore();
    };
}

void Document::addPage(printing::PagePainter page)
{
    report_.pages << std::move(page);
}

void Document::addSections(const SheetContents& sections)
{
    addPage([sections](QPainter& p, const QRectF& body) { paintSections(p, body, sections); });
}

} // namespace ReportSheets
