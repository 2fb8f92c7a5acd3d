/*
 * Lays out report sections for printing and paints them. The constructor measures each section at
 * the given width into pieces: heading and note, table heading and rows, value lines, text
 * captions and lines, and figures, all with heights in page pixels. Sections with nothing under
 * their heading are dropped. paginate turns the pieces into SheetBreaks blocks, using the border
 * padding as each block's opening and closing plus the repeated heading of a part that goes on,
 * and returns SheetBreaks' sheets. paint then draws one of those sheets from the same object, each
 * part in its own grey border, with the fonts, wrapped lines and column widths that were measured.
 */
#include "common/SheetFlow.h"

#include "platform/FontsAndColors.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <numeric>

using platform::Font;
using printing::mm;

namespace ReportSheets {

namespace {

// ----- fonts and measures (page pixels; 11 px is 8,25 pt, the smallest the sheets print) -----

constexpr int SmallestPx = 11;

// Notes under a heading are italic Arial 11 px, painted in NoteColor.
QFont noteFont() { return Font::arial(11).italic(); }
// Value lines, texts and table cells default to 13 px; measure goes down to SmallestPx where room
// is short.
QFont lineFont(bool bold, int px = 13) { return bold ? Font::arial(px).bold() : Font::arial(px); }

const QColor RuleColor{120, 120, 120};
const QColor NoteColor{80, 80, 80};
const QColor TableHeadFill{235, 235, 235};

// Every length below is in millimetres and is turned into page pixels by printing::mm where it is
// used.
constexpr double Padding = 2.5;      // mm inside a section's border
constexpr double NoteHeight = 5.5;   // mm of its note
constexpr double LineHeight = 5.8;   // mm of a value line or a table row of one line
constexpr double SectionGap = 3;     // mm between sections
constexpr double ValueWidth = 38;    // mm of the value column, at least
constexpr double CellPadding = 1.5;  // mm either side of a cell's text
constexpr double FigureGap = 2;      // mm above a picture

// Appended to the heading of a part that goes on from an earlier sheet; the leading space
// separates it from the heading.
const QString Continued = QStringLiteral(" (continuação)");

// text broken into lines no wider than width: between words, and inside a word only where the
// word alone is wider. Line breaks of the text stay.
QStringList wrapped(const QString& text, const QFont& font, double width)
{
    // A blank paragraph still gives one empty line, so the text's own blank lines keep their
    // place.
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        if (paragraph.trimmed().isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        // Each laid-out line is cut from the paragraph by its start and length and trimmed, so the
        // space at a break does not shift alignment.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}

double textWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

// This is the narrowest a cell can be without splitting a word: for "a bb ccc" it is the width of
// "ccc".
double widestWord(const QFont& font, const QString& text)
{
    double widest = 0;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, textWidth(font, word));
    return widest;
}

// Line spacing is the font's full height, ascent plus descent.
double spacing(const QFont& font)
{
    return QFontMetricsF(font).height();
}

// A cell that holds a number (as the reports print them): "1.234,56", "(12,50)", "15", "-3".
bool isNumber(const QString& text)
{
    // Matches "1.234,56", "(12,50)", "-3" and "15 %", but not "12a" or "abc". A digit must come
    // first after an optional sign or parenthesis.
    static const QRegularExpression number(QStringLiteral(R"(^[(\-+]?\d[\d.]*(,\d+)?\)?\s*%?$)"));
    return number.match(text.trimmed()).hasMatch();
}

void drawLines(QPainter& p, const QRectF& box, const QStringList& lines, const QFont& font, Qt::Alignment align)
{
    p.setFont(font);
    const double h = spacing(font);
    // The lines are centred in the box as a block; when they are taller than the box they start at
    // its top instead of above it.
    double y = box.top() + std::max(0.0, (box.height() - h * lines.size()) / 2);
    for (const QString& line : lines) {
        // Only the horizontal part of align is kept; every line is centred vertically in its own
        // slot, and TextDontClip lets a wide word spill past the cell.
        p.drawText(QRectF(box.left(), y, box.width(), h), (align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter |
                                                              Qt::TextSingleLine | Qt::TextDontClip,
                   line);
        y += h;
    }
}

} // namespace

QFont sectionHeadingFont()
{
    return Font::arial(14).bold();
}

// The same 7 mm is counted for the section's own heading and for its repeat on a part that goes
// on.
double sectionHeadingHeight()
{
    return mm(7);
}

// ----- measuring ---------------------------------------------------------------------------

SheetFlow::SheetFlow(const SheetContents& sections, double width) : width_(width), contents_(sections)
{
    // sections_ keeps only the printed sections, so its indexes can differ from contents_';
    // Measured.section records the index in contents_.
    for (int i = 0; i < contents_.size(); ++i) {
        Measured m;
        m.section = i;
        measure(m);
        // A heading with nothing under it is not printed.
        if (std::any_of(m.pieces.begin(), m.pieces.end(), [](const Piece& p) { return p.kind != PieceKind::Lead; }))
            sections_ << m;
    }
}

// Pieces are appended in the order lead, table heading, table rows, value lines, texts, figures;
// sheets and painting follow that order.
void SheetFlow::measure(Measured& m) const
{
    const Section& s = contents_[m.section];
    // inner is the width inside the border's padding on both sides.
    const double inner = width_ - 2 * mm(Padding);

    // The heading and its note travel with what follows them.
    double lead = 0;
    if (!s.heading.isEmpty())
        lead += sectionHeadingHeight();
    if (!s.note.isEmpty())
        lead += mm(NoteHeight);
    // Example: heading and note give 7 + 5,5 = 12,5 mm. The Lead piece is kept with the next piece
    // so it never ends a sheet.
    if (lead > 0)
        m.pieces << Piece{PieceKind::Lead, lead, 0, 0, true};

    // The table: columns as wide as their texts want, within the width; a smaller font only
    // where the longest words would not fit otherwise.
    // A table without rows is not printed, nor its heading row.
    const int columns = s.tableRows.isEmpty() ? 0 : static_cast<int>(s.tableHeads.size());
    // The column count comes from the headings; a row with fewer cells reads blanks through
    // value(c).
    if (columns > 0) {
        Table& t = m.table;
        const double pad = 2 * mm(CellPadding);
        for (int c = 0; c < columns; ++c) {
            // An explicit tableAlignment entry wins. Otherwise a column is right-aligned only when
            // at least one non-blank cell is a number and none is text: "15" and "(12,50)" gives
            // right, "15" and "abc" gives left, and an all-blank column gives left.
            bool numbers = false;
            bool text = false;
            for (const QStringList& row : s.tableRows)
                if (!row.value(c).trimmed().isEmpty())
                    (isNumber(row.value(c)) ? numbers : text) = true;
            t.alignment << (c < s.tableAlignment.size() ? s.tableAlignment[c]
                                                        : (numbers && !text ? Qt::AlignRight : Qt::AlignLeft));
        }
        QList<double> want;
        QList<double> least;
        // Sizes 13 down to 11 px are tried, stopping at the first whose widest words fit inner. If
        // none fits, 11 px stays. Heading cells never exceed 12 px.
        for (int px = 13; px >= SmallestPx; --px) {
            t.font = lineFont(false, px);
            t.headFont = lineFont(true, std::min(px, 12));
            want.clear();
            least.clear();
            for (int c = 0; c < columns; ++c) {
                double natural = textWidth(t.headFont, s.tableHeads[c]);
                double word = widestWord(t.headFont, s.tableHeads[c]);
                for (const QStringList& row : s.tableRows) {
                    natural = std::max(natural, textWidth(t.font, row.value(c)));
                    word = std::max(word, widestWord(t.font, row.value(c)));
                }
                want << natural + pad;
                least << word + pad;
            }
            if (std::accumulate(least.begin(), least.end(), 0.0) <= inner)
                break;
        }
        // Widths fill inner exactly. Example, inner 100: wants 30 and 50 scale to 37,5 and 62,5.
        // Wants 60 and 80 with leasts 20 and 30 share the 50 spare by want - least (40 and 50),
        // giving 42,2 and 57,8. Leasts too wide are scaled down proportionally.
        const double wanted = std::accumulate(want.begin(), want.end(), 0.0);
        const double least_ = std::accumulate(least.begin(), least.end(), 0.0);
        for (int c = 0; c < columns; ++c) {
            if (wanted <= inner)
                t.widths << want[c] * inner / wanted;
            else if (least_ <= inner)
                t.widths << least[c] + (inner - least_) * (want[c] - least[c]) / (wanted - least_);
            else
                t.widths << least[c] * inner / least_;
        }
        // A row is its tallest cell's lines times the spacing plus 1,5 mm, but never under
        // LineHeight.
        const auto rowHeight = [&](const QList<QStringList>& cells, const QFont& font) {
            qsizetype most = 1;
            for (const QStringList& lines : cells)
                most = std::max(most, lines.size());
            return std::max(mm(LineHeight), spacing(font) * most + mm(1.5));
        };
        for (int c = 0; c < columns; ++c)
            t.headLines << wrapped(s.tableHeads[c], t.headFont, t.widths[c] - pad);
        t.headHeight = rowHeight(t.headLines, t.headFont);
        // The heading row is kept with the first row, so it never ends a sheet alone.
        m.pieces << Piece{PieceKind::TableHead, t.headHeight, 0, 0, true};
        for (int r = 0; r < s.tableRows.size(); ++r) {
            QList<QStringList> cells;
            for (int c = 0; c < columns; ++c)
                cells << wrapped(s.tableRows[r].value(c), t.font, t.widths[c] - pad);
            t.rows << cells;
            t.rowHeights << rowHeight(cells, t.font);
            // The piece's index is the row number, which paintPiece uses to find the wrapped cells
            // and height.
            m.pieces << Piece{PieceKind::TableRow, t.rowHeights.last(), static_cast<int>(r)};
        }
        // The last row never goes over alone: the row before it goes with it.
        if (s.tableRows.size() >= 2)
            m.pieces[m.pieces.size() - 2].keepWithNext = true;
    }

    // Value lines: the caption in the room the unit and the value leave, a little smaller or
    // over two lines when it is long.
    for (int i = 0; i < s.lines.size(); ++i) {
        const ValueLine& v = s.lines[i];
        Line line;
        const QFont font = lineFont(v.bold);
        // The value column is at least 38 mm, or wider when the value itself needs more than 36
        // mm.
        line.valueWidth = std::max(mm(ValueWidth), textWidth(font, v.value) + mm(2));
        // Example: inner 180 mm, value column 38 mm and a 10 mm unit leave 180 - 38 - 3 - 10 - 4 =
        // 125 mm for the caption; the 4 mm is left for the dots.
        const double room = inner - line.valueWidth - mm(3) - textWidth(font, v.unit) - mm(4);
        // 13 and 12 px are tried for a one-line fit. Failing both, the caption takes 11 px and is
        // wrapped over as many lines as it needs.
        line.captionFont = lineFont(v.bold, SmallestPx);
        for (int px = 13; px > SmallestPx; --px)
            if (textWidth(lineFont(v.bold, px), v.caption) <= room) {
                line.captionFont = lineFont(v.bold, px);
                break;
            }
        line.captionLines = wrapped(v.caption, line.captionFont, room);
        m.lines << line;
        // The line's height covers its caption lines plus 1 mm, and is never under LineHeight.
        const double height = std::max(mm(LineHeight), spacing(line.captionFont) * line.captionLines.size() + mm(1));
        m.pieces << Piece{PieceKind::Line, height, static_cast<int>(i)};
    }

    // Texts: the caption on its line, then the text line by line, without the blank lines
    // around it; a text left blank is not printed, nor its caption.
    for (int i = 0; i < s.texts.size(); ++i) {
        const TextBlock& b = s.texts[i];
        const QFont font = lineFont(b.bold);
        // Trimming drops blank lines before and after the text.
        const QString text = b.text.trimmed();
        const QStringList lines = text.isEmpty() ? QStringList() : wrapped(text, font, inner);
        // An entry is added even for a blank text, so m.texts keeps the same indexes as s.texts
        // for paintPiece.
        m.texts << lines;
        if (lines.isEmpty())
            continue;
        // first marks where the caption and its lines begin, for the kept run below.
        const int first = static_cast<int>(m.pieces.size());
        if (!b.caption.isEmpty())
            m.pieces << Piece{PieceKind::Caption, mm(LineHeight), static_cast<int>(i), 0, true};
        for (int l = 0; l < lines.size(); ++l) {
            // The first line gets 0,5 mm above it, matching paintPiece's offset. The last line is
            // at least LineHeight - 0,5 mm and then gets 1 mm below it.
            double height = spacing(font);
            if (l == 0)
                height += mm(0.5);
            if (l == lines.size() - 1)
                height = std::max(height, mm(LineHeight) - mm(0.5)) + mm(1);
            m.pieces << Piece{PieceKind::TextLine, height, static_cast<int>(i), l};
        }
        // A text under its caption stays whole with it when it fits on a sheet.
        if (!b.caption.isEmpty())
            m.kept << SheetBreaks::Run{first, static_cast<int>(m.pieces.size())};
    }

    // A figure is as tall as it says it is at the inner width, plus 2 mm above it.
    for (int i = 0; i < s.figures.size(); ++i)
        m.pieces << Piece{PieceKind::Figure, s.figures[i].height(inner) + mm(FigureGap), static_cast<int>(i)};
}

bool SheetFlow::goesOn(const Measured& m, int from)
{
    // A part that begins at a text's caption starts that text afresh, so it gets neither the
    // repeated heading nor "(continuação)".
    return from > 0 && m.pieces[from].kind != PieceKind::Caption;
}

double SheetFlow::continuationHeight(const Measured& m, int from) const
{
    if (!goesOn(m, from))
        return 0;
    // Example: a part going on at a table row repeats a 7 mm heading plus the table's heading row.
    double height = contents_[m.section].heading.isEmpty() ? 0 : sectionHeadingHeight();
    if (m.pieces[from].kind == PieceKind::TableRow)
        height += m.table.headHeight;
    return height;
}

// ----- sheets ------------------------------------------------------------------------------

QList<SheetFlow::Sheet> SheetFlow::paginate(const std::function<double(int sheet)>& heightOf, double reserve) const
{
    // Blocks are built in sections_ order, so each Part's block indexes sections_.
    QList<SheetBreaks::Block> blocks;
    for (const Measured& m : sections_) {
        SheetBreaks::Block block;
        for (const Piece& piece : m.pieces)
            block.pieces << SheetBreaks::Piece{piece.height, piece.keepWithNext};
        // The opening reads this object's sections_ element through &m, so it holds only while
        // this SheetFlow is alive.
        block.opening = [this, &m](int from) { return mm(Padding) + continuationHeight(m, from); };
        block.closing = mm(Padding);
        block.kept = m.kept;
        blocks << block;
    }
    // The 3 mm gap between parts here is the same one paint puts between them.
    return SheetBreaks::paginate(blocks, {heightOf, mm(SectionGap), reserve});
}

// ----- painting ----------------------------------------------------------------------------

void SheetFlow::paint(QPainter& painter, const QRectF& body, const Sheet& sheet) const
{
    painter.save();
    double y = body.top();
    // Parts are stacked from the body's top, 3 mm apart, each returning the bottom of its border.
    for (qsizetype k = 0; k < sheet.size(); ++k) {
        if (k > 0)
            y += mm(SectionGap);
        y = paintPart(painter, body.left(), y, sheet[k]);
    }
    painter.restore();
}

double SheetFlow::paintPart(QPainter& p, double left, double top, const Part& part) const
{
    const Measured& m = sections_[part.block];
    const Section& s = contents_[m.section];
    const double inner = left + mm(Padding);
    double y = top + mm(Padding);
    // A part that goes on repeats the heading with Continued, and also the table's heading row
    // when it opens on a table row.
    if (goesOn(m, part.from)) {
        if (!s.heading.isEmpty()) {
            p.setFont(sectionHeadingFont());
            p.setPen(Qt::black);
            p.drawText(QRectF(inner, y, width_ - 2 * mm(Padding), sectionHeadingHeight()), Qt::AlignLeft | Qt::AlignVCenter,
                       s.heading + Continued);
            y += sectionHeadingHeight();
        }
        if (m.pieces[part.from].kind == PieceKind::TableRow) {
            paintTableRow(p, inner, y, m.table, m.table.headLines, m.table.headHeight, true);
            y += m.table.headHeight;
        }
    }
    for (int i = part.from; i < part.to; ++i) {
        paintPiece(p, inner, y, m, m.pieces[i]);
        y += m.pieces[i].height;
    }
    y += mm(Padding);
    p.setPen(QPen(RuleColor, 1));
    p.setBrush(Qt::NoBrush);
    // The grey border is drawn last, around everything from the part's top to its bottom padding.
    p.drawRect(QRectF(left, top, width_, y - top));
    p.setPen(Qt::black);
    return y;
}

void SheetFlow::paintTableRow(QPainter& p, double left, double top, const Table& t, const QList<QStringList>& cells,
                              double height, bool head) const
{
    const double width = std::accumulate(t.widths.begin(), t.widths.end(), 0.0);
    // The heading fill is laid first so that the cell text and cell borders drawn after it stay
    // visible.
    if (head)
        p.fillRect(QRectF(left, top, width, height), TableHeadFill);
    p.setPen(Qt::black);
    double x = left;
    for (int c = 0; c < t.widths.size(); ++c) {
        const QRectF cell(x, top, t.widths[c], height);
        // Text is inset by CellPadding on each side, and a column without its own alignment is
        // left-aligned.
        drawLines(p, cell.adjusted(mm(CellPadding), 0, -mm(CellPadding), 0), cells.value(c), head ? t.headFont : t.font,
                  t.alignment.value(c, Qt::AlignLeft));
        x += t.widths[c];
    }
    p.setPen(QPen(RuleColor, 1));
    p.setBrush(Qt::NoBrush);
    x = left;
    for (double w : t.widths) {
        p.drawRect(QRectF(x, top, w, height));
        x += w;
    }
    p.setPen(Qt::black);
}

void SheetFlow::paintPiece(QPainter& p, double left, double top, const Measured& m, const Piece& piece) const
{
    const Section& s = contents_[m.section];
    const double width = width_ - 2 * mm(Padding);
    p.setPen(Qt::black);
    switch (piece.kind) {
    case PieceKind::Lead: {
        double y = top;
        if (!s.heading.isEmpty()) {
            p.setFont(sectionHeadingFont());
            // The Lead piece paints the heading, then the note in grey italic within NoteHeight
            // less 0,5 mm.
            p.drawText(QRectF(left, y, width, sectionHeadingHeight()), Qt::AlignLeft | Qt::AlignVCenter, s.heading);
            y += sectionHeadingHeight();
        }
        if (!s.note.isEmpty()) {
            p.setFont(noteFont());
            p.setPen(NoteColor);
            p.drawText(QRectF(left, y, width, mm(NoteHeight) - mm(0.5)), Qt::AlignLeft | Qt::AlignVCenter, s.note);
        }
        break;
    }
    case PieceKind::TableHead:
        paintTableRow(p, left, top, m.table, m.table.headLines, m.table.headHeight, true);
        break;
    case PieceKind::TableRow:
        paintTableRow(p, left, top, m.table, m.table.rows[piece.index], m.table.rowHeights[piece.index], false);
        break;
    case PieceKind::Line: {
        // caption ........ unit   value, the unit and value on the caption's last line.
        const ValueLine& v = s.lines[piece.index];
        const Line& line = m.lines[piece.index];
        const QFont font = lineFont(v.bold);
        const double lineHeight = spacing(line.captionFont);
        // The caption lines are centred as a block in the piece's height. captionRight ends at the
        // width of the last line, since each pass overwrites it.
        const double captionTop = top + (piece.height - lineHeight * line.captionLines.size()) / 2;
        p.setFont(line.captionFont);
        double captionRight = left;
        for (int l = 0; l < line.captionLines.size(); ++l) {
            const QRectF box(left, captionTop + l * lineHeight, width, lineHeight);
            p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line.captionLines[l]);
            captionRight = left + textWidth(line.captionFont, line.captionLines[l]);
        }
        const double lastTop = captionTop + (line.captionLines.size() - 1) * lineHeight;
        const QRectF last(left, lastTop, width, lineHeight);
        const QRectF valueRect(left + width - line.valueWidth, lastTop, line.valueWidth, lineHeight);
        const double unitWidth = textWidth(font, v.unit);
        // The unit ends 3 mm left of the value column, and the value is right-aligned inside that
        // column.
        const double unitRight = valueRect.left() - mm(3);
        p.setFont(font);
        p.drawText(QRectF(unitRight - unitWidth, lastTop, unitWidth, lineHeight),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, v.unit);
        p.drawText(valueRect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, v.value);
        const double dotsLeft = captionRight + mm(1.5);
        const double dotsRight = unitRight - unitWidth - mm(1.5);
        // The dotted rule spans from 1,5 mm after the caption to 1,5 mm before the unit, drawn
        // only when that gap is positive, at about the baseline of the last line.
        if (dotsRight > dotsLeft) {
            p.setPen(QPen(RuleColor, 1, Qt::DotLine));
            const double y = last.center().y() + QFontMetricsF(font).ascent() / 2 - 1;
            p.drawLine(QPointF(dotsLeft, y), QPointF(dotsRight, y));
        }
        break;
    }
    case PieceKind::Caption:
        p.setFont(lineFont(false));
        // Captions are regular 13 px, centred in their LineHeight.
        p.drawText(QRectF(left, top, width, piece.height), Qt::AlignLeft | Qt::AlignVCenter, s.texts[piece.index].caption);
        break;
    case PieceKind::TextLine: {
        const TextBlock& b = s.texts[piece.index];
        const QFont font = lineFont(b.bold);
        p.setFont(font);
        p.setPen(b.color);
        // The first line of a text is 0,5 mm lower, as measure allowed for, and is drawn in the
        // text's colour.
        const double y = top + (piece.subIndex == 0 ? mm(0.5) : 0);
        p.drawText(QRectF(left, y, width, spacing(font)), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   m.texts[piece.index][piece.subIndex]);
        break;
    }
    case PieceKind::Figure: {
        const Figure& f = s.figures[piece.index];
        p.save();
        // The figure paints under its 2 mm gap, between save and restore, so its pen and brush
        // changes stay inside it.
        f.paint(p, QRectF(left, top + mm(FigureGap), width, piece.height - mm(FigureGap)));
        p.restore();
        break;
    }
    }
    // The pen goes back to black for whatever is painted next.
    p.setPen(Qt::black);
}

} // namespace ReportSheets
