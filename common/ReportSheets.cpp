/*
 * Lays out and paints the printed reports' sheets. identificationRows builds the header's rows,
 * paintHeader draws them and returns the room left below, and headerHeight gives that same height,
 * so the pagination in Document::report matches what each sheet paints. A Document collects parts
 * in the order added: finished sheets, body painters or sections. report() turns each part into
 * page painters, wrapping bodies and section sheets in the frame, the header and, on the last
 * sheet, the signature.
 */
#include "common/ReportSheets.h"

#include "common/SheetFlow.h"
#include "platform/FontsAndColors.h"

#include <QFontMetricsF>
#include <QPainter>

#include <memory>

using printing::mm;
using platform::Font;

namespace ReportSheets {

namespace {

QFont headerLabelFont() { return Font::arial(12).bold(); }
QFont headerValueFont(int px = 12) { return Font::arial(px); }

// Header metrics in millimetres, turned into page pixels by mm(). headerHeight and paintHeader
// both read them, so a change here moves pagination and painting together.
constexpr double Padding = 2.5;     // mm inside the header's border
constexpr double RowHeight = 6;     // mm per row of the header
constexpr double HeaderGap = 5;     // mm under the header
constexpr double SignatureGap = 3;  // mm between the body and the signature

const QString IdentificationHeading = QStringLiteral("1) IDENTIFICAÇÃO:");

// Puts a multi-line value on the header's single line: newlines become spaces, and simplified()
// trims and folds runs of blanks, so "Rua A\n  12 " becomes "Rua A 12".
QString flat(const QString& text)
{
    QString t = text;
    t.replace(u'\n', u' ');
    return t.simplified();
}

// A header value in its room: a little smaller when long, cut with an ellipsis only when even
// that does not fit.
void drawValue(QPainter& painter, const QRectF& box, const QString& value)
{
    QFont font = headerValueFont();
    // The 11-pixel font is tried only once; if the text is still too wide, elidedText below cuts
    // it to the box's width using the 11-pixel metrics.
    if (QFontMetricsF(font).horizontalAdvance(value) > box.width())
        font = headerValueFont(11);
    painter.setFont(font);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetricsF(font).elidedText(value, Qt::ElideRight, box.width()));
}

} // namespace

// Each row's shares add up to 1.0 (0.5 + 0.22 + 0.28 with a grade, 0.6 + 0.15 + 0.25 for the
// street), because paintHeader hands every cell that share of the inner width in turn.
HeaderRows identificationRows(const ReportHeader& h, bool rural)
{
    QList<HeaderCell> first{{QStringLiteral("Identificação:"), h.identification, 0.7},
                            {QStringLiteral("Data:"), h.date, 0.3}};
    if (!h.grade.isEmpty())
        first = {{QStringLiteral("Identificação:"), h.identification, 0.5},
                 {QStringLiteral("Data:"), h.date, 0.22},
                 {QStringLiteral("Grau de fundamentação:"), h.grade, 0.28}};
    const QList<HeaderCell> second{{QStringLiteral("Tipo do laudo:"), h.reportType, 0.5},
                                   {QStringLiteral("Solicitante:"), h.requester, 0.5}};
    if (rural)
        return {first, second, {{QStringLiteral("Localização:"), h.street, 1.0}},
                {{QStringLiteral("Cidade:"), h.city, 0.7}, {QStringLiteral("Estado:"), h.state, 0.3}}};
    return {
        first,
        second,
        {{QStringLiteral("Logradouro:"), h.street, 0.6}, {QStringLiteral("Nº:"), h.number, 0.15},
         {QStringLiteral("Compl.:"), h.complement, 0.25}},
        {{QStringLiteral("Bairro:"), h.district, 0.4}, {QStringLiteral("Cidade:"), h.city, 0.3},
         {QStringLiteral("Estado:"), h.state, 0.3}},
    };
}

double headerHeight(const HeaderRows& rows, bool complete)
{
    // Complete, the block is headed as the report's first section.
    const double heading = complete ? sectionHeadingHeight() : 0;
    // An incomplete header keeps only its first row: four rows give 6 mm of row, 5 mm of padding
    // and 5 mm of gap, 16 mm in all; complete, they give 24 + 5 + 5 = 34 mm plus the section
    // heading.
    const qsizetype shown = complete ? rows.size() : std::min<qsizetype>(rows.size(), 1);
    return heading + shown * mm(RowHeight) + 2 * mm(Padding) + mm(HeaderGap);
}

QRectF paintHeader(QPainter& painter, const QRectF& body, const HeaderRows& allRows, bool complete)
{
    painter.save();
    const HeaderRows rows = complete ? allRows : allRows.mid(0, 1);
    // The border encloses the height headerHeight reports, less the gap under it, so the body
    // starts exactly where report() reckoned when it paginated.
    const QRectF box(body.left(), body.top(), body.width(), headerHeight(allRows, complete) - mm(HeaderGap));
    const QRectF inner = box.adjusted(mm(Padding), mm(Padding), -mm(Padding), -mm(Padding));
    double y = inner.top();
    // The whole block is the report's first section, headed as its input form heads it; the
    // first row repeated over the next sheets is no section.
    if (complete) {
        painter.setFont(sectionHeadingFont());
        painter.setPen(Qt::black);
        painter.drawText(QRectF(inner.left(), y, inner.width(), sectionHeadingHeight()), Qt::AlignLeft | Qt::AlignVCenter,
                         IdentificationHeading);
        y += sectionHeadingHeight();
    }
    for (const QList<HeaderCell>& row : rows) {
        double x = inner.left();
        for (const HeaderCell& cell : row) {
            const double width = inner.width() * cell.width;
            painter.setFont(headerLabelFont());
            painter.setPen(Qt::black);
            // The label gets its own advance plus 1.5 mm; the value takes the rest of the cell's
            // share, less 3 mm kept free before the next cell.
            const double labelWidth = QFontMetricsF(headerLabelFont()).horizontalAdvance(cell.label) + mm(1.5);
            painter.drawText(QRectF(x, y, labelWidth, mm(RowHeight)), Qt::AlignLeft | Qt::AlignVCenter, cell.label);
            drawValue(painter, QRectF(x + labelWidth, y, width - labelWidth - mm(3), mm(RowHeight)), flat(cell.value));
            x += width;
        }
        y += mm(RowHeight);
    }
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    painter.restore();
    // The gap lies outside the border; the body below keeps the full width and bottom of body.
    return QRectF(QPointF(body.left(), box.bottom() + mm(HeaderGap)), body.bottomRight());
}

Document::Document(const QString& title, const QString& heading, const HeaderRows& header)
    : title_(title), heading_(heading), header_(header)
{
}

void Document::addPage(BodyPainter body)
{
    parts_ << Part{{}, std::move(body), {}};
}

void Document::addPage(printing::PagePainter page)
{
    parts_ << Part{{}, {}, std::move(page)};
}

void Document::addSections(const SheetContents& sections)
{
    parts_ << Part{sections, {}, {}};
}

printing::Report Document::report() const
{
    printing::Report report;
    report.title = title_;
    report.orientation = orientation_;
    const QRectF frameBody = printing::pageFrameBody(orientation_);
    // Room for the signature band and its gap, reserved on the last sheet of sections so the flow
    // leaves that space free.
    const double signature = printing::signatureArea(frameBody).height() + mm(SignatureGap);

    // A sheet of the frame and the header; on the report's last sheet the signature under body.
    const auto sheet = [heading = heading_, header = header_](BodyPainter body) -> printing::PagePainter {
        // heading, header and body are copied into the painter, so the pages keep working after
        // this Document is gone.
        return [heading, header, body = std::move(body)](QPainter& p, const QRectF& page,
                                                         const printing::PageContext& context) {
            QRectF area = printing::paintPageFrame(p, page, heading, context);
            // Only the sheet numbered 1 gets the complete header under its section heading; every
            // other sheet repeats the first row alone.
            area = paintHeader(p, area, header, context.number == 1);
            if (context.isLast()) {
                const QRectF band = printing::signatureArea(area);
                printing::paintSignature(p, band, context.signature);
                // The body area is shortened to end above the band, keeping the gap between them.
                area.setBottom(band.top() - mm(SignatureGap));
            }
            // save and restore keep the body's changes to pen, font or transform from carrying
            // past it.
            p.save();
            body(p, area);
            p.restore();
        };
    };

    // Parts become sheets in the order they were added; a sections part always begins on a new
    // sheet.
    for (qsizetype k = 0; k < parts_.size(); ++k) {
        const Part& part = parts_[k];
        if (part.page) {
            report.pages << part.page;
        } else if (part.body) {
            report.pages << sheet(part.body);
        } else {
            // Shared, so every sheet painter of this part holds the same laid-out flow after
            // report() returns.
            const auto flow = std::make_shared<const SheetFlow>(part.sections, frameBody.width());
            const int first = report.pageCount();
            // Sheet i of this part is the report's first only when no pages came before it and i
            // is 0; that sheet loses the complete header's height, and the others lose the one-row
            // height.
            const auto heightOf = [&](int i) {
                return frameBody.height() - headerHeight(header_, first + i == 0);
            };
            // Signature room is kept only when this part is the last one, because only the
            // report's last sheet carries the signature.
            const bool last = k == parts_.size() - 1;
            for (const SheetFlow::Sheet& s : flow->paginate(heightOf, last ? signature : 0))
                report.pages << sheet([flow, s](QPainter& p, const QRectF& body) { flow->paint(p, body, s); });
        }
    }
    return report;
}

} // namespace ReportSheets
