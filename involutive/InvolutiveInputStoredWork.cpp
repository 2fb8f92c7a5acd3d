// Stored work of an involutive input form: what it stores and how a stored work fills it; the
// form's stored-work controller runs "Novo", "Abrir", "Gravar" and the question on closing.
//
// The fields, in order: the identification fields but the date (the form's tab order), the
// numeric inputs (screen order), the three hidden note lines, the general notes, then the
// date, which a reopened report would otherwise lose.
#include "involutive/InvolutiveInputForm.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTextEdit>

namespace {

constexpr int NoteLineLength = 67;
constexpr int NoteLines = 3;

// What an editable combo of numeric keys (the simplified form's state) may hold: one of its
// items, or digits and commas as typed.
StoredWork::Field numericKeysField(const IdentificationField& f)
{
    const QStringList items = f.items;
    const int maxLength = f.maxLength;
    return StoredWork::Field::custom([items, maxLength](const QString& v) {
        static const QRegularExpression typed(QStringLiteral("[0-9,]*"));
        return items.contains(v)
               || (v.size() <= maxLength && typed.match(v).hasMatch() && typed.match(v).capturedLength() == v.size());
    });
}

} // namespace

StoredFields::Declaration InvolutiveInputForm::storedFields() const
{
    using StoredWork::Field;
    StoredFields::Declaration fields;
    for (const IdentificationField& f : d_.identification) {
        QWidget* w = control(f.name);
        if (f.kind == IdentificationField::Kind::MaskEdit)
            continue;
        if (f.kind == IdentificationField::Kind::ListCombo)
            fields.item(w, Field::item(f.items));
        else if (f.name == QLatin1String("CBox1") && d_.stateRule == Involutive::ComboRule::NumericKeys)
            fields.text(w, numericKeysField(f));
        else
            fields.text(w, Field::text(f.maxLength));
    }
    const std::vector<const Involutive::InputRow*> rows = d_.rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        fields.number(inputs_[i], rows[i]->kind, Field::typedNumber(rows[i]->maxLength));
    for (QLineEdit* e : {Edit1, Edit2, Edit3})
        fields.text(e, Field::text(NoteLineLength));
    fields.text(RE1, Field::text(0, NoteLines)).date(MaskEdit1);
    return fields;
}

StoredWork::FileKind InvolutiveInputForm::storedWorkKind() const
{
    return storedFields().fileKind(d_.storedWorkType, d_.storedWorkDescription);
}

StoredWork::Record InvolutiveInputForm::storedRecord() const
{
    return storedFields().record();
}

QWidget* InvolutiveInputForm::storedControl(const StoredWork::Place& p) const
{
    return storedFields().controlAt(p);
}

void InvolutiveInputForm::restore(const StoredWork::Record& r)
{
    Limpar();
    storedFields().fill(r);
    control(d_.identificationControl)->setFocus(Qt::OtherFocusReason);
}
