#include "involutive/InvolutivePrint.h"

#include "common/ReportSheets.h"
#include "common/UImpressao.h"
#include "common/UImpressaoIvc.h"
#include "involutive/InvolutiveResultPage.h"
#include "involutive/UInvCom.h"
#include "involutive/UInvSim.h"
#include "platform/Controls.h"

#include <QPainter>
#include <QPlainTextEdit>

#include <algorithm>
#include <memory>

using namespace ReportSheets;
using printing::mm;

namespace {

// What the conclusion sheet shows, captured from the page when the report is built.
struct Conclusion {
    Section enterprise;           // 3.1
    platform::ChartSeries slices; // the page's pie
    platform::PieChartStyle style;
    QSize chartSize;
    QList<QPair<QColor, QString>> legend; // colour and "46,03 % - Custo da Gleba Bruta"
    SheetContents rest;           // 3.2 with the value in words, then the notes
};

QList<ValueLine> linesOf(const std::vector<Involutive::ResultRow>& rows, const QHash<QString, QString>& texts)
{
    QList<ValueLine> lines;
    for (const Involutive::ResultRow& r : rows)
        lines << ValueLine{r.caption.simplified(), r.unit, texts.value(r.edit), r.bold};
    return lines;
}

Conclusion conclusionOf(const InvolutiveResultPage& page, const QString& notes)
{
    const Involutive::ResultPageDescriptor& d = page.descriptor();
    const QHash<QString, QString> texts = page.texts();
    Conclusion c;
    c.enterprise.heading = QStringLiteral("3) CONCLUSÃO:  3.1) Do empreendimento:");
    c.enterprise.lines = linesOf(d.enterprise, texts);
    c.slices = page.Chart1->series();
    c.style = page.Chart1->style();
    c.chartSize = page.Chart1->size();
    for (const Involutive::LegendRow& r : d.legend)
        c.legend << qMakePair(r.colour, texts.value(r.edit) + QStringLiteral(" ") + r.label);
    Section tract;
    tract.heading = QStringLiteral("3.2) Da gleba:");
    tract.lines = linesOf(d.tract, texts);
    tract.texts << TextBlock{QStringLiteral("Valor total da gleba bruta por extenso:"), page.Memo1->toPlainText()};
    c.rest << tract;
    Section remarks;
    remarks.heading = QStringLiteral("OBSERVAÇÕES GERAIS:");
    remarks.texts << TextBlock{QString(), notes.isEmpty() ? QStringLiteral("Nenhuma.") : notes};
    c.rest << remarks;
    return c;
}

void paintLegend(QPainter& p, const QRectF& area, const QList<QPair<QColor, QString>>& legend)
{
    const QFont font = platform::Font::arial(12);
    p.setFont(font);
    const double row = mm(7);
    double y = area.top() + std::max(0.0, (area.height() - row * legend.size()) / 2);
    for (const auto& [colour, text] : legend) {
        const QRectF box(area.left(), y + mm(1.5), mm(6), mm(4));
        p.setPen(Qt::black);
        p.setBrush(colour);
        p.drawRect(box);
        p.drawText(QRectF(box.right() + mm(2), y, area.right() - box.right() - mm(2), row),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
        y += row;
    }
    p.setBrush(Qt::NoBrush);
}

// The development's values, the pie with its legend, the tract's values, the value in words
// and the notes; drawn smaller as a whole when they run longer than the body.
void paintConclusion(QPainter& p, const QRectF& body, const Conclusion& c)
{
    const double gap = mm(3);
    const double chartHeight = mm(78);
    const double top = sectionsHeight(body.width(), {c.enterprise});
    const double bottom = sectionsHeight(body.width(), c.rest);
    const double needed = top + gap + chartHeight + gap + bottom;
    const double scale = needed > body.height() ? body.height() / needed : 1.0;
    p.save();
    p.translate(body.topLeft());
    p.scale(scale, scale);
    const double width = body.width() / scale;
    paintSections(p, QRectF(0, 0, width, top), {c.enterprise});
    double y = top + gap;
    const QRectF chart(0, y, width * 0.5, chartHeight);
    platform::paintPieChart(p, chart, c.slices, c.style, c.chartSize);
    paintLegend(p, QRectF(width * 0.52, y, width * 0.48, chartHeight), c.legend);
    y += chartHeight + gap;
    paintSections(p, QRectF(0, y, width, bottom), c.rest);
    p.restore();
}

// The grade, then one section per panel of inputs, with the values as they were typed.
SheetContents dataSections(const Involutive::InputDescriptor& d, const Involutive::InvolutiveReportData& kept,
                           std::size_t firstPanel, std::size_t endPanel, bool withGrade)
{
    SheetContents sections;
    if (withGrade) {
        Section grade;
        grade.lines << ValueLine{QStringLiteral("Grau de fundamentação ( NBR 14653 )"), QString(),
                                 QString::number(kept.grade), true};
        sections << grade;
    }
    int index = 0;
    for (std::size_t p = 0; p < firstPanel; ++p)
        index += static_cast<int>(d.panels[p].rows.size());
    for (std::size_t p = firstPanel; p < endPanel && p < d.panels.size(); ++p) {
        Section s;
        s.heading = d.panels[p].headings.join(QStringLiteral("  "));
        for (const Involutive::InputRow& r : d.panels[p].rows)
            s.lines << ValueLine{r.caption.simplified() + QStringLiteral(" (") + r.symbol + QStringLiteral(")"), r.unit,
                                 kept.inputs.value(index++)};
        sections << s;
    }
    return sections;
}

printing::Report reportOf(const InvolutiveResultPage& page, const Involutive::InputDescriptor& input,
                          const Involutive::InvolutiveReportData& kept, const QString& title,
                          const QList<std::pair<std::size_t, std::size_t>>& dataSheets)
{
    QString heading = input.headerTitle;
    Document document(kept.texts.identification.isEmpty() ? title
                                                          : title + QStringLiteral(" - ") + kept.texts.identification,
                      heading, identificationRows(kept.texts, false));
    bool first = true;
    for (const auto& [from, to] : dataSheets) {
        document.addSections(dataSections(input, kept, from, to, first));
        first = false;
    }
    const Conclusion conclusion = conclusionOf(page, kept.notes);
    document.addPage([conclusion](QPainter& p, const QRectF& body) { paintConclusion(p, body, conclusion); });
    return document.report();
}

} // namespace

printing::Report SimplifiedInvolutiveReport(const InvolutiveResultPage& page)
{
    const Involutive::InputDescriptor input = SimplifiedInvolutiveInput();
    // The data on the first sheet, the conclusion on the second.
    return reportOf(page, input, SimplifiedInvolutive.report, QStringLiteral("Involutivo Simplificado"),
                    {{0, input.panels.size()}});
}

printing::Report CompleteInvolutiveReport(const InvolutiveResultPage& page)
{
    const Involutive::InputDescriptor input = CompleteInvolutiveInput();
    // Rates, terms and the tract on the first sheet, the expenses on the second, the
    // conclusion on the third.
    return reportOf(page, input, CompleteInvolutive.report, QStringLiteral("Involutivo Completo"),
                    {{0, 3}, {3, input.panels.size()}});
}

void PrintSimplifiedInvolutive(const InvolutiveResultPage& page)
{
    std::unique_ptr<TFormImpIvs> dialog(new TFormImpIvs(SimplifiedInvolutiveReport(page)));
    dialog->showModal();
}

void PrintCompleteInvolutive(const InvolutiveResultPage& page)
{
    std::unique_ptr<TFormImpIvc> dialog(new TFormImpIvc(CompleteInvolutiveReport(page)));
    dialog->showModal();
}
