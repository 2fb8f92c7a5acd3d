// The handlers of an improvements cost list: activation, closing, the changes that void stale
// results, the count of rows, "Calcular", printing and the tool bar.
#include "cost/ImprovementsCostList.h"

#include "common/ItemCountSelector.h"
#include "cost/ImprovementsCostSheet.h"
#include "platform/Errors.h"
#include "platform/Guard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>

using namespace platform;
using namespace ImprovementsCost;

// Called last in the constructor, so the texts and the "0" radio set while building fire no
// handler. The lambda captures n by value, so a change in any of a row's five inputs clears only
// that row's value, together with the total and the words.
void ImprovementsCostList::connectHandlers()
{
    for (int n = 1; n <= RowCount; ++n) {
        const ImprovementRow& r = Rows[n - 1];
        const auto change = [this, n] { RowChange(n); };
        for (QLineEdit* e : {r.quantity, r.unitValue, r.depreciation})
            onSignal(e, &QLineEdit::textChanged, this, change);
        for (QComboBox* cb : {r.identification, r.unit})
            onSignal(cb, &QComboBox::currentTextChanged, this, change);
    }
    // A report type chosen from the list moves the focus on, as the grade does.
    onSelect(CBox2, this, &ImprovementsCostList::CBox2Select);
    // Choosing a grade moves the focus to the report type, and choosing a report type moves it to
    // the requester (CBox2Select).
    onSelect(CBox3, this, &ImprovementsCostList::CBox3Change);

    onClick(BtnCalcular, this, &ImprovementsCostList::BtnCalcularClick);
    // Button1 exists only when the descriptor asks for a print button; otherwise it stays null and
    // is skipped.
    if (Button1)
        onClick(Button1, this, &ImprovementsCostList::TbImprimirClick);
}

// ===== ACTIVATION, CLOSING

void ImprovementsCostList::FormActivate()
{
    ToolBar1->setFocus(Qt::OtherFocusReason);
    Ed1->setFocus(Qt::OtherFocusReason);
    // Lets the heading slide in; the frame plays that only on the first activation.
    slideHeadingIn();
}

void ImprovementsCostList::FormClose()
{
    // Hands the close to the stored-work binding.
    stored_->closing();
}

// ===== CHANGES

void ImprovementsCostList::RowChange(int row)
{
    // The row number is 1-based. The row's value, the total and the words all came from the old
    // inputs, so all three are emptied.
    Rows[row - 1].value->clear();
    Ed12->clear();
    Memo1->clear();
}

void ImprovementsCostList::CBox3Change()
{
    CBox2->setFocus(Qt::OtherFocusReason);
}

void ImprovementsCostList::CBox2Select()
{
    Ed2->setFocus(Qt::OtherFocusReason);
}

void ImprovementsCostList::ItemCusto(int n)
{
    // The count selector enables rows 1..n, and greys and empties the rows above n.
    counts_->setRowsInUse(n);
}

// ===== CALCULATION

Inputs ImprovementsCostList::inputs() const
{
    // Takes a snapshot of all RowCount rows, whatever the count. The count travels separately so
    // that the calculation can tell which rows to read.
    Inputs in;
    in.grade = CBox3->currentText();
    in.reportType = CBox2->currentText();
    in.state = CBox1->currentText();
    in.count = counts_->count();
    for (int i = 0; i < RowCount; ++i) {
        const ImprovementRow& r = Rows[i];
        in.rows[i] = {r.identification->currentText(), r.unit->currentText(), r.quantity->text(), r.unitValue->text(),
                      r.depreciation->text()};
    }
    return in;
}

// Maps an input number from the calculation to its widget. The switch handles the three
// identification inputs; other numbers are row inputs.
QWidget* ImprovementsCostList::focusControl(int input) const
{
    switch (input) {
    case GradeInput:
        return CBox3;
    case ReportTypeInput:
        return CBox2;
    case StateInput:
        return CBox1;
    }
    // Outside the row range the result is null, so fail gets no control to focus.
    if (input < rowInput(1, RowInput::Identification) || input > rowInput(RowCount, RowInput::Depreciation))
        return nullptr;
    // Row inputs are numbered five per row from row 1's identification. For example, an offset of
    // 7 gives Rows[7 / 5] = Rows[1] (row 2) and RowInput value 7 % 5 = 2.
    const int index = input - rowInput(1, RowInput::Identification);
    const ImprovementRow& r = Rows[index / 5];
    switch (static_cast<RowInput>(index % 5)) {
    case RowInput::Identification:
        return r.identification;
    case RowInput::Unit:
        return r.unit;
    case RowInput::Quantity:
        return r.quantity;
    case RowInput::UnitValue:
        return r.unitValue;
    case RowInput::Depreciation:
        return r.depreciation;
    }
    return nullptr;
}

void ImprovementsCostList::showResults(const Calc::Outcome& outcome)
{
    // Stopped before anything was shown.
    if (outcome.values.empty())
        return;
    // The values hold one entry per row that was computed, then the total last. For example, 4
    // values fill rows 1–3 and Ed12.
    const int rows = static_cast<int>(outcome.values.size()) - 1;
    for (int i = 0; i < rows; ++i)
        Rows[i].value->setText(shownText(outcome.values[i]));
    Ed12->setText(shownText(outcome.values.back()));
    // A total the range refused has no words.
    if (!outcome.refused())
        Memo1->setPlainText(totalInWords(outcome.values.back()));
}

void ImprovementsCostList::BtnCalcularClick()
{
    // The calculation sees only the snapshot, never the widgets.
    const Calc::Outcome outcome = calculate(inputs());
    // What the calculation got to stays on screen, a refused total included.
    showResults(outcome);
    // A refusal reports its message and focuses the input that caused it, after the partial
    // results are shown.
    if (outcome.refused())
        fail(focusControl(outcome.focusInput), outcome.refusal);
}

// ===== TOOL BAR

void ImprovementsCostList::TbImprimirClick()
{
    // The list as it would be saved, each field printed by its kind.
    const StoredFields::Declaration fields = storedFields();
    // Builds the record once, so that every printed field comes from the same stored state.
    const StoredWork::Record record = fields.record();
    const auto printed = [&](const QWidget* w) { return fields.printed(record, w); };
    ImprovementsSheet sheet;
    sheet.title = d_.printHeading;
    sheet.header.identification = printed(Ed1);
    sheet.header.date = printed(MaskEdit1);
    sheet.header.reportType = printed(CBox2);
    sheet.header.requester = printed(Ed2);
    sheet.header.street = printed(Ed3);
    sheet.header.city = printed(Ed7);
    sheet.header.state = printed(CBox1);
    sheet.header.grade = printed(CBox3);
    // The count is read back from Rbt[0]'s stored field. Text that is not a number gives 0 from
    // toInt, which prints no rows.
    const int count = printed(Rbt[0]).toInt();
    for (int n = 1; n <= count; ++n) {
        const ImprovementRow& r = Rows[n - 1];
        sheet.rows << QStringList{printed(r.number),   printed(r.identification), printed(r.unit),
                                  printed(r.quantity), printed(r.unitValue),      printed(r.depreciation),
                                  printed(r.value)};
    }
    sheet.total = printed(Ed12);
    sheet.words = printed(Memo1);
    sheet.notes = printed(RE1);
    // The report goes to the descriptor's own print dialog.
    d_.printDialog(ImprovementsCostReport(sheet));
}
