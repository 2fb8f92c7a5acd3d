// The printed income form: one A4 sheet with the identification, the inputs with their captions
// and units, the result and its words, the notes and a blank signature block. The special
// businesses print the case shown.
#include "income/IncomeForm.h"

#include "common/PrintDialogSupport.h"
#include "common/Printing.h"
#include "comparison/FullReportPrint.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>

using FullReportPrint::Section;
using FullReportPrint::SheetContents;
using FullReportPrint::TextBlock;
using FullReportPrint::ValueLine;

namespace {

ValueLine identificationLine(const char* caption, const QString& value)
{
    return {QString::fromUtf8(caption), QStringLiteral(":"), value, false};
}

} // namespace

printing::Report IncomeForm::report() const
{
    Section identification;
    identification.heading = QStringLiteral("1) IDENTIFICAÇÃO:");
    identification.lines = {
        identificationLine("Identificação", Ed1->text()),
        identificationLine("Data", typedDate(MaskEdit1)),
        identificationLine("Tipo do laudo", CBox2->currentText()),
        identificationLine("Solicitante", Ed2->text()),
        identificationLine("Logradouro", Ed3->text()),
        identificationLine("Nº", Ed4->text()),
        identificationLine("Compl.", Ed5->text()),
        identificationLine("Bairro", Ed6->text()),
        identificationLine("Cidade", Ed7->text()),
        identificationLine("Estado", CBox1->currentText()),
    };
    SheetContents sections{identification};

    const int shown = CBox4 ? case_ : 0;
    const IncomeCalculation& calc = d_.calculations[shown];
    const IncomeCalculationControls& c = Calculations[shown];
    if (CBox4) {
        Section kind;
        kind.heading = QStringLiteral("2) TIPO DA AVALIAÇÃO:");
        kind.lines = {identificationLine("Caso", QString::fromUtf8(calc.panelTitle).chopped(1))};
        sections << kind;
    }

    // The inputs under their heading; each group of rows (goodwill's periods) under its own.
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
        data.lines << ValueLine{QString::fromUtf8(in.label), QString::fromUtf8(in.unit), c.inputs[i]->text(), false};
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

    printing::Report report;
    report.title = d_.printHeading;
    const QString heading = d_.printHeading;
    report.pages << [sections, heading](QPainter& p, const QRectF& page, const printing::PageContext& context) {
        const QRectF body = printing::paintPageFrame(p, page, heading, context);
        const QRectF signature = printing::signatureArea(body);
        FullReportPrint::paintSections(p, QRectF(body.left(), body.top(), body.width(), signature.top() - body.top()),
                                       sections);
        printing::paintSignature(p, signature, context.signature);
    };
    return report;
}
