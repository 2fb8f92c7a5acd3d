/*
 * Turns an ImprovementsSheet into a printable report: one landscape document whose identification
 * comes from the sheet's header, then a single calculations section with the row table, the final
 * value line, and the words and notes as text blocks.
 */
#include "cost/ImprovementsCostSheet.h"

printing::Report ImprovementsCostReport(const ImprovementsSheet& sheet)
{
    ReportSheets::Document document(sheet.title, sheet.title, ReportSheets::identificationRows(sheet.header, true));
    document.setOrientation(QPageLayout::Landscape);

    ReportSheets::Section rows;
    rows.heading = QStringLiteral("2) DOS CÁLCULOS:");
    rows.tableHeads = {QStringLiteral("Nº"),
                       QStringLiteral("Identificação"),
                       QStringLiteral("Unidade"),
                       QStringLiteral("Quantidade"),
                       QStringLiteral("Valor Unitário (R$)"),
                       QStringLiteral("Depreciação (%)"),
                       QStringLiteral("Valor (R$)")};
    rows.tableAlignment = {Qt::AlignHCenter};
    // The rows go in as the sheet gives them, so each must hold its seven strings in the same
    // order as the seven headings above.
    rows.tableRows = sheet.rows;
    rows.lines << ReportSheets::ValueLine{QStringLiteral("Valor final das Benfeitorias"), QStringLiteral("( R$ ):"),
                                          sheet.total, true};
    rows.texts << ReportSheets::TextBlock{QStringLiteral("Valor por extenso:"), sheet.words};
    rows.texts << ReportSheets::TextBlock{QStringLiteral("Observações gerais:"), sheet.notes};
    document.addSections({rows});
    return document.report();
}
