#include "cost/ImprovementsCostSheet.h"

printing::Report ImprovementsCostReport(const ImprovementsSheet& sheet)
{
    ReportSheets::HeaderRows header = ReportSheets::identificationRows(sheet.header, true);
    header << QList<ReportSheets::HeaderCell>{{QStringLiteral("Grau de fundamentação ( NBR 14653 ):"), sheet.grade, 1.0}};
    ReportSheets::Document document(sheet.title, sheet.title, header);

    ReportSheets::Section rows;
    rows.heading = QStringLiteral("2) DOS CÁLCULOS:");
    rows.tableHeads = {QStringLiteral("Nº"),
                       QStringLiteral("Identificação"),
                       QStringLiteral("Unidade"),
                       QStringLiteral("Quantidade"),
                       QStringLiteral("Valor Unitário (R$)"),
                       QStringLiteral("Depreciação (%)"),
                       QStringLiteral("Valor (R$)")};
    rows.tableRows = sheet.rows;
    rows.lines << ReportSheets::ValueLine{QStringLiteral("Valor final das Benfeitorias"), QStringLiteral("( R$ ):"),
                                          sheet.total, true};
    rows.texts << ReportSheets::TextBlock{QStringLiteral("Valor por extenso:"), sheet.words};
    rows.texts << ReportSheets::TextBlock{QStringLiteral("Observações gerais:"), sheet.notes};
    document.addSections({rows});

    printing::Report report = document.report();
    report.orientation = QPageLayout::Landscape;
    return report;
}
