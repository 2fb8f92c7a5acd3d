/*
 * Assembles the printed technical opinion for either side from the on-screen result pages and the
 * side's data set. Each contents function turns one page's edits, labels and memos into
 * ReportSheets sections, with the page's own texts as values and in some captions. The screening
 * section also reruns BandScreening on the data set to get each row's verdict. report() feeds a
 * FullReportPrint::Document in a fixed order (market data, group figures, screening, the two chart
 * pages, then the conclusion) and returns its report. Urban and Rural only choose the side's data
 * set and global forms, so those forms must exist when either is called.
 */
#include "comparison/OpinionPrint.h"

#include "calc/BandScreening.h"
#include "calc/Numbers.h"
#include "comparison/ComparisonInputDescriptor.h"
#include "comparison/FullReportPrint.h"
#include "comparison/MarketDataSheet.h"
#include "comparison/OpinionDataSet.h"
#include "comparison/OpinionPage1.h"
#include "comparison/OpinionPage2.h"
#include "comparison/UComRes1Rpt.h"
#include "comparison/UComRes1pt.h"
#include "comparison/UComRes3Rpt.h"
#include "comparison/UComRes3pt.h"
#include "comparison/UComRes4Rpt.h"
#include "comparison/UComRes4pt.h"
#include "comparison/UComRes5Rpt.h"
#include "comparison/UComRes5pt.h"
#include "platform/Controls.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <algorithm>
#include <optional>

namespace OpinionPrint {

using ReportSheets::Section;
using ReportSheets::TextBlock;
using ReportSheets::ValueLine;

namespace {

// The unit caption of a money line: the side's unit text with a colon appended, shared by every
// value line of a section.
QString valueUnit(ReportSide side)
{
    return resultpages::unitValueText(side) + u':';
}

// Takes the edit's current text as it stands, so the sheet prints exactly what the page displays;
// edit must not be null.
ValueLine line(const QString& caption, const QString& unit, const QLineEdit* edit, bool bold = false)
{
    return {caption, unit, edit->text(), bold};
}

} // namespace

SheetContents figureContents(const OpinionPage1& page)
{
    const QString value = valueUnit(page.side());
    Section group;
    group.heading = QStringLiteral("3) CARACTERÍSTICAS DO GRUPO AMOSTRAL:");
    // The lines follow the printed order, not the edits' numbering (Ed5, the sum, comes after
    // Ed7), and only the arithmetic mean is bold.
    group.lines = {
        line(QStringLiteral("Nº de amostras"), QStringLiteral("(Ud):"), page.Ed1),
        line(QStringLiteral("Menor valor homogeneizado"), value, page.Ed6),
        line(QStringLiteral("Maior valor homogeneizado"), value, page.Ed7),
        line(QStringLiteral("Somatório dos valores homogeneizados"), value, page.Ed5),
        line(QStringLiteral("Amplitude total"), value, page.Ed8),
        line(QStringLiteral("Média aritmética"), value, page.Ed9, true),
    };
    return {group};
}

SheetContents screeningContents(const OpinionPage1& page, const ComparisonDataSet& data)
{
    Section s;
    s.heading = QStringLiteral("4) SANEAMENTO DAS AMOSTRAS:");
    s.note = QStringLiteral("Testa as amostras e elimina os dados discrepantes (outlier).");
    // With no factor chosen, the line prints an empty value and no verdicts can be worked out.
    const std::optional<int> factor = page.weightingFactor();
    s.lines = {{QStringLiteral("Fator de ponderação em torno da média"), QStringLiteral("(%):"),
                factor ? QString::number(BandScreening::WeightingPercent(*factor)) : QString(), true}};

    // The verdict of each row, as the screening the page shows gave it.
    std::optional<BandScreening::Screening> screened;
    // Both a factor and a non-empty OBS memo are needed; without either, the heading, the factor
    // line and the OBS block still print, but no table does.
    if (factor && !page.Ed24->text().isEmpty())
        screened = BandScreening::Screen(data.HomogenisedValues, data.SampleCount, data.HomogenisedMean, *factor);
    if (screened) {
        s.tableHeads = {QStringLiteral("AMOSTRA"), QStringLiteral("V.Hom ") + resultpages::unitValueText(page.side()),
                        QStringLiteral("DESVIO DA MÉDIA (%)"), QStringLiteral("SITUAÇÃO")};
        s.tableAlignment = {Qt::AlignHCenter};
        // Rows stop at the smaller of the data set's sample count and the page's row count: with 5
        // samples, rows 1 to 5 print, numbered i + 1, each with the page's E and V cells and the
        // verdict at the same index.
        for (int i = 0; i < data.SampleCount && i < OpinionPage1::Rows; ++i)
            s.tableRows << QStringList{QString::number(i + 1), page.E[i]->text(), page.V[i]->text(),
                                       screened->Accepted.at(static_cast<size_t>(i)) ? QStringLiteral("Aceitar")
                                                                                      : QStringLiteral("Descartar")};
    }
    // OBS is printed in the memo's current text colour, so a colour the page set on it carries
    // into print.
    s.texts = {TextBlock{QStringLiteral("OBS:"), page.Ed24->text(), page.Ed24->palette().color(QPalette::Text), true}};
    return {s};
}

SheetContents conclusionContents(const OpinionPage2& page)
{
    const ReportSide side = page.side();
    const QString value = valueUnit(side);
    Section field;
    field.heading = QStringLiteral("5) CAMPO DE ARBÍTRIO:");
    field.lines = {
        line(QStringLiteral("LIMITE INFERIOR ( %1 )").arg(page.Lb1->text()), value, page.Ed10),
        line(QStringLiteral("VALOR MÉDIO"), value, page.Ed11),
        line(QStringLiteral("LIMITE SUPERIOR ( %1 )").arg(page.Lb2->text()), value, page.Ed12),
    };
    // The page's stored fields as its input form would save them, each printed by its kind.
    const StoredFields::Declaration fields = ComparisonInput::ReportFieldsOf(page);
    // The record is built once and shared by every printed() call below, so all stored fields
    // print from the same record.
    const StoredWork::Record record = fields.record();
    const auto printed = [&](const QWidget* w) { return fields.printed(record, w); };
    SheetContents sheet{field, FullReportPrint::conclusionSection(QStringLiteral("6) CONCLUSÃO:"), side,
                                                                  printed(page.Ed5a), printed(page.Ed6a1), page.Ed7a,
                                                                  page.Memo1)};
    // When notesSection yields no section, section 7 is left out of the sheet.
    if (const auto notes = FullReportPrint::notesSection(QStringLiteral("7) OBSERVAÇÕES GERAIS:"), printed(page.RE1)))
        sheet << *notes;
    return sheet;
}

namespace {

// The order of the addSections and addPage calls is the order of the printed parts; the two page
// painters are moved into the document.
printing::Report report(ReportSide side, const ComparisonDataSet& data, const OpinionPage1& page1,
                        const OpinionPage2& page2, printing::PagePainter prices, printing::PagePainter dispersion)
{
    FullReportPrint::Document document(side, data.Header, FullReportPrint::Kind::Opinion);
    document.addSections(MarketDataSheet::contents(side, data, MarketDataSheet::Numbering::Opinion));
    document.addSections(figureContents(page1));
    document.addSections(screeningContents(page1, data));
    document.addPage(std::move(prices));
    document.addPage(std::move(dispersion));
    document.addSections(conclusionContents(page2));
    return document.report();
}

} // namespace

printing::Report Urban()
{
    // The chart pages' printedPage reads their inputs at this call, so the charts print the
    // workflow's figures as they are when the report is built.
    return report(ReportSide::Urban, UrbanOpinion, *FormComRes1pt, *FormComRes3pt, FormComRes4pt->printedPage(),
                  FormComRes5pt->printedPage());
}

printing::Report Rural()
{
    return report(ReportSide::Rural, RuralOpinion, *FormComRes1Rpt, *FormComRes3Rpt, FormComRes4Rpt->printedPage(),
                  FormComRes5Rpt->printedPage());
}

} // namespace OpinionPrint
