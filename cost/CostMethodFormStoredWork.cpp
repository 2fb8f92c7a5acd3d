// The stored work of a cost form: the fields in the order the method keeps them (identification,
// enterprise, straight line, predominant area, the nine other areas and eighteen costs row by
// row, the three spare lines, the result page's factor, the note), then what that order leaves
// out: the two dates, the Ross-Heidecke ages, the method, the state of repair and both counts.
// The method and the counts come back before the inputs, since each empties what it takes out of
// use.
#include "cost/CostMethodForm.h"

#include "common/ItemCountSelector.h"
#include "cost/CostResultPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <algorithm>

using PrintedNumbers::NumberKind;
using StoredFields::Control;
using StoredWork::Field;

namespace {

// What a free-text combo may hold: what can be typed into it, or any of its items.
Field comboText(const QComboBox* c, int typingLimit)
{
    int longest = typingLimit;
    for (int i = 0; i < c->count(); ++i)
        longest = std::max(longest, int(c->itemText(i).size()));
    return Field::text(longest);
}

template <std::size_t N>
Control radios(const std::array<QRadioButton*, N>& buttons, int first)
{
    QList<QAbstractButton*> list;
    QStringList values;
    for (std::size_t i = 0; i < N; ++i) {
        list << buttons[i];
        values << QString::number(first + int(i));
    }
    return Control::radios(list, values);
}

} // namespace

StoredFields::Declaration CostMethodForm::storedFields() const
{
    StoredFields::Declaration fields;
    // The identification block but the date, in the method's order: Ed1, CBox3, CBox2, Ed2,
    // then the address and the state.
    std::vector<const IdentificationField*> identification;
    for (const IdentificationField& f : d_.identification)
        if (f.kind != IdentificationField::Kind::MaskEdit)
            identification.push_back(&f);
    const auto rank = [](const IdentificationField* f) {
        return f->name == QLatin1String("Ed1") ? 0 : f->name == QLatin1String("CBox3") ? 1 : f->name == QLatin1String("CBox2") ? 2 : 3;
    };
    std::stable_sort(identification.begin(), identification.end(),
                     [&](const auto* a, const auto* b) { return rank(a) < rank(b); });
    for (const IdentificationField* f : identification) {
        QWidget* w = Panel2->findChild<QWidget*>(f->name);
        switch (f->kind) {
        case IdentificationField::Kind::Edit: fields.text(w, Field::text(f->maxLength)); break;
        case IdentificationField::Kind::ListCombo: fields.item(w, Field::item(f->items)); break;
        case IdentificationField::Kind::EditCombo:
            fields.text(w, comboText(static_cast<QComboBox*>(w), f->maxLength));
            break;
        case IdentificationField::Kind::MaskEdit: break;
        }
    }
    // The land inputs a form hides hold "0".
    for (auto [e, printed] : {std::pair{LandInput, NumberKind::Money}, std::pair{E1B, NumberKind::Decimal}}) {
        if (d_.landHidden)
            fields.number(e, printed, Field::matching(QStringLiteral("0")));
        else
            fields.number(e, printed);
    }
    fields.number(E1, NumberKind::Whole)      // months
        .number(E4, NumberKind::Decimal)      // percentages
        .number(E3, NumberKind::Decimal)
        .number(E2, NumberKind::Decimal)
        .number(E4A, NumberKind::Whole)       // years
        .number(E4B, NumberKind::Whole)
        .number(E4C, NumberKind::Decimal)
        .text(E5)
        .text(CBox4, comboText(CBox4, 12))
        .number(E7, NumberKind::Decimal)      // square metres
        .number(E8, NumberKind::Money);       // reais per square metre
    // The rows' numbers as the form numbers them.
    int n = 0;
    for (const AreaRow& row : Areas)
        fields.result(row.number, NumberKind::Whole, Field::matching(QString::number(++n)))
            .text(row.identification)
            .text(row.finish, comboText(row.finish, 12))
            .number(row.area, NumberKind::Decimal)
            .number(row.cub, NumberKind::Money);
    n = 0;
    for (const CostRow& row : Costs)
        fields.result(row.number, NumberKind::Whole, Field::matching(QString::number(++n)))
            .text(row.item, comboText(row.item, 14))
            .number(row.value, NumberKind::Money);
    for (QLineEdit* e : HiddenLines)
        fields.text(e);
    if (CostResultPage* page = d_.page ? d_.page() : nullptr)
        fields.number(page->factorBox(), NumberKind::Decimal, Field::typedNumber(5));
    else
        fields.unused();
    // The Ross-Heidecke ages take any text; printed as the years they are.
    fields.text(RE1, Field::text(0, 3))
        .date(MaskEdit1)
        .date(MaskEdit2)
        .number(EDT1, NumberKind::Whole, Field::text(EDT1->maxLength()))
        .number(EDT2, NumberKind::Whole, Field::text(EDT2->maxLength()))
        .item(radios(std::array{RB1D, RB2D}, 1), Field::item({QStringLiteral("1"), QStringLiteral("2")}))
        .count(radios(RX, 1), 1, 9) // empty: no state chosen
        .count(Control::counter(areaCount_), 0, 9)
        .count(Control::counter(costCount_), 0, 18);
    return fields;
}

StoredWork::FileKind CostMethodForm::storedWorkKind() const
{
    const StoredFields::Declaration fields = storedFields();
    // Never empty: the rows' numbers, the method and the counts (the state of repair may be).
    std::vector<int> shown;
    for (int i = 0; i < fields.size(); ++i) {
        const StoredFields::Declared& d = fields.fields()[std::size_t(i)];
        if (d.kind == StoredFields::Kind::Result || d.control.widget() == RB1D
            || (d.kind == StoredFields::Kind::Count && d.control.widget() != RX[0]))
            shown.push_back(i);
    }
    return fields.fileKind(d_.storedWorkType, d_.storedWorkDescription, {}, [shown](const StoredWork::Record& r) {
        return std::none_of(shown.begin(), shown.end(), [&r](int i) { return r.fields[i].isEmpty(); });
    });
}

StoredWork::Record CostMethodForm::storedRecord() const
{
    return storedFields().record();
}

void CostMethodForm::restore(const StoredWork::Record& r)
{
    storedFields().fill(r);
    // What the method's choice would have enabled.
    GB1->setEnabled(!RB2D->isChecked());
    Gb2->setEnabled(RB2D->isChecked());
    Ed1->setFocus(Qt::OtherFocusReason);
}

QWidget* CostMethodForm::storedControl(const StoredWork::Place& p) const
{
    return storedFields().controlAt(p);
}

void CostMethodForm::resetToFresh()
{
    Limpar();
    areaCount_->choose(0);
    costCount_->choose(0);
    Ed1->setFocus(Qt::OtherFocusReason);
}
