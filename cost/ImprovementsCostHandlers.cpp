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

void ImprovementsCostList::connectHandlers()
{
    for (int n = 1; n <= RowCount; ++n) {
        const ImprovementRow& r = Rows[n - 1];
        const auto change = [this, n] { guard([this, n] { RowChange(n); }); };
        for (QLineEdit* e : {r.quantity, r.unitValue, r.depreciation})
            QObject::connect(e, &QLineEdit::textChanged, this, change);
        for (QComboBox* cb : {r.identification, r.unit})
            QObject::connect(cb, &QComboBox::currentTextChanged, this, change);
    }
    // A report type chosen from the list moves the focus on, as the grade does.
    onSelect(CBox2, this, &ImprovementsCostList::CBox2Select);
    onSelect(CBox3, this, &ImprovementsCostList::CBox3Change);

    onClick(BtnCalcular, this, &ImprovementsCostList::BtnCalcularClick);
    if (Button1)
        onClick(Button1, this, &ImprovementsCostList::TbImprimirClick);
}

// ===== ACTIVATION, CLOSING

void ImprovementsCostList::FormActivate()
{
    ToolBar1->setFocus(Qt::OtherFocusReason);
    Ed1->setFocus(Qt::OtherFocusReason);
    slideHeadingIn();
}

void ImprovementsCostList::FormClose()
{
    stored_->closing();
}

// ===== CHANGES

void ImprovementsCostList::RowChange(int row)
{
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
    counts_->setRowsInUse(n);
}

// ===== CALCULATION

Inputs ImprovementsCostList::inputs() const
{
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

QWidget* ImprovementsCostList::focusControl(const Focus& focus) const
{
    switch (focus.kind) {
    case Focus::Kind::None:
        return nullptr;
    case Focus::Kind::Grade:
        return CBox3;
    case Focus::Kind::ReportType:
        return CBox2;
    case Focus::Kind::State:
        return CBox1;
    case Focus::Kind::Row:
        break;
    }
    const ImprovementRow& r = Rows[focus.row - 1];
    switch (focus.input) {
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

void ImprovementsCostList::showResults(const Outcome& outcome)
{
    if (outcome.reached == Reached::Nothing)
        return;
    for (int i = 0; i < outcome.rowTexts.size(); ++i)
        Rows[i].value->setText(outcome.rowTexts[i]);
    Ed12->setText(outcome.totalText);
    if (outcome.reached == Reached::Words)
        Memo1->setPlainText(outcome.words);
}

void ImprovementsCostList::BtnCalcularClick()
{
    const Outcome outcome = calculate(inputs());
    // What the calculation got to stays on screen, a refused total included.
    showResults(outcome);
    if (outcome.refused())
        fail(focusControl(outcome.focus), outcome.refusal);
}

// ===== TOOL BAR

void ImprovementsCostList::TbImprimirClick()
{
    // The list as it would be saved, each field printed by its kind.
    const StoredFields::Declaration fields = storedFields();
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
    d_.printDialog(ImprovementsCostReport(sheet));
}
