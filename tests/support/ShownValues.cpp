/*
 * Reads what a form's controls show into a map ordered by name, writes that map as "name = value"
 * text and reads such text back. States ("[x]", "[ ]", "[imagem…]") are written bare, and every
 * other value is quoted with its backslash, quote, newline, carriage return and tab escaped.
 * quoted and unquoted undo each other, so parseValues gives back the map valuesText wrote.
 */
#include "tests/support/ShownValues.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

namespace testing_support {

namespace {

const QString Checked = QStringLiteral("[x]");
const QString NotChecked = QStringLiteral("[ ]");

// A state is written and read back as it stands, so a text that merely looks like one also comes
// back unchanged.
bool isState(const QString& value)
{
    return value == Checked || value == NotChecked || value.startsWith(QLatin1String("[imagem"));
}

QString quoted(const QString& text)
{
    // Escapes each character on its own: a"b becomes "a\"b".
    QString q = QStringLiteral("\"");
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'\\': q += QLatin1String("\\\\"); break;
        case u'"': q += QLatin1String("\\\""); break;
        case u'\n': q += QLatin1String("\\n"); break;
        case u'\r': q += QLatin1String("\\r"); break;
        case u'\t': q += QLatin1String("\\t"); break;
        default: q += c;
        }
    }
    return q + u'"';
}

// The text between the quotes of q; false when q is not a quoted text.
bool unquoted(const QString& q, QString* text)
{
    // The shortest quoted text is "" (two characters).
    if (q.size() < 2 || !q.startsWith(u'"') || !q.endsWith(u'"'))
        return false;
    text->clear();
    // Stops before the closing quote; a bare quote inside means the text is not one quoted value.
    for (qsizetype i = 1; i + 1 < q.size(); ++i) {
        QChar c = q[i];
        if (c == u'"')
            return false;
        if (c == u'\\') {
            // An escape needs a character before the closing quote: "\" (size 3) fails here.
            if (i + 2 >= q.size())
                return false;
            switch (q[++i].unicode()) {
            case u'\\': c = u'\\'; break;
            case u'"': c = u'"'; break;
            case u'n': c = u'\n'; break;
            case u'r': c = u'\r'; break;
            case u't': c = u'\t'; break;
            default: return false;
            }
        }
        *text += c;
    }
    return true;
}

} // namespace

std::optional<QString> shownValue(const QWidget* w, bool picture)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->displayText();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w))
        return m->toPlainText();
    // Push buttons and other buttons that cannot be checked fall through and show no value.
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable())
        return b->isChecked() ? Checked : NotChecked;
    if (auto* l = qobject_cast<const QLabel*>(w); l && picture) {
        const QPixmap shown = l->pixmap();
        return shown.isNull() ? QStringLiteral("[imagem]")
                              : QStringLiteral("[imagem %1x%2]").arg(shown.width()).arg(shown.height());
    }
    return std::nullopt;
}

ShownValues shownValues(QWidget* form, const QStringList& pictures)
{
    ShownValues values;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // Skips unnamed widgets, Qt's internal children named qt_…, and the children of a combo
        // box, so each combo is read once as its current text.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        const std::optional<QString> value = shownValue(w, pictures.contains(name));
        if (!value)
            continue;
        QString key = name;
        // The first control keeps its name, the next gets "#2", then "#3", in the order
        // findChildren returns them.
        for (int n = 2; values.count(key); ++n)
            key = name + QStringLiteral("#%1").arg(n);
        values[key] = *value;
    }
    return values;
}

QString valuesText(const ShownValues& values, const QString& heading)
{
    QString text;
    // Each heading line becomes a "#" line, which parseValues skips.
    for (const QString& line : heading.split(u'\n'))
        text += QStringLiteral("# ") + line + u'\n';
    for (const auto& [name, value] : values)
        text += name + QStringLiteral(" = ") + (isState(value) ? value : quoted(value)) + u'\n';
    return text;
}

ShownValues parseValues(const QString& text, QString* error)
{
    ShownValues values;
    int number = 0;
    for (const QString& line : text.split(u'\n')) {
        ++number;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // indexOf gives -1 when " = " is missing; the check equals <= 0 catches that and an empty
        // name alike.
        const qsizetype equals = line.indexOf(QLatin1String(" = "));
        const QString name = line.left(equals);
        const QString rest = line.mid(equals + 3);
        QString value;
        // Rejects a name with a space, a repeated name and a value that is neither a state nor a
        // valid quoted text; the values read so far are returned, and error must point at a
        // string.
        if (equals <= 0 || name.contains(u' ') || values.count(name) || !(isState(rest) || unquoted(rest, &value))) {
            *error = QStringLiteral("line %1: %2").arg(number).arg(line);
            return values;
        }
        values[name] = isState(rest) ? rest : value;
    }
    return values;
}

} // namespace testing_support
