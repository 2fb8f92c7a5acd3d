// Stored work of an involutive input form: what it stores and how a stored work fills it; the
// form's stored-work controller runs "Novo", "Abrir", "Gravar" and the question on closing.
//
// The fields, in order: the identification fields but the date (the form's tab order), the
// numeric inputs (screen order), the three hidden note lines, the general notes, then the
// date, which a reopened report would otherwise lose.
#include "involutive/InvolutiveInputForm.h"

#include "common/PrintDialogSupport.h"
#include "platform/Errors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <QToolButton>

namespace {

constexpr int NoteLineLength = 67;
constexpr int NoteLines = 3;

// What an identification field may hold: a list-only combo one of its items; an editable
// combo of numeric keys (the simplified form's state) one of its items or digits and commas as
// typed; any other field a line of its own length.
StoredWork::Field identificationField(const IdentificationField& f, Involutive::ComboRule stateRule)
{
    using StoredWork::Field;
    if (f.kind == IdentificationField::Kind::ListCombo)
        return Field::item(f.items);
    if (f.name == QLatin1String("CBox1") && stateRule == Involutive::ComboRule::NumericKeys) {
        const QStringList items = f.items;
        const int maxLength = f.maxLength;
        return Field::custom([items, maxLength](const QString& v) {
            static const QRegularExpression typed(QStringLiteral("[0-9,]*"));
            return items.contains(v) || (v.size() <= maxLength && typed.match(v).hasMatch() &&
                                         typed.match(v).capturedLength() == v.size());
        });
    }
    return Field::text(f.maxLength);
}

bool stored(const IdentificationField& f)
{
    return f.kind != IdentificationField::Kind::MaskEdit;
}

} // namespace

StoredWork::FileKind InvolutiveInputForm::storedWorkKind() const
{
    using StoredWork::Field;
    std::vector<Field> fields;
    for (const IdentificationField& f : d_.identification)
        if (stored(f))
            fields.push_back(identificationField(f, d_.stateRule));
    for (const Involutive::InputRow* r : d_.rows())
        fields.push_back(Field::typedNumber(r->maxLength));
    fields.insert(fields.end(), 3, Field::text(NoteLineLength));
    fields.push_back(Field::text(0, NoteLines));
    fields.push_back(Field::date());
    return {d_.storedWorkType, d_.storedWorkDescription, fields, {}, {}};
}

std::vector<QWidget*> InvolutiveInputForm::storedControls() const
{
    std::vector<QWidget*> controls;
    for (const IdentificationField& f : d_.identification)
        if (stored(f))
            controls.push_back(control(f.name));
    controls.insert(controls.end(), inputs_.begin(), inputs_.end());
    controls.insert(controls.end(), {Edit1, Edit2, Edit3, RE1, MaskEdit1});
    return controls;
}

StoredWork::Record InvolutiveInputForm::storedRecord() const
{
    StoredWork::Record record;
    for (QWidget* w : storedControls()) {
        if (w == MaskEdit1)
            record.fields << StoredWork::dateOf(MaskEdit1);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            record.fields << e->text();
        else if (auto* cb = qobject_cast<QComboBox*>(w))
            record.fields << cb->currentText();
        else if (auto* note = qobject_cast<QTextEdit*>(w))
            record.fields << note->toPlainText();
    }
    return record;
}

QWidget* InvolutiveInputForm::storedControl(const StoredWork::Place& p) const
{
    const std::vector<QWidget*> controls = storedControls();
    return p.field >= 0 ? controls[static_cast<std::size_t>(p.field)] : nullptr;
}

void InvolutiveInputForm::restore(const StoredWork::Record& r)
{
    Limpar();
    const std::vector<QWidget*> controls = storedControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QString& value = r.fields[static_cast<int>(i)];
        if (controls[i] == MaskEdit1) {
            StoredWork::showDate(MaskEdit1, value);
        } else if (auto* e = qobject_cast<QLineEdit*>(controls[i])) {
            e->setText(value);
        } else if (auto* cb = qobject_cast<QComboBox*>(controls[i])) {
            const int index = cb->findText(value);
            cb->setCurrentIndex(index);
            if (index < 0 && cb->isEditable())
                cb->setEditText(value);
        } else if (auto* note = qobject_cast<QTextEdit*>(controls[i])) {
            note->setPlainText(value);
        }
    }
    control(d_.identificationControl)->setFocus(Qt::OtherFocusReason);
}
