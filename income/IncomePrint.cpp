// The printed income form: an A4 sheet (more only when the notes run long) with the
// identification, the inputs with their captions and units, the result and its words, the notes
// and the signature block, all from the form's record, each field printed by its declared kind.
// The special businesses print the case shown.
#include "income/IncomeForm.h"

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
    // What "Gravar" would write now, each field printed by its declared kind.
    const StoredFields::Declaration& fields = storedFields_;
    const StoredWork::Record record = fields.record();
    const auto printed = [&](const QWidget* w) { return fields.printed(record, w); };
    ReportHeader header;
    header.identification = printed(Ed1);
    header.date = printed(MaskEdit1);
    header.reportType = printed(CBox2);
    header.requester = printed(Ed2);
    header.street = printed(Ed3);
    header.number = printed(Ed4);
    header.complement = printed(Ed5);
    header.district = printed(Ed6);
    header.city = printed(Ed7);
    header.state = printed(CBox1);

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
        data.lines << ValueLine{QString::fromUtf8(in.label), QString::fromUtf8(in.unit), printed(c.inputs[i]), false};
    }
    sections << data;

    Section result;
    result.heading = QString::fromUtf8(calc.resultHeading);
    result.lines = {ValueLine{QString::fromUtf8(calc.resultLabel), QString::fromUtf8(calc.resultUnit), printed(c.result), true}};
    result.texts = {TextBlock{QStringLiteral("Valor por extenso:"), printed(c.words)}};
    Section notes;
    notes.heading = QString::fromUtf8(calc.notesHeading);
    notes.texts = {TextBlock{QString(), printed(c.notes)}};
    sections << result << notes;

    ReportSheets::Document document(d_.printHeading, d_.printHeading, ReportSheets::identificationRows(header, false));
    document.addSections(sections);
    return document.report();
}
