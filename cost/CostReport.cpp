/*
 * Builds the printed report of a cost method from two sources. The form's side comes from its
 * stored record, read through FormData so that each field prints by its declared kind. The page's
 * side comes from the result page's boxes, read as they stand. header, dataSheet and tablesSheet
 * turn the record into the identification rows, the data sections and the tables, while
 * conclusion, finalValue, shares and chart read the page. build hands each part to a
 * ReportSheets::Document through addSections. With a null form every value taken from the form
 * prints empty.
 */
#include "cost/CostReport.h"

#include "calc/RossHeideckeStateTable.h"
#include "common/ReportSheets.h"
#include "cost/CostMethodForm.h"
#include "cost/CostResultPage.h"
#include "platform/BarChart.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>

using ReportSheets::HeaderRows;
using ReportSheets::Section;
using ReportSheets::SheetContents;
using ReportSheets::TextBlock;
using ReportSheets::ValueLine;

namespace CostReport {

namespace {

// What the report prints of the form: the record it would save, each field printed by its
// declared kind. Without a form (a page printed on its own) every field is empty.
class FormData {
public:
    // The declaration and the record are taken once, so every lookup afterwards prints from the
    // same snapshot; with a null form both stay default and every accessor below answers "".
    explicit FormData(const CostMethodForm* form) : form_(form)
    {
        if (form_) {
            fields_ = form_->storedFields();
            record_ = fields_.record();
        }
    }
    const CostMethodForm* form() const { return form_; }
    // finalValue relies on this to tell whether the factor box belongs to the form's stored work,
    // in which case it prints from the record instead of from the page.
    bool stores(const QWidget* w) const { return form_ && fields_.indexOf(w) >= 0; }
    // The field a control shows, printed; "" when the form has no control of that name.
    QString operator()(const QString& name) const
    {
        // The findChild check keeps names a form lacks (the address fields on a form without
        // "Ed4") printing as "" rather than asking the declaration about a control it never
        // declared.
        return form_ && form_->findChild<QWidget*>(name) ? fields_.printed(record_, name) : QString();
    }
    QString operator()(const char* name) const { return (*this)(QString::fromLatin1(name)); }
    QString operator()(const QWidget* w) const { return form_ ? fields_.printed(record_, w) : QString(); }

private:
    const CostMethodForm* form_;
    StoredFields::Declaration fields_;
    StoredWork::Record record_;
};

// A label's caption without its dot leader and colon: "Bairro :" -> "Bairro:".
QString caption(const CostMethodForm* form, const char* labelName, const char* fallback)
{
    // An empty label name skips the lookup and uses the fallback: "Data" becomes "Data:". Every
    // colon is removed, not only a trailing one, before a single colon is appended.
    const QLabel* l = form && *labelName ? form->findChild<QLabel*>(QString::fromLatin1(labelName)) : nullptr;
    QString t = l ? l->text() : QString::fromUtf8(fallback);
    t.remove(u':');
    return t.trimmed() + u':';
}

HeaderRows header(const FormData& data)
{
    const CostMethodForm* f = data.form();
    // Each cell joins a caption, the printed value of the named control and a width as a share of
    // its row; each row's widths add up to 1 (0.5 + 0.22 + 0.28).
    const auto cell = [&](const char* label, const char* fallback, const char* control, double width) {
        return ReportSheets::HeaderCell{caption(f, label, fallback), data(control), width};
    };
    HeaderRows rows{
        {cell("", "Identificação", "Ed1", 0.5), cell("Label38", "Data", "MaskEdit1", 0.22),
         cell("", "Grau de fundamentação", "CBox3", 0.28)},
        {cell("Label48", "Tipo do laudo", "CBox2", 0.5), cell("Label49", "Solicitante", "Ed2", 0.5)},
    };
    // The presence of a line edit named Ed4 chooses the layout: two address rows (street, number,
    // complement; district, city, state) or a single location row followed by city and state.
    const bool full = f && f->findChild<QLineEdit*>(QStringLiteral("Ed4"));
    if (full) {
        rows << QList<ReportSheets::HeaderCell>{cell("Label50", "Logradouro", "Ed3", 0.6), cell("Label51", "Nº", "Ed4", 0.15),
                                                cell("Label52", "Compl.", "Ed5", 0.25)}
             << QList<ReportSheets::HeaderCell>{cell("Label53", "Bairro", "Ed6", 0.4), cell("Label54", "Cidade", "Ed7", 0.3),
                                                cell("Label55", "Estado", "CBox1", 0.3)};
    } else {
        rows << QList<ReportSheets::HeaderCell>{cell("Label50", "Localização", "Ed3", 1.0)}
             << QList<ReportSheets::HeaderCell>{cell("Label54", "Cidade", "Ed7", 0.7), cell("Label55", "Estado", "CBox1", 0.3)};
    }
    return rows;
}

// A line of the form's data, its value as printed.
ValueLine line(const QString& caption, const char* unit, const QString& value)
{
    return {caption, QString::fromUtf8(unit), value, false};
}

// The form's heading of a block with the number it has in the printed report: the urban and
// rural forms number their blocks apart ("2.2.1)", "2.2)"), the reports alike.
QString numbered(const QString& heading, const char* number)
{
    // Strips a leading run of digits and dots closed by ")" plus spaces, so a heading "2.2.1) X"
    // printed as "2.2)" becomes "2.2) X"; static, so the pattern is compiled once.
    static const QRegularExpression screenNumber(QStringLiteral(R"(^\s*[\d.]+\)\s*)"));
    return QString::fromLatin1(number) + u' ' + QString(heading).remove(screenNumber);
}

// Sheet 1: the enterprise, the depreciation and the predominant area.
SheetContents dataSheet(const FormData& t)
{
    const CostMethodForm* f = t.form();
    const CostFormDescriptor* d = f ? &f->descriptor() : nullptr;
    Section enterprise;
    enterprise.heading = QStringLiteral("2) ENTRADA DE DADOS:");
    if (d)
        enterprise.heading += QStringLiteral("  ") + numbered(d->enterpriseHeading, "2.1)");
    // The land lines print only when the form shows them, and the descriptor's landControl picks
    // which control holds the land value.
    if (d && !d->landHidden) {
        enterprise.lines << line(d->landLabel, "( R$ ):", t(d->landControl))
                         << line(QStringLiteral("Custo financeiro do terreno durante a construção"), "( % ):", t("E1B"));
    }
    enterprise.lines << line(QStringLiteral("Prazo estimado para conclusão da obra"), "( meses ):", t("E1"))
                     << line(QStringLiteral("Taxa de administração da obra"), "( % ):", t("E4"))
                     << line(QStringLiteral("Custos financeiros da obra durante a construção"), "( % ):", t("E3"))
                     << line(QStringLiteral("Lucro ou remuneração da construtora"), "( % ):", t("E2"));

    Section depreciation;
    depreciation.heading = d ? numbered(d->depreciationHeading, "2.2)") : QString();
    // RB1D stands for the method's radio pair, stored as "1" or "2"; only "2" prints
    // Ross-Heidecke, while "1", an empty field or no form print the straight-line block.
    const bool ross = f && t(f->RB1D) == QLatin1String("2");
    if (ross) {
        // RX[0] stands for the whole state group, whose stored count is 1 to 9; empty converts to
        // 0, which prints no state, and otherwise chosen - 1 indexes the table (state 3 reads
        // entry 2).
        const int chosen = t(f->RX[0]).toInt(); // 1 to 9; 0: none
        const QString state = chosen > 0 ? QString::fromUtf8(Depreciation::RossHeideckeStateTable[chosen - 1].caption) : QString();
        depreciation.lines << line(QStringLiteral("Método"), ":", QStringLiteral("Ross - Heidecke"))
                           << line(QStringLiteral("Idade Real (Ia)"), "( anos ):", t("EDT1"))
                           << line(QStringLiteral("Previsão de vida útil total (Na)"), "( anos ):", t("EDT2"));
        depreciation.texts << TextBlock{QStringLiteral("Estado da construção:"), state};
    } else {
        depreciation.lines << line(QStringLiteral("Método"), ":", QStringLiteral("Linha Reta"))
                           << line(QStringLiteral("Idade aparente"), "( anos ):", t("E4A"))
                           << line(QStringLiteral("Previsão de vida útil total"), "( anos ):", t("E4B"))
                           << line(QStringLiteral("Residual"), "( % ):", t("E4C"));
    }

    Section predominant;
    predominant.heading = d ? numbered(d->predominantHeading, "2.3)") : QString();
    predominant.lines << line(QStringLiteral("Fonte CUB ( Custo Unitário Básico )"), ":", t("E5"))
                      << line(QStringLiteral("Data de referência"), ":", t("MaskEdit2"))
                      << line(QStringLiteral("Padrão de Acabamento"), ":", t("CBox4"))
                      << line(QStringLiteral("Área"), "( m2 ):", t("E7"))
                      << line(QStringLiteral("CUB"), "( R$/m2 ):", t("E8"));
    return {enterprise, depreciation, predominant};
}

// Sheet 2: the other areas and the costs in use, and the note.
SheetContents tablesSheet(const FormData& t)
{
    const CostMethodForm* f = t.form();
    const CostFormDescriptor* d = f ? &f->descriptor() : nullptr;
    Section areas;
    areas.heading = d ? numbered(d->otherAreasHeading, "2.4)") : QString();
    areas.tableHeads = {QStringLiteral("Nº"), QStringLiteral("Identificação"), QStringLiteral("Padrão de Acabamento"),
                        QStringLiteral("Área ( m2 )"), QStringLiteral("CUB ( R$/m2 )")};
    areas.tableAlignment = {Qt::AlignHCenter};
    Section costs;
    costs.heading = d ? numbered(d->costsHeading, "2.5)") : QString();
    costs.tableHeads = {QStringLiteral("Nº"), QStringLiteral("Identificação"), QStringLiteral("Total ( R$ )")};
    costs.tableAlignment = {Qt::AlignHCenter};
    SheetContents sheet;
    if (f) {
        // The area count as stored, read through the first of its radios; an empty field converts
        // to 0 and prints no rows, and rows are taken from the front of Areas.
        const int areaCount = t(f->AreaCountRadios[0]).toInt();
        for (int i = 0; i < areaCount; ++i) {
            const CostMethodForm::AreaRow& r = f->Areas[i];
            areas.tableRows << QStringList{t(r.number), t(r.identification), t(r.finish), t(r.area), t(r.cub)};
        }
        const int costCount = t(f->CostCountRadios[0]).toInt();
        for (int j = 0; j < costCount; ++j) {
            const CostMethodForm::CostRow& r = f->Costs[j];
            costs.tableRows << QStringList{t(r.number), t(r.item), t(r.value)};
        }
    }
    // An empty table drops its column heads and prints a sentence in their place, so the section
    // never shows bare headings.
    if (areas.tableRows.isEmpty()) {
        areas.tableHeads.clear();
        areas.texts << TextBlock{QString(), QStringLiteral("Nenhuma área diferente da área padrão.")};
    }
    if (costs.tableRows.isEmpty()) {
        costs.tableHeads.clear();
        costs.texts << TextBlock{QString(), QStringLiteral("Nenhum custo fora do CUB.")};
    }
    sheet << areas << costs;
    // The note prints as its own section only when something remains after trimming.
    const QString note = f ? t(f->RE1).trimmed() : QString();
    if (!note.isEmpty()) {
        Section remarks;
        remarks.heading = QStringLiteral("OBSERVAÇÕES GERAIS:");
        remarks.texts << TextBlock{QString(), note};
        sheet << remarks;
    }
    return sheet;
}

Section conclusion(const CostResultPage& page)
{
    Section s;
    s.heading = QStringLiteral("3) CONCLUSÃO:");
    // Hidden rows are skipped as on the page, and each value is the box's text as it stands, not
    // recomputed.
    for (const CostResultRow& row : page.descriptor().rows)
        if (!row.hidden)
            s.lines << ValueLine{row.caption, row.unit, page.box(row.editName)->text(), false};
    return s;
}

Section finalValue(const FormData& data, const CostResultPage& page)
{
    Section s;
    // The factor as stored with the form; a page printed on its own, as it shows it.
    if (page.Ed11a)
        s.lines << line(QStringLiteral("Fator de atualização de mercado"), "( decimal ):",
                        data.stores(page.Ed11a)
                            ? data(page.Ed11a)
                            : PrintedNumbers::printedNumber(page.Ed11a->text(), PrintedNumbers::NumberKind::Decimal));
    // The final value is Ed12's current text, so a page not yet calculated, or cleared by a factor
    // change, prints this line empty.
    s.lines << ValueLine{page.descriptor().finalCaption, QStringLiteral("( R$ ):"), page.Ed12->text(), true};
    // The amount in words prints only when Memo1 holds text, wrapped in parentheses, as in "( cem
    // reais )".
    const QString words = page.Memo1->toPlainText().trimmed();
    if (!words.isEmpty())
        s.texts << TextBlock{QString(), QStringLiteral("( %1 )").arg(words), Qt::black, true};
    return s;
}

Section shares(const CostResultPage& page)
{
    Section s;
    s.heading = page.descriptor().sharesHeading;
    for (const CostShare& share : page.descriptor().shares)
        s.lines << ValueLine{share.caption, QStringLiteral("(%):"), page.box(share.swatchName)->text(), false};
    return s;
}

// The page's chart at its own size, centred: its labels as large as on screen.
ReportSheets::Figure chart(const CostResultPage& page)
{
    // The series, style and size are captured by value in the lambdas, so the figure paints what
    // the chart held when the report was built; its height ignores the width it is offered.
    const platform::ChartSeries series = page.Chart1->series();
    const platform::BarChartStyle style = page.Chart1->style();
    const QSizeF size = page.Chart1->size();
    return {[size](double) { return size.height(); }, [=](QPainter& p, const QRectF& area) {
                // Centred horizontally at its own width: in an area 600 wide starting at 0, a
                // chart 300 wide starts at x = 300 - 150 = 150.
                const QRectF at(area.center().x() - size.width() / 2, area.top(), size.width(), size.height());
                platform::paintBarChart(p, at, series, style);
            }};
}

} // namespace

QString propertyKind(bool rural)
{
    return rural ? QStringLiteral("Imóveis Rurais") : QStringLiteral("Imóveis Urbanos");
}

printing::Report build(const CostMethodForm* form, const CostResultPage& page, const QString& heading)
{
    const FormData data(form);
    // The report's title is the heading alone when the identification is blank, otherwise "heading
    // - identification".
    const QString id = form ? data(form->Ed1).trimmed() : QString();
    ReportSheets::Document document(id.isEmpty() ? heading : heading + QStringLiteral(" - ") + id, heading,
                                    header(data));
    document.addSections(dataSheet(data));
    document.addSections(tablesSheet(data));
    Section withChart = shares(page);
    withChart.figures << chart(page);
    // With a market factor the conclusion stands alone and the shares precede the final value;
    // without one the conclusion, the final value and the shares form a single part.
    if (page.descriptor().marketFactor) {
        document.addSections({conclusion(page)});
        document.addSections({withChart, finalValue(data, page)});
    } else {
        document.addSections({conclusion(page), finalValue(data, page), withChart});
    }
    return document.report();
}

} // namespace CostReport
