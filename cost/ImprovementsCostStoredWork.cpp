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
#include "common/StoredFields.h"
#include "common/UFuncao.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

using ImprovementsCost::RowCount;
using PrintedNumbers::NumberKind;

namespace {

constexpr int HeaderFields = 7;
constexpr int RowPlaces = 7;
constexpr int SequenceLength = HeaderFields + RowCount * RowPlaces + 2; // 184
constexpr int CountField = SequenceLength + 1;
constexpr int TotalField = SequenceLength + 2;
constexpr int WordsField = SequenceLength - 2;

// The position of place p (0 number, 1 identification, 2 unit, 3 quantity, 4 unit value,
// 5 depreciation, 6 value) of row n (1 to 25), counted from 0.
int position(int n, int place)
{
    return HeaderFields + RowPlaces * (n - 1) + place;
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
        StoredFields::setTextOf(w, QString());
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
        texts << UFuncao::TextCipher(mode, StoredFields::textOf(w));
    for (std::size_t i = 0; i < sequence.size(); ++i)
        if (StoredFields::textOf(sequence[i]) != texts[static_cast<int>(i)])
            StoredFields::setTextOf(sequence[i], texts[static_cast<int>(i)]);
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

StoredFields::Declaration ImprovementsCostList::storedFields() const
{
    using StoredWork::Field;
    StoredFields::Declaration fields;
    fields.text(Ed1, Field::text(21))
        .item(CBox3, Field::item({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}))
        .text(CBox2, listOrTyped(Identification::ReportTypes(), 26))
        .text(Ed2, Field::text(24))
        .text(Ed3, Field::text(79))
        .text(Ed7, Field::text(50))
        .item(CBox1, Field::item(d_.stateNames));
    for (int n = 1; n <= RowCount; ++n) {
        const bool first = n == 1;
        const ImprovementRow& r = Rows[n - 1];
        fields.result(r.number, NumberKind::Whole, Field::matching(QString::number(n)))
            .text(r.identification, listOrTyped(d_.identificationItems, first ? 15 : 18))
            .text(r.unit, listOrTyped(d_.unitItems, 4))
            .number(r.quantity, NumberKind::Decimal, Field::typedNumber(10))
            .number(r.unitValue, NumberKind::Money, Field::typedNumber(first ? 12 : 11))
            .number(r.depreciation, NumberKind::Decimal, Field::typedNumber(first ? 5 : 10))
            .result(r.value, NumberKind::Money);
    }
    fields.result(Memo1, NumberKind::Money, Field::text()) // the words
        .text(RE1, Field::text(0, 3))                     // the notes
        .date(MaskEdit1)
        .count(StoredFields::Control::counter(counts_), 0, RowCount)
        .result(Ed12, NumberKind::Money); // the total
    Q_ASSERT(fields.size() == TotalField + 1);
    return fields;
}

StoredWork::FileKind ImprovementsCostList::storedWorkKind() const
{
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
    return storedFields().fileKind(d_.storedWorkType, d_.storedWorkDescription, {}, consistent);
}

StoredWork::Record ImprovementsCostList::storedRecord() const
{
    return storedFields().record();
}

QWidget* ImprovementsCostList::storedControl(const StoredWork::Place& p) const
{
    return storedFields().controlAt(p);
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
    storedFields().fill(r);
    // The words shown are the total's as the list writes them today, whatever version wrote them.
    if (!Memo1->toPlainText().isEmpty())
        Memo1->setPlainText(ImprovementsCost::shownTotalInWords(r.fields[TotalField]));
    Ed1->setFocus(Qt::OtherFocusReason);
}
