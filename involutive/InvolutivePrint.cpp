/*
 * Builds the printed report of either involutive method from a result page and the data its
 * calculation kept, and opens the print dialog with it. reportOf heads the document with the kept
 * identification and grade. It then adds one section per input panel (dataSections), followed by
 * the conclusion (conclusionOf): the development's values with a pie-and-legend figure, the
 * tract's values with the value in words, and the notes. Conclusion values are the texts of the
 * page's edits read by name at call time. The inputs, identification and notes come from the kept
 * report data instead.
 */
#include "involutive/InvolutivePrint.h"

#include "common/ReportSheets.h"
#include "involutive/InvolutiveResultPage.h"
#include "involutive/UImpressao.h"
#include "involutive/UImpressaoIvc.h"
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

// Each row's value is the text of the page edit named r.edit; a name missing from texts gives an
// empty value rather than an error.
QList<ValueLine> linesOf(const std::vector<Involutive::ResultRow>& rows, const QHash<QString, QString>& texts)
{
    QList<ValueLine> lines;
    for (const Involutive::ResultRow& r : rows)
        lines << ValueLine{r.caption.simplified(), r.unit, texts.value(r.edit), r.bold};
    return lines;
}

using Legend = QList<QPair<QColor, QString>>;

QFont legendFont()
{
    return platform::Font::arial(12);
}

// The height of each legend entry in width: its text broken over as many lines as it needs.
QList<double> legendHeights(const Legend& legend, double width)
{
    const QFontMetricsF fm(legendFont());
    QList<double> heights;
    for (const auto& entry : legend) {
        // The text width leaves mm(8) for the colour box and its gap; an entry is never shorter
        // than mm(7), otherwise its wrapped text height plus mm(2).
        const QRectF text = fm.boundingRect(QRectF(0, 0, width - mm(8), 1e4), Qt::TextWordWrap, entry.second);
        heights << std::max(mm(7), text.height() + mm(2));
    }
    return heights;
}

void paintLegend(QPainter& p, const QRectF& area, const Legend& legend)
{
    p.setFont(legendFont());
    // The same heights as pieWithLegend's height function, so each painted entry lands in the
    // space reserved for it; each box sits mm(1.5) below its row's top.
    const QList<double> heights = legendHeights(legend, area.width());
    double y = area.top();
    for (qsizetype i = 0; i < legend.size(); ++i) {
        const QRectF box(area.left(), y + mm(1.5), mm(6), mm(4));
        p.setPen(Qt::black);
        p.setBrush(legend[i].first);
        p.drawRect(box);
        p.drawText(QRectF(box.right() + mm(2), y + mm(1), area.right() - box.right() - mm(2), heights[i]),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, legend[i].second);
        y += heights[i];
    }
    // Resets the brush so later drawing with this painter is not filled with the last legend
    // colour.
    p.setBrush(Qt::NoBrush);
}

// The page's pie at its own size on the left, its legend beside it.
Figure pieWithLegend(const InvolutiveResultPage& page)
{
    const Involutive::ResultPageDescriptor& d = page.descriptor();
    const QHash<QString, QString> texts = page.texts();
    Legend legend;
    for (const Involutive::LegendRow& r : d.legend)
        legend << qMakePair(r.colour, texts.value(r.edit) + QStringLiteral(" ") + r.label);
    const platform::ChartSeries slices = page.Chart1->series();
    const platform::PieChartStyle style = page.Chart1->style();
    const QSizeF size = page.Chart1->size();
    // The legend gets the width left after the pie and an mm(4) gap; both lambdas below capture
    // these locals by value rather than the page.
    const auto legendWidth = [size](double width) { return width - size.width() - mm(4); };
    Figure f;
    f.height = [=](double width) {
        double legendHeight = 0;
        for (double h : legendHeights(legend, legendWidth(width)))
            legendHeight += h;
        // The figure is as tall as the taller of the pie and the stacked legend entries.
        return std::max(size.height(), legendHeight);
    };
    f.paint = [=](QPainter& p, const QRectF& area) {
        platform::paintPieChart(p, QRectF(area.topLeft(), size), slices, style);
        paintLegend(p, QRectF(area.left() + size.width() + mm(4), area.top(), legendWidth(area.width()), area.height()),
                    legend);
    };
    return f;
}

// The development's values with the pie and its legend, the tract's values with the value in
// words, and the notes.
SheetContents conclusionOf(const InvolutiveResultPage& page, const QString& notes)
{
    const Involutive::ResultPageDescriptor& d = page.descriptor();
    const QHash<QString, QString> texts = page.texts();
    Section enterprise;
    enterprise.heading = QStringLiteral("3) CONCLUSÃO:  3.1) DO EMPREENDIMENTO:");
    enterprise.lines = linesOf(d.enterprise, texts);
    enterprise.figures << pieWithLegend(page);
    Section tract;
    tract.heading = QStringLiteral("3.2) DA GLEBA:");
    tract.lines = linesOf(d.tract, texts);
    tract.texts << TextBlock{QStringLiteral("Valor total da gleba bruta por extenso:"), page.Memo1->toPlainText()};
    Section remarks;
    remarks.heading = QStringLiteral("OBSERVAÇÕES GERAIS:");
    // Empty notes print as "Nenhuma.", so the section never comes out blank.
    remarks.texts << TextBlock{QString(), notes.isEmpty() ? QStringLiteral("Nenhuma.") : notes};
    return {enterprise, tract, remarks};
}

// One section per panel of inputs, with the values as "Calcular" kept them, printed by their
// kind.
SheetContents dataSections(const Involutive::InputDescriptor& d, const Involutive::InvolutiveReportData& kept)
{
    SheetContents sections;
    // index runs on across panels, so kept.inputs is read in the flat order of every row of every
    // panel; an index past its end gives an empty value.
    int index = 0;
    for (std::size_t p = 0; p < d.panels.size(); ++p) {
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
                          const Involutive::InvolutiveReportData& kept, const QString& title, const QString& heading)
{
    ReportHeader header = kept.texts;
    // The grade is kept as a number and turned into text for the header.
    header.grade = QString::number(kept.grade);
    // The title gains " - " and the identification only when the identification is non-empty.
    Document document(kept.texts.identification.isEmpty() ? title
                                                          : title + QStringLiteral(" - ") + kept.texts.identification,
                      heading, identificationRows(header, false));
    // The data, then the conclusion as soon as there is room for it.
    document.addSections(dataSections(input, kept) + conclusionOf(page, kept.notes));
    return document.report();
}

} // namespace

printing::Report SimplifiedInvolutiveReport(const InvolutiveResultPage& page)
{
    // The simplified input descriptor and the simplified method's kept data; the complete report
    // below differs only in these and its titles.
    return reportOf(page, SimplifiedInvolutiveInput(), SimplifiedInvolutive.report,
                    QStringLiteral("Involutivo Simplificado"),
                    QStringLiteral("Método Involutivo Simplificado p/ Glebas Urbanizáveis"));
}

printing::Report CompleteInvolutiveReport(const InvolutiveResultPage& page)
{
    return reportOf(page, CompleteInvolutiveInput(), CompleteInvolutive.report, QStringLiteral("Involutivo Completo"),
                    QStringLiteral("Método Involutivo Completo p/ Glebas Urbanizáveis"));
}

void PrintSimplifiedInvolutive(const InvolutiveResultPage& page)
{
    // The unique_ptr frees the dialog when showModal returns or throws.
    std::unique_ptr<TFormImpIvs> dialog(new TFormImpIvs(SimplifiedInvolutiveReport(page)));
    dialog->showModal();
}

void PrintCompleteInvolutive(const InvolutiveResultPage& page)
{
    std::unique_ptr<TFormImpIvc> dialog(new TFormImpIvc(CompleteInvolutiveReport(page)));
    dialog->showModal();
}
