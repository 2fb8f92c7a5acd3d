// The printed income form: an A4 sheet (more only when the notes run long) with the
// identification, the inputs with their captions and units (typed numbers in the form of their
// kind), the result and its words, the notes and the signature block. The special businesses
// print the case shown.
#include "income/IncomeForm.h"

#include "common/PrintDialogSupport.h"
#include "common/ReportSheets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

using ReportSheets::Section;
using ReportSheets::SheetContents;
using ReportSheets::TextBlock;
using ReportSheets::ValueLine;

printing::Report IncomeForm::report() const
{
    ReportHeader header;
    header.identification = Ed1->text();
    header.date = typedDate(MaskEdit1);
    header.reportType = CBox2->currentText();
    header.requester = Ed2->text();
    header.street = Ed3->text();
    header.number = Ed4->text();
    header.complement = Ed5->text();
    header.district = Ed6->text();
    header.city = Ed7->text();
    header.state = CBox1->currentText();

    SheetContents sections;
    const int shown = CBox4 ? case_ : 0;
    const IncomeCalculation& calc = d_.calculations[shown];
    const IncomeCalculationControls& c = Calculations[shown];
    if (CBox4) {
        Section kind;
        kind.heading = QStringLiteral("2) TIPO DA AVALIAÇÃO:");
        kind.texts = {TextBlock{QString(), QString::fromUtf8(calc.panelTitle).chopped(1), Qt::black, true}};
        sections << kind;
    }

    // The inputs under their heading; each group of rows (goodwill's periods) under its title.
    Section data;
    data.heading = QString::fromUtf8(calc.dataHeading);
    for (size_t i = 0; i < calc.inputs.size(); ++i) {
        const IncomeInput& in = calc.inputs[i];
        if (in.group) {
            if (!data.lines.isEmpty()) {
                sections << data;
                data = Section();
            }
            data.note = QString::fromUtf8(in.group);
        }
        const QString unit = QString::fromUtf8(in.unit);
        data.lines << ValueLine{QString::fromUtf8(in.label), unit,
                                printing::printedNumber(c.inputs[i]->text(), printing::numberKindOfUnit(unit)), false};
    }
    sections << data;

    Section result;
    result.heading = QString::fromUtf8(calc.resultHeading);
    result.lines = {ValueLine{QString::fromUtf8(calc.resultLabel), QString::fromUtf8(calc.resultUnit), c.result->text(),
                              true}};
    result.texts = {TextBlock{QStringLiteral("Valor por extenso:"), c.words->toPlainText()}};
    Section notes;
    notes.heading = QString::fromUtf8(calc.notesHeading);
    notes.texts = {TextBlock{QString(), c.notes->toPlainText()}};
    sections << result << notes;

    ReportSheets::Document document(d_.printHeading, d_.printHeading, ReportSheets::identificationRows(header, false));
    document.addSections(sections);
    return document.report();
}
