// Stored work of an income form: "Abrir", "Gravar" and the fields a file holds.
//
// The fields follow the descriptor's order: the form's own order of its text fields, then the
// date, and what else the form needs to come back whole (the special businesses' state, the
// case panel shown and the results; goodwill's result). A result and its words are stored as
// shown and checked on opening against the value the stored inputs give, so a file can only
// bring back a result its inputs produce.
#include "income/IncomeForm.h"

#include "calc/Numbers.h"
#include "common/PrintDialogSupport.h"
#include "platform/Errors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QToolButton>

#include <cstring>

using namespace platform;

namespace {

using StoredWork::Field;

bool isShownCase(const char* name)
{
    return std::strcmp(name, IncomeForms::ShownCaseField) == 0;
}

void showComboText(QComboBox* combo, const QString& text)
{
    combo->setCurrentIndex(combo->findText(text));
    if (combo->isEditable())
        combo->setEditText(text);
}

QStringList itemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

QWidget* IncomeForm::storedControl(const char* name) const
{
    return client()->findChild<QWidget*>(QString::fromLatin1(name));
}

// What each stored field may hold: what its control takes from the user and from the form.
StoredWork::FileKind IncomeForm::storedWorkKind() const
{
    StoredWork::FileKind kind{d_.storedWorkType, d_.storedWorkDescription, {}, {}, {}};
    for (const char* name : d_.storedFields) {
        const QWidget* w = storedControl(name);
        if (isShownCase(name)) {
            kind.fields.push_back(Field::count(1, static_cast<int>(Calculations.size())));
        } else if (w == MaskEdit1) {
            kind.fields.push_back(Field::date());
        } else if (w == CBox1 && CBox1->isEditable()) {
            // Typed, at most 14 characters; chosen, any state of the list.
            const QStringList states = itemsOf(CBox1);
            const Field typed = Field::text(14);
            kind.fields.push_back(
                Field::custom([states, typed](const QString& t) { return states.contains(t) || typed.accepts(t); }));
        } else if (auto* cb = qobject_cast<const QComboBox*>(w)) {
            kind.fields.push_back(cb->isEditable() ? Field::text(cb->lineEdit()->maxLength()) : Field::item(itemsOf(cb)));
        } else if (qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)) {
            kind.fields.push_back(Field::text(0, 0)); // notes and words: any length, any lines
        } else if (auto* e = qobject_cast<const QLineEdit*>(w); e && e->isReadOnly()) {
            kind.fields.push_back(Field::computed()); // a result
        } else if (auto* e = qobject_cast<const QLineEdit*>(w); e && e->parentWidget() == Identification) {
            kind.fields.push_back(Field::text(e->maxLength()));
        } else {
            kind.fields.push_back(Field::typedNumber(inputMaxLength(w)));
        }
    }
    kind.consistent = [this](const StoredWork::Record& r) { return consistentRecord(r); };
    return kind;
}

int IncomeForm::inputMaxLength(const QWidget* input) const
{
    for (size_t k = 0; k < Calculations.size(); ++k)
        for (size_t i = 0; i < Calculations[k].inputs.size(); ++i)
            if (Calculations[k].inputs[i] == input)
                return d_.calculations[k].inputs[i].maxLength;
    return 0;
}

StoredWork::Record IncomeForm::storedRecord() const
{
    StoredWork::Record record;
    for (const char* name : d_.storedFields) {
        QWidget* w = storedControl(name);
        if (isShownCase(name))
            record.fields << QString::number(case_ + 1);
        else if (w == MaskEdit1)
            record.fields << StoredWork::dateOf(MaskEdit1);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            record.fields << e->text();
        else if (auto* cb = qobject_cast<QComboBox*>(w))
            record.fields << cb->currentText();
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            record.fields << m->toPlainText();
        else if (auto* t = qobject_cast<QTextEdit*>(w))
            record.fields << t->toPlainText();
    }
    return record;
}

// A result and its words are what the stored inputs give, as the form shows them (or both
// empty); a case chosen from the first three shows its own panel.
bool IncomeForm::consistentRecord(const StoredWork::Record& r) const
{
    const auto stored = [&](const QWidget* control) {
        for (size_t i = 0; i < d_.storedFields.size(); ++i)
            if (storedControl(d_.storedFields[i]) == control)
                return r.fields[static_cast<int>(i)];
        return QString();
    };
    if (CBox4) {
        const int chosen = CBox4->findText(stored(CBox4));
        for (size_t i = 0; i < d_.storedFields.size(); ++i)
            if (isShownCase(d_.storedFields[i]) && chosen < static_cast<int>(Calculations.size()) &&
                r.fields[static_cast<int>(i)].toInt() != chosen + 1)
                return false;
    }
    for (size_t k = 0; k < d_.calculations.size(); ++k) {
        const IncomeCalculation& calc = d_.calculations[k];
        const IncomeCalculationControls& c = Calculations[k];
        const QString result = stored(c.result);
        const QString words = stored(c.words);
        if (result.isEmpty()) {
            if (!words.isEmpty())
                return false;
            continue;
        }
        std::vector<double> values;
        for (size_t i = 0; i < calc.inputs.size(); ++i) {
            try {
                const QString text = stored(c.inputs[i]);
                values.push_back(calc.inputs[i].wholeNumber ? StrToInt(text) : StrToFloat(text));
            } catch (const ConversionError&) {
                return false;
            }
        }
        const income::Outcome outcome = income::Evaluate(calc.formula, values);
        if (outcome.refused())
            return false;
        const income::ResultDisplay shown =
            income::IncomeResultDisplay(outcome.value, QString::fromUtf8(calc.messageName));
        if (shown.accepted() ? (result != shown.formattedText || words != shown.words)
                             : (result != shown.generalText || !words.isEmpty()))
            return false;
    }
    return true;
}

void IncomeForm::restore(const StoredWork::Record& r)
{
    const auto isResult = [this](const QWidget* w) {
        for (const IncomeCalculationControls& c : Calculations)
            if (w == c.result || w == c.words)
                return true;
        return false;
    };
    // Results and words come last: writing the inputs empties them.
    std::vector<std::pair<QWidget*, QString>> results;
    for (size_t i = 0; i < d_.storedFields.size(); ++i) {
        const char* name = d_.storedFields[i];
        const QString& text = r.fields[static_cast<int>(i)];
        QWidget* w = storedControl(name);
        if (isShownCase(name)) {
            showCase(text.toInt() - 1);
        } else if (isResult(w)) {
            results.emplace_back(w, text);
        } else if (w == CBox4) {
            // The case is written without the case change, which would empty the panels.
            const QSignalBlocker quiet(CBox4);
            CBox4->setCurrentIndex(CBox4->findText(text));
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            showComboText(cb, text);
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            t->setPlainText(text);
        } else if (w == MaskEdit1) {
            StoredWork::showDate(MaskEdit1, text);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(text);
        }
    }
    for (const auto& [w, text] : results) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(text);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            m->setPlainText(text);
    }
}
