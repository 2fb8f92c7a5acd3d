// The stored work of a cost form: the fields in the order the method keeps them (identification,
// enterprise, straight line, predominant area, the nine other areas and eighteen costs row by
// row, the three spare lines, the result page's factor, the note), then what that order leaves
// out: the two dates, the Ross-Heidecke ages, the method, the state of repair and both counts.
// The method and the counts come back before the inputs, since each empties what it takes out of
// use.
#include "cost/CostMethodForm.h"

#include "common/PrintDialogSupport.h"
#include "cost/CostResultPage.h"
#include "platform/Errors.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>

#include <algorithm>

using namespace platform;

namespace {

using StoredWork::Field;

// The method, the state of repair and the two counts, after the controls.
constexpr int TrailingFields = 4;

QString textOf(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->inputMask().isEmpty() ? e->text() : StoredWork::dateOf(e);
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    return QString();
}

void showText(QWidget* w, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->inputMask().isEmpty())
            e->setText(text);
        else
            StoredWork::showDate(e, text);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setCurrentIndex(c->findText(text));
        if (c->isEditable())
            c->setEditText(text);
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        t->setPlainText(text);
    }
}

// What a free-text combo may hold: what can be typed into it, or any of its items.
Field comboText(const QComboBox* c, int typingLimit)
{
    int longest = typingLimit;
    for (int i = 0; i < c->count(); ++i)
        longest = std::max(longest, int(c->itemText(i).size()));
    return Field::text(longest);
}

} // namespace

std::vector<QWidget*> CostMethodForm::storedControls() const
{
    std::vector<QWidget*> controls;
    for (const auto& [w, field] : storedFields())
        controls.push_back(w);
    return controls;
}

std::vector<std::pair<QWidget*, StoredWork::Field>> CostMethodForm::storedFields() const
{
    std::vector<std::pair<QWidget*, Field>> fields;
    const auto number = [&](QLineEdit* e) { fields.emplace_back(e, Field::typedNumber(e->maxLength())); };
    const auto text = [&](QLineEdit* e) { fields.emplace_back(e, Field::text(e->maxLength())); };
    // The identification block, in the method's order.
    for (const IdentificationField& f : d_.identification) {
        if (f.kind == IdentificationField::Kind::MaskEdit)
            continue;
        QWidget* w = Panel2->findChild<QWidget*>(f.name);
        switch (f.kind) {
        case IdentificationField::Kind::Edit: fields.emplace_back(w, Field::text(f.maxLength)); break;
        case IdentificationField::Kind::ListCombo: fields.emplace_back(w, Field::item(f.items)); break;
        case IdentificationField::Kind::EditCombo:
            fields.emplace_back(w, comboText(static_cast<QComboBox*>(w), f.maxLength));
            break;
        case IdentificationField::Kind::MaskEdit: break;
        }
    }
    // Their order: Ed1, CBox3, CBox2, Ed2, then the address and the state.
    std::stable_sort(fields.begin(), fields.end(), [this](const auto& a, const auto& b) {
        const auto rank = [this](QWidget* w) { return w == Ed1 ? 0 : w == CBox3 ? 1 : w == CBox2 ? 2 : 3; };
        return rank(a.first) < rank(b.first);
    });
    // The land inputs a form hides hold "0".
    for (QLineEdit* e : {LandInput, E1B})
        fields.emplace_back(e, d_.landHidden ? Field::matching(QStringLiteral("0")) : Field::typedNumber(e->maxLength()));
    for (QLineEdit* e : {E1, E4, E3, E2, E4A, E4B, E4C})
        number(e);
    text(E5);
    fields.emplace_back(CBox4, comboText(CBox4, 12));
    number(E7);
    number(E8);
    // The rows' numbers as the form numbers them.
    int n = 0;
    for (const AreaRow& row : Areas) {
        fields.emplace_back(row.number, Field::matching(QString::number(++n)));
        text(row.identification);
        fields.emplace_back(row.finish, comboText(row.finish, 12));
        number(row.area);
        number(row.cub);
    }
    n = 0;
    for (const CostRow& row : Costs) {
        fields.emplace_back(row.number, Field::matching(QString::number(++n)));
        fields.emplace_back(row.item, comboText(row.item, 14));
        number(row.value);
    }
    for (QLineEdit* e : HiddenLines)
        text(e);
    CostResultPage* page = d_.page ? d_.page() : nullptr;
    fields.emplace_back(page ? page->factorBox() : nullptr, Field::typedNumber(5));
    fields.emplace_back(RE1, Field::text(0, 3));
    fields.emplace_back(MaskEdit1, Field::date());
    fields.emplace_back(MaskEdit2, Field::date());
    text(EDT1); // the Ross-Heidecke ages take any text
    text(EDT2);
    return fields;
}

StoredWork::FileKind CostMethodForm::storedWorkKind() const
{
    std::vector<Field> fields;
    std::vector<int> rowNumbers; // never empty: the form always shows them
    const auto isRowNumber = [this](const QWidget* w) {
        return std::any_of(Areas.begin(), Areas.end(), [w](const AreaRow& r) { return r.number == w; })
            || std::any_of(Costs.begin(), Costs.end(), [w](const CostRow& r) { return r.number == w; });
    };
    for (const auto& [w, field] : storedFields()) {
        if (isRowNumber(w))
            rowNumbers.push_back(int(fields.size()));
        fields.push_back(field);
    }
    fields.push_back(Field::item({QStringLiteral("1"), QStringLiteral("2")})); // straight line, Ross-Heidecke
    fields.push_back(Field::count(1, 9));                                      // RX1 .. RX9; empty: none
    fields.push_back(Field::count(0, 9));
    fields.push_back(Field::count(0, 18));
    const int n = int(fields.size()) - TrailingFields;
    return {d_.storedWorkType, d_.storedWorkDescription, fields, {}, [n, rowNumbers](const StoredWork::Record& r) {
                return !r.fields[n].isEmpty() && !r.fields[n + 2].isEmpty() && !r.fields[n + 3].isEmpty()
                       && std::none_of(rowNumbers.begin(), rowNumbers.end(),
                                       [&r](int i) { return r.fields[i].isEmpty(); });
            }};
}

StoredWork::Record CostMethodForm::storedRecord() const
{
    StoredWork::Record record;
    for (const QWidget* w : storedControls())
        record.fields << textOf(w);
    int state = 0;
    for (int i = 0; i < 9; ++i)
        if (RX[i]->isChecked())
            state = i + 1;
    record.fields << (RB2D->isChecked() ? QStringLiteral("2") : QStringLiteral("1"))
                  << (state ? QString::number(state) : QString())
                  << QString::number(std::max(0, areaCount_->count()))
                  << QString::number(std::max(0, costCount_->count()));
    return record;
}

void CostMethodForm::restore(const StoredWork::Record& r)
{
    const std::vector<QWidget*> controls = storedControls();
    const int n = int(controls.size());
    // The method and the counts first: each empties the inputs it takes out of use.
    const bool ross = r.fields[n] == QLatin1String("2");
    {
        const QSignalBlocker quiet1(RB1D), quiet2(RB2D);
        (ross ? RB2D : RB1D)->setChecked(true);
    }
    GB1->setEnabled(!ross);
    Gb2->setEnabled(ross);
    for (QRadioButton* x : RX) {
        const QSignalBlocker quiet(x);
        x->setAutoExclusive(false);
        x->setChecked(false);
        x->setAutoExclusive(true);
    }
    if (!r.fields[n + 1].isEmpty()) {
        QRadioButton* x = RX[r.fields[n + 1].toInt() - 1];
        const QSignalBlocker quiet(x);
        x->setChecked(true);
    }
    const int areas = r.fields[n + 2].toInt();
    const int costs = r.fields[n + 3].toInt();
    for (auto [selector, count] : {std::pair{areaCount_, areas}, std::pair{costCount_, costs}}) {
        QRadioButton* radio = selector->radio(count);
        const QSignalBlocker quiet(radio);
        radio->setChecked(true);
        selector->setRowsInUse(count);
    }
    for (int i = 0; i < n; ++i) {
        QWidget* w = controls[size_t(i)];
        auto* e = qobject_cast<QLineEdit*>(w);
        const bool numberCell = e && e->isReadOnly();
        const bool hiddenLand = d_.landHidden && (w == LandInput || w == E1B);
        if (w && !numberCell && !hiddenLand)
            showText(w, r.fields[i]);
    }
    Ed1->setFocus(Qt::OtherFocusReason);
}

QWidget* CostMethodForm::storedControl(const StoredWork::Place& p) const
{
    const std::vector<QWidget*> controls = storedControls();
    return p.field >= 0 && p.field < int(controls.size()) ? controls[size_t(p.field)] : nullptr;
}

void CostMethodForm::resetToFresh()
{
    Limpar();
    areaCount_->choose(0);
    costCount_->choose(0);
    Ed1->setFocus(Qt::OtherFocusReason);
}
