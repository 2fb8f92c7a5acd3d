/*
 * Turns a form into a map from each named control's object name to a one-line state string, and
 * compares two such maps. snapshot reads the widget tree once. skipComputed takes its map by value
 * and returns a filtered copy, so the caller's map is untouched. differences lists every entry
 * that is absent or unequal on either side, which lets a test snapshot a form, reopen the work,
 * snapshot again and print what changed.
 */
#include "tests/support/FormSnapshot.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace testing_support {

Snapshot snapshot(QWidget* form)
{
    Snapshot s;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // Unnamed widgets and Qt's internal children (names starting "qt_") are left out; if two
        // widgets share a name, the one found later overwrites the earlier entry.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        QString text;
        // The casts are tried in this order and a widget matching none of them gets no entry. A
        // line edit gives its displayText plus r or w; a combo showing "B" with items A, B, C
        // gives "B|3|A".
        if (auto* e = qobject_cast<QLineEdit*>(w))
            text = e->displayText() + u'|' + (e->isReadOnly() ? u'r' : u'w');
        else if (auto* c = qobject_cast<QComboBox*>(w))
            text = c->currentText() + QStringLiteral("|%1|").arg(c->count()) + c->itemText(0);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text() + (b->isChecked() ? QStringLiteral("|x") : QString());
        else if (auto* l = qobject_cast<QLabel*>(w))
            text = l->text();
        else if (auto* t = qobject_cast<QTextEdit*>(w))
            text = t->toPlainText();
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            text = m->toPlainText();
        else
            continue;
        // Visibility is judged relative to form, so the snapshot does not depend on whether the
        // form itself is on screen.
        const bool shown = w->isVisibleTo(form);
        QString state = text + (w->isEnabled() ? QStringLiteral("|on") : QStringLiteral("|off"))
                        + (shown ? QStringLiteral("|shown") : QStringLiteral("|hidden"));
        // Position is added only for shown controls: a writable, enabled edit holding "abc" at
        // (10,20) becomes "abc|w|on|shown|10,20".
        if (shown)
            state += QStringLiteral("|%1,%2").arg(w->x()).arg(w->y());
        s[name] = state;
    }
    return s;
}

Snapshot skipComputed(Snapshot s)
{
    // Drops every name beginning "EdE" or "EdRes"; std::erase_if on a std::map needs C++20.
    std::erase_if(s, [](const auto& entry) {
        return entry.first.startsWith(QLatin1String("EdE")) || entry.first.startsWith(QLatin1String("EdRes"));
    });
    return s;
}

QStringList differences(const Snapshot& a, const Snapshot& b)
{
    QStringList d;
    // Two passes: the first reports names missing from b or with another state ("name: stateA /
    // stateB"), the second reports names only b has. Both follow the map's sorted name order.
    for (const auto& [name, state] : a) {
        auto it = b.find(name);
        if (it == b.end())
            d << name + QStringLiteral(": missing");
        else if (it->second != state)
            d << name + QStringLiteral(": ") + state + QStringLiteral(" / ") + it->second;
    }
    for (const auto& [name, state] : b)
        if (!a.count(name))
            d << name + QStringLiteral(": extra");
    return d;
}

} // namespace testing_support
