// Stored work of an income form: "Abrir", "Gravar" and the fields a file holds.
//
// The fields follow the descriptor's order: the form's own order of its text fields, then the
// date, and what else the form needs to come back whole (the special businesses' state, the
// case panel shown and the results; goodwill's result). A result and its words are stored as
// shown and checked on opening against the value the stored inputs give, so a file can only
// bring back a result its inputs produce.
#include "income/IncomeForm.h"

#include "calc/AmountInWords.h"
#include "calc/Numbers.h"
#include "platform/Errors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextEdit>

#include <cstring>
#include <optional>
#include <stdexcept>

using namespace platform;
using StoredFields::Control;
using StoredWork::Field;

namespace {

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

// Each stored control by its part in the form: the identification and its date, the state, the
// case, a calculation's inputs (numbers of their declared kind), result and words (worked out
// by the form) and notes, and the case panel shown.
StoredFields::Declaration IncomeForm::storedFields() const
{
    StoredFields::Declaration fields;
    for (const char* name : d_.storedFields) {
        if (std::strcmp(name, IncomeForms::ShownCaseField) == 0) {
            // Written back only by restore, which holds the form to change.
            auto* self = const_cast<IncomeForm*>(this);
            fields.count(Control::value([this] { return QString::number(case_ + 1); },
                                        [self](const QString& shown) { self->showCase(shown.toInt() - 1); }),
                         1, static_cast<int>(Calculations.size()));
            continue;
        }
        QWidget* w = storedControl(name);
        if (w == MaskEdit1) {
            fields.date(w);
        } else if (w == CBox1 && CBox1->isEditable()) {
            // Typed, at most 14 characters; chosen, any state of the list.
            const QStringList states = itemsOf(CBox1);
            const Field typed = Field::text(14);
            fields.text(w, Field::custom([states, typed](const QString& t) {
                            return states.contains(t) || typed.accepts(t);
                        }));
        } else if (w == CBox1) {
            fields.item(w);
        } else if (w == CBox2) {
            fields.text(w, Field::text(CBox2->lineEdit()->maxLength()));
        } else if (w == CBox4) {
            // The case is written without the case change, which would empty the panels.
            fields.item(Control::value([this] { return CBox4->currentText(); },
                                       [this](const QString& text) {
                                           const QSignalBlocker quiet(CBox4);
                                           CBox4->setCurrentIndex(CBox4->findText(text));
                                       },
                                       CBox4),
                        Field::item(itemsOf(CBox4)));
        } else if (w->parentWidget() == Identification) {
            fields.text(w);
        } else {
            declareCalculationField(fields, w);
        }
    }
    return fields;
}

void IncomeForm::declareCalculationField(StoredFields::Declaration& fields, QWidget* w) const
{
    for (size_t k = 0; k < Calculations.size(); ++k) {
        const IncomeCalculation& calc = d_.calculations[k];
        const IncomeCalculationControls& c = Calculations[k];
        for (size_t i = 0; i < c.inputs.size(); ++i)
            if (c.inputs[i] == w) {
                fields.number(w, calc.inputs[i].kind, Field::typedNumber(calc.inputs[i].maxLength));
                return;
            }
        if (w == c.result) {
            fields.result(w, PrintedNumbers::NumberKind::Money);
            return;
        }
        if (w == c.words) {
            fields.result(w, PrintedNumbers::NumberKind::Money, Field::text(0, 0)); // any length, any lines
            return;
        }
        if (w == c.notes) {
            fields.text(w, Field::text(0, 0));
            return;
        }
    }
    throw std::logic_error("income field without a part: " + w->objectName().toStdString());
}

// What each stored field may hold: what its control takes from the user and from the form.
StoredWork::FileKind IncomeForm::storedWorkKind() const
{
    return storedFields().fileKind(d_.storedWorkType, d_.storedWorkDescription, {},
                                   [this](const StoredWork::Record& r) { return shownRecord(r).has_value(); });
}

StoredWork::Record IncomeForm::storedRecord() const
{
    return storedFields().record();
}

// A result and its words are what the stored inputs give, as the form shows them (or both
// empty; the words as this version writes them or as its earlier versions did); a case chosen
// from the first three shows its own panel. What the form shows of such a record: the words
// as it writes them today.
std::optional<StoredWork::Record> IncomeForm::shownRecord(const StoredWork::Record& r) const
{
    const StoredFields::Declaration fields = storedFields();
    StoredWork::Record today = r;
    const auto stored = [&](const QWidget* control) {
        const int i = fields.indexOf(control);
        return i < 0 ? QString() : r.fields[i];
    };
    if (CBox4) {
        const int chosen = CBox4->findText(stored(CBox4));
        for (int i = 0; i < fields.size(); ++i)
            if (fields.fields()[static_cast<size_t>(i)].kind == StoredFields::Kind::Count
                && chosen < static_cast<int>(Calculations.size()) && r.fields[i].toInt() != chosen + 1)
                return std::nullopt;
    }
    for (size_t k = 0; k < d_.calculations.size(); ++k) {
        const IncomeCalculation& calc = d_.calculations[k];
        const IncomeCalculationControls& c = Calculations[k];
        const QString result = stored(c.result);
        const QString words = stored(c.words);
        if (result.isEmpty()) {
            if (!words.isEmpty())
                return std::nullopt;
            continue;
        }
        std::vector<double> values;
        for (size_t i = 0; i < calc.inputs.size(); ++i) {
            try {
                const QString text = stored(c.inputs[i]);
                values.push_back(calc.inputs[i].wholeNumber ? Calc::StrToInt(text) : Calc::StrToFloat(text));
            } catch (const Calc::ConversionError&) {
                return std::nullopt;
            }
        }
        const Calc::Outcome outcome = Income::Evaluate(calc.formula, values);
        if (outcome.refused())
            return std::nullopt;
        const Income::ResultDisplay shown =
            Income::IncomeResultDisplay(outcome.values.at(0), QString::fromUtf8(calc.messageName));
        if (shown.accepted() ? (result != shown.formattedText || !Words::AreWordsOf(words, outcome.values.at(0)))
                             : (result != shown.generalText || !words.isEmpty()))
            return std::nullopt;
        if (shown.accepted())
            today.fields[fields.indexOf(c.words)] = shown.words;
    }
    return today;
}

void IncomeForm::restore(const StoredWork::Record& r)
{
    const std::optional<StoredWork::Record> shown = shownRecord(r);
    storedFields().fill(shown ? *shown : r);
}
