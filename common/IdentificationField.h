// The identification block that heads a method's input form: identification, date, grade,
// report type, requester, address and state. Each field is a row of data; one builder makes its
// label and control, so the comparison, involutive and income forms lay out the block alike.
#pragma once
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QFont;
class QWidget;

// Where an identification field's text goes in the report header.
enum class HeaderSlot { None, Identification, ReportType, District, City, State, Requester, Street, Number, Complement, Date };

struct IdentificationField {
    enum class Kind { Edit, MaskEdit, ListCombo, EditCombo };
    QString name;          // "Ed11", "MaskEdit1", "CBox3", ...
    Kind kind = Kind::Edit;
    QString label;
    // The label's name; empty: "Label_" + name.
    QString labelName;
    // Where the label goes; null: just left of the control, level with its text.
    QPoint labelPos;
    bool heading = false;  // the block's heading style
    QRect rect;
    int maxLength = 0;     // 0: none
    QString hint;
    QStringList items;     // combos
    QString mask;          // masked edits, written as in the original ("!99/99/0000;1;_")
    QString initialText;
    HeaderSlot slot = HeaderSlot::None;
    // Created after every other fixed control of the form, so it comes last in the tab order.
    bool last = false;
};

namespace Identification {

// An identification field: name, kind, label, place, maximum length, hint and header slot.
IdentificationField field(const char* name, IdentificationField::Kind kind, const char* label, QRect rect,
                          int maxLength, const char* hint, HeaderSlot slot);

// The field's label (named labelName, else "Label_" + its name; in the heading style when it is one) and its
// control, cream with black text, on parent. Returns the control (a QLineEdit or a QComboBox).
QWidget* build(QWidget* parent, const IdentificationField& f, const QFont& font, const QFont& headingFont);

// The date of the work, "MaskEdit1": "Data:" before a masked edit of day, month and year at rect.
IdentificationField dateField(QRect rect);

// The grades of fundamentation "0" to "3".
QStringList Grades();
// "Laudo simplificado", "Laudo completo", "Laudo de uso restrito".
QStringList ReportTypes();
// The 27 states, in list order.
QStringList StateNames();

} // namespace Identification
