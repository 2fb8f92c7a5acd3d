// Clearing and stored work of an improvements cost list: "Limpar", the cipher walks over the
// field sequence, what a stored list holds, how it fills the list, and the fresh list of "Novo";
// the list's stored-work controller runs the rest.
//
// The file holds the 184 texts of the field sequence (the identification block, the 25 rows of
// seven places each, the words and the notes), then the date, the count of rows in use and the
// total. Opening checks the whole file first: the number cells "1" to "25", the count, every
// row above the count empty, the lists, the lengths, and results as the list can show them
// (ImprovementsCost::resultsAgree); only then is the form touched.
#include "cost/ImprovementsCostList.h"

#include "common/IdentificationField.h"
#include "common/ItemCountSelector.h"
#include "common/UFuncao.h"
#include "platform/Errors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>

using namespace platform;
using ImprovementsCost::RowCount;

namespace {

constexpr int HeaderFields = 7;
constexpr int RowPlaces = 7;
constexpr int SequenceLength = HeaderFields + RowCount * RowPlaces + 2; // 184
constexpr int DateField = SequenceLength;
constexpr int CountField = SequenceLength + 1;
constexpr int TotalField = SequenceLength + 2;
constexpr int WordsField = SequenceLength - 2;

// The position of place p (0 number, 1 identification, 2 unit, 3 quantity, 4 unit value,
// 5 depreciation, 6 value) of row n (1 to 25), counted from 0.
int position(int n, int place)
{
    return HeaderFields + RowPlaces * (n - 1) + place;
}

// The items a list-only combo was built with; beyond them it may hold one text of its own.
const char* const ListedItems = "listedItems";

QString textOf(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* cb = qobject_cast<const QComboBox*>(w))
        return cb->currentText();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w))
        return m->toPlainText();
    return {};
}

// Writes text into a control as the program does: an edit's text, a combo's (a list-only
// combo shows a text outside its list as an item of its own while it holds it), a text box's.
void setTextOf(QWidget* w, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        if (cb->isEditable()) {
            cb->setCurrentIndex(cb->findText(text));
            cb->setEditText(text);
            return;
        }
        const int listed = cb->property(ListedItems).toInt();
        const QSignalBlocker quiet(cb);
        while (cb->count() > listed)
            cb->removeItem(cb->count() - 1);
        int index = cb->findText(text);
        if (index < 0 && !text.isEmpty()) {
            cb->addItem(text);
            index = cb->count() - 1;
        }
        cb->blockSignals(false);
        cb->setCurrentIndex(index);
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        if (t->toPlainText() != text)
            t->setPlainText(text);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        m->setPlainText(text);
    }
}

// A row's identification or unit: what may be typed into it, or one of its list's entries
// (which may be longer).
StoredWork::Field listOrTyped(const QStringList& items, int maxLength)
{
    return StoredWork::Field::custom([items, maxLength](const QString& text) {
        return items.contains(text) || (text.size() <= maxLength && !text.contains(u'\n'));
    });
}

} // namespace

std::vector<QWidget*> ImprovementsCostList::fieldSequence() const
{
    std::vector<QWidget*> sequence{Ed1, CBox3, CBox2, Ed2, Ed3, Ed7, CBox1};
    for (const ImprovementRow& r : Rows)
        sequence.insert(sequence.end(),
                        {r.number, r.identification, r.unit, r.quantity, r.unitValue, r.depreciation, r.value});
    sequence.push_back(Memo1);
    sequence.push_back(RE1);
    return sequence;
}

// ===== CLEARING AND THE CIPHER WALKS

void ImprovementsCostList::Limpar()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Ed1, Ed2, Ed3, Ed7, CBox3, CBox2, CBox1, MaskEdit1, RE1})
        setTextOf(w, QString());
    // The rows go only when "0" is the chosen count.
    counts_->run(0);
    Ed1->setFocus(Qt::OtherFocusReason);
}

namespace {

// Every text of the sequence through the cipher in mode; nothing is written unless every one
// of them went through.
void walk(const std::vector<QWidget*>& sequence, const QString& mode)
{
    QStringList texts;
    for (QWidget* w : sequence)
        texts << UFuncao::TextCipher(mode, textOf(w));
    for (std::size_t i = 0; i < sequence.size(); ++i)
        if (textOf(sequence[i]) != texts[static_cast<int>(i)])
            setTextOf(sequence[i], texts[static_cast<int>(i)]);
}

} // namespace

void ImprovementsCostList::Criptografia()
{
    walk(fieldSequence(), QStringLiteral("C"));
}

void ImprovementsCostList::Descriptografia()
{
    walk(fieldSequence(), QStringLiteral("D"));
}

// ===== STORED WORK

StoredWork::FileKind ImprovementsCostList::storedWorkKind() const
{
    using StoredWork::Field;
    std::vector<Field> fields{
        Field::text(21),
        Field::item({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}),
        listOrTyped(Identification::ReportTypes(), 26),
        Field::text(24),
        Field::text(79),
        Field::text(50),
        Field::item(d_.stateNames),
    };
    for (int n = 1; n <= RowCount; ++n) {
        const bool first = n == 1;
        fields.push_back(Field::matching(QString::number(n)));
        fields.push_back(listOrTyped(d_.identificationItems, first ? 15 : 18));
        fields.push_back(listOrTyped(d_.unitItems, 4));
        fields.push_back(Field::typedNumber(10));
        fields.push_back(Field::typedNumber(first ? 12 : 11));
        fields.push_back(Field::typedNumber(first ? 5 : 10));
        fields.push_back(Field::computed());
    }
    fields.push_back(Field::text()); // the words
    fields.push_back(Field::text(0, 3)); // the notes
    fields.push_back(Field::date());
    fields.push_back(Field::count(0, RowCount));
    fields.push_back(Field::computed()); // the total
    Q_ASSERT(fields.size() == static_cast<std::size_t>(TotalField + 1));

    const auto consistent = [](const StoredWork::Record& r) {
        const int count = r.fields[CountField].toInt();
        ImprovementsCost::Inputs in;
        in.count = count;
        QStringList values;
        for (int n = 1; n <= RowCount; ++n) {
            if (r.fields[position(n, 0)] != QString::number(n))
                return false;
            // A row out of use is empty.
            if (n > count) {
                for (int place = 1; place < RowPlaces; ++place)
                    if (!r.fields[position(n, place)].isEmpty())
                        return false;
                continue;
            }
            in.rows[n - 1] = {r.fields[position(n, 1)], r.fields[position(n, 2)], r.fields[position(n, 3)],
                              r.fields[position(n, 4)], r.fields[position(n, 5)]};
            values << r.fields[position(n, 6)];
        }
        return ImprovementsCost::resultsAgree(in, values, r.fields[TotalField], r.fields[WordsField]);
    };
    return {d_.storedWorkType, d_.storedWorkDescription, fields, {}, consistent};
}

StoredWork::Record ImprovementsCostList::storedRecord() const
{
    StoredWork::Record r;
    for (QWidget* w : fieldSequence())
        r.fields << textOf(w);
    r.fields << StoredWork::dateOf(MaskEdit1) << QString::number(std::max(0, counts_->count())) << Ed12->text();
    return r;
}

QWidget* ImprovementsCostList::storedControl(const StoredWork::Place& p) const
{
    const std::vector<QWidget*> sequence = fieldSequence();
    if (p.field >= 0 && p.field < static_cast<int>(sequence.size()))
        return sequence[p.field];
    if (p.field == DateField)
        return MaskEdit1;
    return nullptr;
}

void ImprovementsCostList::resetToFresh()
{
    // "Novo" empties everything: no row in use, the header, the date and the notes, the results.
    counts_->choose(0);
    Limpar();
    Ed12->clear();
    Memo1->clear();
}

void ImprovementsCostList::restore(const StoredWork::Record& r)
{
    resetToFresh();
    // The count first (its rows come into use empty), then the inputs, then the results, which
    // the inputs' change handlers would empty.
    counts_->choose(r.fields[CountField].toInt());
    const std::vector<QWidget*> sequence = fieldSequence();
    for (int i = 0; i < static_cast<int>(sequence.size()); ++i) {
        const bool result = i == WordsField || (i >= HeaderFields && i < WordsField && (i - HeaderFields) % RowPlaces == 6);
        const bool number = i >= HeaderFields && i < WordsField && (i - HeaderFields) % RowPlaces == 0;
        if (!result && !number)
            setTextOf(sequence[i], r.fields[i]);
    }
    StoredWork::showDate(MaskEdit1, r.fields[DateField]);
    for (int n = 1; n <= RowCount; ++n)
        Rows[n - 1].value->setText(r.fields[position(n, 6)]);
    Ed12->setText(r.fields[TotalField]);
    Memo1->setPlainText(r.fields[WordsField]);
    Ed1->setFocus(Qt::OtherFocusReason);
}
