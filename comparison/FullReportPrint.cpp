/*
 * Builds the printed full report and the technical opinion of the comparison method from the texts
 * the result pages and the input form's data hold at build time. firstPageContents,
 * secondPageContents and thirdPageContents each read one result page's controls into headed
 * sections, with units chosen by the page's side. conclusionSection and notesSection build the
 * closing parts of a last result page. Document derives the title, sheet heading and header rows
 * from side and kind. report adds the market data, result pages 1 and 2, the two chart pages and
 * result page 3 in that order, and Urban and Rural call it with each side's forms.
 */
#include "comparison/FullReportPrint.h"

#include "comparison/ComparisonInputDescriptor.h"
#include "comparison/MarketDataSheet.h"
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

#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <optional>

namespace FullReportPrint {

namespace {

// ----- reading the pages -----

ValueLine line(const QString& caption, const QString& unit, const QLineEdit* edit, bool bold = false)
{
    // The value is the edit's text as displayed, so the sheet keeps the page's own number
    // formatting; edit must not be null.
    return {caption, unit, edit->text(), bold};
}

QString valueUnit(ReportSide side)
{
    // Appends a colon to the side's unit text so it can stand as the unit column of a value line.
    return resultpages::unitValueText(side) + u':';
}

} // namespace

// ----- what the sheets show -----------------------------------------------------------------

SheetContents firstPageContents(const ResultPage1& page)
{
    // Worked out once for every money line; the count lines use "(Ud):" instead.
    const QString value = valueUnit(page.side());
    const QString count = QStringLiteral("(Ud):");
    Section group;
    group.heading = QStringLiteral("5) TRATAMENTO MATEMÁTICO ESTATÍSTICO:");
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
    // The variance is in squared units, so its unit is rebuilt from unitValueText with " ^ 2:"
    // rather than taken from value, which already ends in a colon.
    Section deviations;
    deviations.lines = {
        line(QStringLiteral("Desvio médio"), value, page.Ed11),
        line(QStringLiteral("Desvio padrão"), value, page.Ed12),
        line(QStringLiteral("Variância"), resultpages::unitValueText(page.side()) + QStringLiteral(" ^ 2:"), page.Ed13),
    };
    // The sections are listed in print order; only group carries a heading, and centre and
    // deviations follow it.
    return {group, centre, deviations};
}

SheetContents secondPageContents(const ResultPage2& page)
{
    Section table;
    table.heading = QStringLiteral("5.1) QUADRO DE FREQUÊNCIA:");
    table.tableHeads = {QStringLiteral("CLASSE"), QStringLiteral("DE"), QStringLiteral("ATÉ ( inclusive )"),
                        QStringLiteral("FREQUÊNCIA")};
    table.tableAlignment = {Qt::AlignHCenter};
    // The rows the page shows: those of its classes.
    for (int r = 1; r <= 6; ++r) {
        // Rows 1 to 6 are examined; a row is skipped when its class cell is hidden or blank, so a
        // page showing four classes with rows 5 and 6 hidden prints four rows.
        const auto row = page.tableRow(r);
        if (row[0]->isHidden() || row[0]->text().isEmpty())
            continue;
        table.tableRows << QStringList{row[0]->text(), row[1]->text(), row[2]->text(), row[3]->text()};
    }

    // The "OBS:" block takes the text colour from the edit's palette, so whatever colour the page
    // gives a verdict carries into print.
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
    // The page's stored fields as its input form would save them, each printed by its kind.
    const StoredFields::Declaration fields = ComparisonInput::ReportFieldsOf(page);
    const StoredWork::Record record = fields.record();
    const auto printed = [&](const QWidget* w) { return fields.printed(record, w); };

    Section level;
    level.heading = QStringLiteral("5.4) NÍVEL DE CONFIANÇA ( DISTRIBUIÇÃO \"t\" DE STUDENT ):");
    // These two values go through printed rather than line, so they print as the stored field
    // formats them, not as raw widget text.
    level.lines = {
        {QStringLiteral("Nível de confiança"), percent, printed(page.CBox5b)},
        {QStringLiteral("\"t\" de Student"), QStringLiteral(":"), printed(page.Ed1)},
    };

    Section interval;
    interval.heading = QStringLiteral("5.5) INTERVALO DE CONFIANÇA:");
    // The caption of the grade line names the standard's year by side: 2019 for rural, 2011 for
    // urban.
    interval.lines = {
        line(QStringLiteral("LIMITE INFERIOR"), value, page.Ed2),
        line(QStringLiteral("ESTIMATIVA DE TENDÊNCIA CENTRAL"), value, page.Ed3),
        line(QStringLiteral("LIMITE SUPERIOR"), value, page.Ed4),
        line(QStringLiteral("AMPLITUDE EM TORNO DA EST. DE TENDÊNCIA CENTRAL"), percent, page.Ed8),
        line(QStringLiteral("AMPLITUDE EM TORNO DA EST. DE TENDÊNCIA CENTRAL P/ NÍVEL CONFIANÇA = 80 %"), percent,
             page.Ed9),
        {side == ReportSide::Rural ? QStringLiteral("GRAU DE PRECISÃO ( NBR 14653 / 2019 )")
                                   : QStringLiteral("GRAU DE PRECISÃO ( NBR 14653 / 2011 )"),
         QStringLiteral(":"), printed(page.Cbox4), true},
    };

    Section field;
    field.heading = QStringLiteral("5.6) CAMPO DE ARBÍTRIO:");
    field.lines = {
        line(QStringLiteral("LIMITE INFERIOR ( - 15% )"), value, page.Ed10),
        line(QStringLiteral("ESTIMATIVA DE TENDÊNCIA CENTRAL"), value, page.Ed11),
        line(QStringLiteral("LIMITE SUPERIOR ( + 15% )"), value, page.Ed12),
    };

    // Area and arbitrated value go through printed, while the total and the words are handed over
    // as widgets for conclusionSection to read.
    SheetContents sheet{level, interval, field,
                        conclusionSection(QStringLiteral("5.7) CONCLUSÃO:"), side, printed(page.Ed5a),
                                          printed(page.Ed6xa), page.Ed7a, page.Memo1)};
    // notesSection yields nothing for blank notes, so the sheet then ends at the conclusion with
    // no empty section 6.
    if (const auto remarks = notesSection(QStringLiteral("6) OBSERVAÇÕES GERAIS:"), printed(page.RE1)))
        sheet << *remarks;
    return sheet;
}

Section conclusionSection(const QString& heading, ReportSide side, const QString& area, const QString& unitValue,
                          const QLineEdit* total, const QPlainTextEdit* words)
{
    Section conclusion;
    conclusion.heading = heading;
    // The area's unit comes from areaText for the side, and the value's unit from valueUnit; only
    // the total is bold.
    conclusion.lines = {
        {QStringLiteral("Área equivalente do imóvel avaliando"), resultpages::areaText(side) + u':', area},
        {QStringLiteral("Valor arbitrado"), valueUnit(side), unitValue},
        line(QStringLiteral("Valor total do imóvel avaliando"), QStringLiteral("(R$):"), total, true),
    };
    // Trimmed words that are not empty are wrapped in parentheses, e.g. "cem mil reais" prints as
    // "( cem mil reais )"; blank words add no text block.
    const QString text = words->toPlainText().trimmed();
    if (!text.isEmpty())
        conclusion.texts = {TextBlock{QString(), QStringLiteral("( %1 )").arg(text), Qt::black, true}};
    return conclusion;
}

std::optional<Section> notesSection(const QString& heading, const QString& notes)
{
    // Trimming first means notes of only spaces or line breaks count as empty.
    const QString text = notes.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    Section remarks;
    remarks.heading = heading;
    remarks.texts = {TextBlock{QString(), text, Qt::black, false}};
    return remarks;
}

// ----- the report -------------------------------------------------------------------------

QString sheetHeading(ReportSide side, Kind kind)
{
    const QString method = side == ReportSide::Rural
                               ? QStringLiteral("Método Comparativo de Dados de Mercado - Imóveis Rurais")
                               : QStringLiteral("Método Comparativo de Dados de Mercado - Imóveis Urbanos");
    // Only the opinion gets the "PTAM - " prefix; the method text itself depends on the side
    // alone.
    return kind == Kind::Opinion ? QStringLiteral("PTAM - ") + method : method;
}

ReportSheets::HeaderRows headerRows(const ReportHeader& header, ReportSide side, Kind kind)
{
    // Replacing rows[1] requires identificationRows to return at least two rows; the full report
    // keeps them unchanged.
    ReportSheets::HeaderRows rows = ReportSheets::identificationRows(header, side == ReportSide::Rural);
    // The opinion has no report type: its requester takes the whole row.
    if (kind == Kind::Opinion)
        rows[1] = {{QStringLiteral("Solicitante:"), header.requester, 1.0}};
    return rows;
}

QRectF paintHeader(QPainter& painter, const QRectF& body, ReportSide side, const ReportHeader& header, bool complete)
{
    // The rows are always those of the full report, whatever kind of report the caller builds.
    return ReportSheets::paintHeader(painter, body, headerRows(header, side, Kind::FullReport), complete);
}

namespace {

QString documentTitle(ReportSide side, const ReportHeader& header, Kind kind)
{
    const bool rural = side == ReportSide::Rural;
    const QString name = kind == Kind::Opinion
                             ? (rural ? QStringLiteral("Parecer Técnico Rural") : QStringLiteral("Parecer Técnico Urbano"))
                             : (rural ? QStringLiteral("Laudo Comparativo Rural") : QStringLiteral("Laudo Comparativo Urbano"));
    // A blank or whitespace-only identification leaves the bare name, e.g. "Laudo Comparativo
    // Urbano"; otherwise it becomes "Laudo Comparativo Urbano - " followed by the trimmed
    // identification.
    const QString id = header.identification.trimmed();
    return id.isEmpty() ? name : name + QStringLiteral(" - ") + id;
}

} // namespace

// Title, heading and header rows are derived from the same side, header and kind before the base
// is constructed.
Document::Document(ReportSide side, const ReportHeader& header, Kind kind)
    : ReportSheets::Document(documentTitle(side, header, kind), sheetHeading(side, kind), headerRows(header, side, kind))
{
}

void Document::addResultPages(const ResultPage1& page1, const ResultPage2& page2, const ResultPage3& page3)
{
    // The three pages are read in order 1, 2, 3, each with its own addSections call.
    for (const SheetContents& sheet : {firstPageContents(page1), secondPageContents(page2), thirdPageContents(page3)})
        addSections(sheet);
}

printing::Report report(ReportSide side, const ComparisonDataSet& data, const ResultPage1& page1,
                        const ResultPage2& page2, const ResultPage3& page3, printing::PagePainter prices,
                        printing::PagePainter dispersion)
{
    // The default kind, FullReport, applies, so the header rows keep the report type.
    Document document(side, data.Header);
    // The FullReport numbering makes the market data's headings run from 2) to 4.2), ahead of the
    // result pages' 5).
    document.addSections(MarketDataSheet::contents(side, data, MarketDataSheet::Numbering::FullReport));
    document.addSections(firstPageContents(page1));
    document.addSections(secondPageContents(page2));
    // The chart pages go between pages 2 and 3, after section 5.3 and before 5.4; their painters
    // are moved into the document.
    document.addPage(std::move(prices));
    document.addPage(std::move(dispersion));
    document.addSections(thirdPageContents(page3));
    return document.report();
}

printing::Report Urban()
{
    // The global forms are dereferenced and printedPage is called now, so the chart pages are
    // captured when the report is built.
    return report(ReportSide::Urban, UrbanFullReport, *FormComRes1, *FormComRes2, *FormComRes3,
                  FormComRes4->printedPage(), FormComRes5->printedPage());
}

printing::Report Rural()
{
    return report(ReportSide::Rural, RuralFullReport, *FormComRes1R, *FormComRes2R, *FormComRes3R,
                  FormComRes4R->printedPage(), FormComRes5R->printedPage());
}

} // namespace FullReportPrint
