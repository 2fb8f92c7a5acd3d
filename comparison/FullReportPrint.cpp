#include "comparison/FullReportPrint.h"

#include "comparison/ResultPage1.h"
#include "comparison/ResultPage2.h"
#include "comparison/ResultPage3.h"
#include "comparison/UComRes1.h"
#include "comparison/UComRes1R.h"
#include "comparison/UComRes2.h"
#include "comparison/UComRes2R.h"
#include "comparison/UComRes3.h"
#include "comparison/UComRes3R.h"
#include "comparison/UComRes4.h"
#include "comparison/UComRes4R.h"
#include "comparison/UComRes5.h"
#include "comparison/UComRes5R.h"
#include "platform/Controls.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTextLayout>

using printing::mm;
using platform::Font;

namespace FullReportPrint {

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

// A field of the header block: "Identificação:" and its text; width is its share of the row.
struct HeaderCell {
    QString label;
    QString value;
    double width;
};

QList<QList<HeaderCell>> headerRows(ReportSide side, const ReportHeader& h)
{
    if (side == ReportSide::Rural)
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
            // Numbers of the limits to the right, class and count in the middle.
            const bool limit = c > 0 && c < columns - 1;
            p->drawText(cell(c, y).adjusted(mm(2), 0, -mm(4), 0),
                        (limit ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter | Qt::TextSingleLine, row[c]);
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

// ----- reading the pages -----

ValueLine line(const QString& caption, const QString& unit, const QLineEdit* edit, bool bold = false)
{
    return {caption, unit, edit->text(), bold};
}

QString valueUnit(ReportSide side)
{
    return resultpages::unitValueText(side) + u':';
}

} // namespace

// ----- what the sheets show -----------------------------------------------------------------

SheetContents firstPageContents(const ResultPage1& page)
{
    const QString value = valueUnit(page.side());
    const QString count = QStringLiteral("(Ud):");
    Section group{QStringLiteral("5) TRATAMENTO MATEMÁTICO ESTATÍSTICO:"), {}, {}, {}, {}, {}};
    group.lines = {
        line(QStringLiteral("Nº de amostras"), count, page.Ed1),
        line(QStringLiteral("Graus de liberdade"), count, page.Ed2),
        line(QStringLiteral("Menor valor homogeneizado"), value, page.Ed6),
        line(QStringLiteral("Maior valor homogeneizado"), value, page.Ed7),
        line(QStringLiteral("Somatório dos valores homogeneizados"), value, page.Ed5),
        line(QStringLiteral("Amplitude total"), value, page.Ed8),
        line(QStringLiteral("Nº de intervalos de classe"), count, page.Ed3),
        line(QStringLiteral("Amplitude de classe"), value, page.Ed4),
    };
    Section centre;
    centre.lines = {
        line(QStringLiteral("Média aritmética"), value, page.Ed9, true),
        line(QStringLiteral("Mediana"), value, page.Ed10),
    };
    Section deviations;
    deviations.lines = {
        line(QStringLiteral("Desvio médio"), value, page.Ed11),
        line(QStringLiteral("Desvio padrão"), value, page.Ed12),
        line(QStringLiteral("Variância"), resultpages::unitValueText(page.side()) + QStringLiteral(" ^ 2:"), page.Ed13),
    };
    return {group, centre, deviations};
}

SheetContents secondPageContents(const ResultPage2& page)
{
    Section table;
    table.heading = QStringLiteral("5.1) QUADRO DE FREQUÊNCIA:");
    table.tableHeads = {QStringLiteral("CLASSE"), QStringLiteral("DE"), QStringLiteral("ATÉ ( inclusive )"),
                        QStringLiteral("FREQUÊNCIA")};
    // The rows the page shows: those of its classes.
    for (int r = 1; r <= 6; ++r) {
        const auto row = page.tableRow(r);
        if (row[0]->isHidden() || row[0]->text().isEmpty())
            continue;
        table.tableRows << QStringList{row[0]->text(), row[1]->text(), row[2]->text(), row[3]->text()};
    }

    const auto verdict = [](const QLineEdit* edit) {
        return TextBlock{QStringLiteral("OBS:"), edit->text(), edit->palette().color(QPalette::Text), true};
    };
    Section screening;
    screening.heading = QStringLiteral("5.2) SANEAMENTO DAS AMOSTRAS ( CRITÉRIO DE CHAUVENET ):");
    screening.note = QStringLiteral("Testa os extremos do grupo de amostras eliminando os dados discrepantes (outlier).");
    screening.lines = {
        line(QStringLiteral("D/S Crítico"), QStringLiteral(":"), page.Ed21),
        line(QStringLiteral("D/S Calc.(Menor Valor)"), QStringLiteral(":"), page.Ed22),
        line(QStringLiteral("D/S Calc.(Maior Valor)"), QStringLiteral(":"), page.Ed23),
    };
    screening.texts = {verdict(page.Ed24)};

    Section dispersion;
    dispersion.heading = QStringLiteral("5.3) DISTRIBUIÇÃO AMOSTRAL:");
    dispersion.note = QStringLiteral("Indica a dispersão relativa em torno da média do grupo de amostras.");
    dispersion.lines = {line(QStringLiteral("Coeficiente de Variação"), QStringLiteral("(%):"), page.Ed25)};
    dispersion.texts = {verdict(page.Ed26)};
    return {table, screening, dispersion};
}

SheetContents thirdPageContents(const ResultPage3& page)
{
    const ReportSide side = page.side();
    const QString value = valueUnit(side);
    const QString percent = QStringLiteral("(%):");

    Section level;
    level.heading = QStringLiteral("5.4) NÍVEL DE CONFIANÇA ( DISTRIBUIÇÃO \"t\" DE STUDENT ):");
    level.lines = {
        line(QStringLiteral("Nível de confiança"), percent, page.CBox5b),
        line(QStringLiteral("\"t\" de Student"), QStringLiteral(":"), page.Ed1),
    };

    Section interval;
    interval.heading = QStringLiteral("5.5) INTERVALO DE CONFIANÇA:");
    interval.lines = {
        line(QStringLiteral("LIMITE INFERIOR"), value, page.Ed2),
        line(QStringLiteral("ESTIMATIVA DE TENDÊNCIA CENTRAL"), value, page.Ed3),
        line(QStringLiteral("LIMITE SUPERIOR"), value, page.Ed4),
        line(QStringLiteral("AMPLITUDE EM TORNO DA EST. DE TENDÊNCIA CENTRAL"), percent, page.Ed8),
        line(QStringLiteral("AMPLITUDE EM TORNO DA EST. DE TENDÊNCIA CENTRAL P/ NÍVEL CONFIANÇA = 80 %"), percent,
             page.Ed9),
        line(side == ReportSide::Rural ? QStringLiteral("GRAU DE PRECISÃO ( NBR 14653 / 2019 )")
                                       : QStringLiteral("GRAU DE PRECISÃO ( NBR 14653 / 2011 )"),
             QStringLiteral(":"), page.Cbox4, true),
    };

    Section field;
    field.heading = QStringLiteral("5.6) CAMPO DE ARBÍTRIO:");
    field.lines = {
        line(QStringLiteral("LIMITE INFERIOR ( - 15% )"), value, page.Ed10),
        line(QStringLiteral("ESTIMATIVA DE TENDÊNCIA CENTRAL"), value, page.Ed11),
        line(QStringLiteral("LIMITE SUPERIOR ( + 15% )"), value, page.Ed12),
    };

    Section conclusion;
    conclusion.heading = QStringLiteral("5.7) CONCLUSÃO:");
    conclusion.lines = {
        line(QStringLiteral("Área equivalente do imóvel avaliando"), resultpages::areaText(side) + u':', page.Ed5a),
        line(QStringLiteral("Valor arbitrado"), value, page.Ed6xa),
        line(QStringLiteral("Valor total do imóvel avaliando"), QStringLiteral("(R$):"), page.Ed7a, true),
    };
    const QString words = page.Memo1->toPlainText().trimmed();
    if (!words.isEmpty())
        conclusion.texts = {TextBlock{QString(), QStringLiteral("( %1 )").arg(words), Qt::black, true}};

    SheetContents sheet{level, interval, field, conclusion};
    const QString notes = page.RE1->toPlainText().trimmed();
    if (!notes.isEmpty()) {
        Section remarks;
        remarks.heading = QStringLiteral("6) OBSERVAÇÕES GERAIS:");
        remarks.texts = {TextBlock{QString(), notes, Qt::black, false}};
        sheet << remarks;
    }
    return sheet;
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

// ----- the report -------------------------------------------------------------------------

QString sheetHeading(ReportSide side)
{
    return side == ReportSide::Rural ? QStringLiteral("Método Comparativo de Dados de Mercado - Imóveis Rurais")
                                     : QStringLiteral("Método Comparativo de Dados de Mercado - Imóveis Urbanos");
}

QRectF paintHeader(QPainter& painter, const QRectF& body, ReportSide side, const ReportHeader& header, bool complete)
{
    painter.save();
    const double rowHeight = mm(6);
    QList<QList<HeaderCell>> rows = headerRows(side, header);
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

Document::Document(ReportSide side, const ReportHeader& header) : side_(side), header_(header)
{
    const QString kind = side == ReportSide::Rural ? QStringLiteral("Laudo Comparativo Rural")
                                                   : QStringLiteral("Laudo Comparativo Urbano");
    const QString id = header.identification.trimmed();
    report_.title = id.isEmpty() ? kind : kind + QStringLiteral(" - ") + id;
}

void Document::addPage(BodyPainter body)
{
    report_.pages << [side = side_, header = header_, body = std::move(body)](
                         QPainter& p, const QRectF& page, const printing::PageContext& context) {
        QRectF area = printing::paintPageFrame(p, page, sheetHeading(side), context);
        area = paintHeader(p, area, side, header, context.number == 1);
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

void Document::addResultPages(const ResultPage1& page1, const ResultPage2& page2, const ResultPage3& page3)
{
    for (SheetContents sheet : {firstPageContents(page1), secondPageContents(page2), thirdPageContents(page3)})
        addPage([sheet](QPainter& p, const QRectF& body) { paintSections(p, body, sheet); });
}

printing::Report Urban()
{
    Document document(ReportSide::Urban, UrbanFullReport.Header);
    document.addResultPages(*FormComRes1, *FormComRes2, *FormComRes3);
    document.addPage(FormComRes4->printedPage());
    document.addPage(FormComRes5->printedPage());
    return document.report();
}

printing::Report Rural()
{
    Document document(ReportSide::Rural, RuralFullReport.Header);
    document.addResultPages(*FormComRes1R, *FormComRes2R, *FormComRes3R);
    document.addPage(FormComRes4R->printedPage());
    document.addPage(FormComRes5R->printedPage());
    return document.report();
}

} // namespace FullReportPrint
