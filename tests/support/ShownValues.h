// What the inputs of a form show, control by control, written as a plain text that a person can
// read and review: the expectations kept beside the stored files under tests/data.
//
//     # comment
//     CBox1 = "São Paulo"
//     CheckBox2 = [x]
//     Memo1 = "Primeira linha\nSegunda linha"
//
// A text is quoted, with \\, \", \n, \r and \t escaped; a check box or radio button is [x]
// (checked) or [ ] (not checked), a picture [imagem WxH].
#pragma once
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

class QWidget;

namespace testing_support {

// By control name: an edit's text as shown (a masked edit with its blanks), a combo's current
// text, a text box's plain text, a check box's or radio button's state ("[x]" or "[ ]"), and
// for the labels named in pictures the size of the picture shown ("[imagem 64x48]"; "[imagem]"
// for none). A name that repeats gets "#2", "#3" after it.
using ShownValues = std::map<QString, QString>;
ShownValues shownValues(QWidget* form, const QStringList& pictures = {});
// What one control shows, as above; nullopt for a control that shows no value.
std::optional<QString> shownValue(const QWidget* control, bool picture = false);

QString valuesText(const ShownValues& values, const QString& heading);
// The values of a text valuesText wrote; a line it cannot read goes into error (and stops).
ShownValues parseValues(const QString& text, QString* error);

} // namespace testing_support
