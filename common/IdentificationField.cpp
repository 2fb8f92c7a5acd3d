/*
 * Turns identification fields into widgets: field() fills a field's usual members from literal
 * text, and dateField() adds the date's mask. build() makes a field's label and control on a
 * panel. The list functions give the fixed items that forms put in the grade, report type and
 * state combos.
 */
#include "common/IdentificationField.h"

#include "platform/Controls.h"
#include "platform/KeyFilters.h"

#include <QComboBox>
#include <QLineEdit>

using namespace platform;

namespace Identification {

IdentificationField field(const char* name, IdentificationField::Kind kind, const char* label, QRect rect,
                          int maxLength, const char* hint, HeaderSlot slot)
{
    // The name is read as Latin-1 and the label and hint as UTF-8, so accented captions arrive
    // intact. Every other member keeps its default.
    IdentificationField f;
    f.name = QString::fromLatin1(name);
    f.kind = kind;
    f.label = QString::fromUtf8(label);
    f.rect = rect;
    f.maxLength = maxLength;
    f.hint = QString::fromUtf8(hint);
    f.slot = slot;
    return f;
}

QWidget* build(QWidget* parent, const IdentificationField& f, const QFont& font, const QFont& headingFont)
{
    // A field with an empty label gets no label at all, and its control stands alone.
    if (!f.label.isEmpty()) {
        const QString labelName = f.labelName.isEmpty() ? QStringLiteral("Label_") + f.name : f.labelName;
        Label* l = f.heading ? label(parent, labelName, f.labelPos, f.label, headingFont, Colors::navy)
                             : label(parent, labelName, f.labelPos, f.label, font);
        // With no place given, the label ends 4 pixels before the control and is centred on its
        // height. A control at x 100, y 20, 21 high, with a 40 by 13 label, puts the label at (56,
        // 24).
        if (f.labelPos.isNull())
            l->place({f.rect.left() - 4 - l->textSize().width(),
                      f.rect.top() + (f.rect.height() - l->textSize().height()) / 2});
    }
    QWidget* control = nullptr;
    switch (f.kind) {
    case IdentificationField::Kind::Edit:
    case IdentificationField::Kind::MaskEdit: {
        QLineEdit* e = f.kind == IdentificationField::Kind::Edit ? edit(parent, f.name, f.rect, font)
                                                                 : maskEdit(parent, f.name, f.rect, f.mask, font);
        // Only plain edits take maxLength here; a masked edit's maxLength is not applied.
        if (f.maxLength > 0 && f.kind == IdentificationField::Kind::Edit)
            e->setMaxLength(f.maxLength);
        e->setText(f.initialText);
        control = e;
        break;
    }
    case IdentificationField::Kind::ListCombo:
    case IdentificationField::Kind::EditCombo: {
        const bool editable = f.kind == IdentificationField::Kind::EditCombo;
        QComboBox* cb = combo(parent, f.name, f.rect, f.items, editable ? ComboKind::Editable : ComboKind::ListOnly,
                              font);
        // The limit holds for typing only: a list item longer than it is shown whole.
        if (editable && f.maxLength > 0)
            installTypingLimit(cb, f.maxLength);
        // findText gives -1 when initialText is not one of the items, which leaves the combo with
        // no choice.
        cb->setCurrentIndex(cb->findText(f.initialText));
        control = cb;
        break;
    }
    }
    setColors(control, Colors::cream, Colors::black);
    setHint(control, f.hint);
    return control;
}

IdentificationField dateField(QRect rect)
{
    // The length 10 is stored, but build() applies maxLength to plain edits only.
    IdentificationField date =
        field("MaskEdit1", IdentificationField::Kind::MaskEdit, "Data:", rect, 10, "Digite a data", HeaderSlot::Date);
    date.mask = QStringLiteral("!99/99/0000;1;_");
    return date;
}

// Each call returns a fresh list, and a combo's item indexes follow this order, so "0" is index 0.
QStringList Grades()
{
    return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
}

QStringList ReportTypes()
{
    return {QStringLiteral("Laudo simplificado"), QStringLiteral("Laudo completo"),
            QStringLiteral("Laudo de uso restrito")};
}

// build() selects an initial state by exact text, so a stored name must be spelt as here, accents
// included.
QStringList StateNames()
{
    return {QStringLiteral("Acre"),           QStringLiteral("Alagoas"),
            QStringLiteral("Amapá"),          QStringLiteral("Amazonas"),
            QStringLiteral("Bahia"),          QStringLiteral("Ceará"),
            QStringLiteral("Distrito Federal"), QStringLiteral("Espírito Santo"),
            QStringLiteral("Goiás"),          QStringLiteral("Maranhão"),
            QStringLiteral("Minas Gerais"),   QStringLiteral("Mato Grosso"),
            QStringLiteral("Mato Grosso do Sul"), QStringLiteral("Pará"),
            QStringLiteral("Paraíba"),        QStringLiteral("Paraná"),
            QStringLiteral("Pernambuco"),     QStringLiteral("Piauí"),
            QStringLiteral("Rio de Janeiro"), QStringLiteral("Rio Grande do Norte"),
            QStringLiteral("Rio Grande do Sul"), QStringLiteral("Rondônia"),
            QStringLiteral("Roraima"),        QStringLiteral("Santa Catarina"),
            QStringLiteral("São Paulo"),      QStringLiteral("Sergipe"),
            QStringLiteral("Tocantins")};
}

} // namespace Identification
