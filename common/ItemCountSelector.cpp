/*
 * Links a row of count radios to the rows of a table. setRadios() gives each radio a count, and
 * addRow() and addHeadings() register the widgets. A radio becoming checked calls run(), which
 * empties and disables the rows beyond the count before calling the form's handler.
 */
#include "common/ItemCountSelector.h"

#include "platform/Controls.h"
#include "platform/Guard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

// Each input is changed only when it holds something; widgets of other types are left alone.
void emptyInput(QWidget* input)
{
    if (auto* e = qobject_cast<QLineEdit*>(input)) {
        if (!e->text().isEmpty())
            e->clear();
    } else if (auto* cb = qobject_cast<QComboBox*>(input)) {
        if (cb->currentIndex() != -1)
            cb->setCurrentIndex(-1);
        // An editable combo can show typed text with no index, so its edit text is cleared apart
        // from its choice.
        if (cb->isEditable() && !cb->currentText().isEmpty())
            cb->setEditText(QString());
    } else if (auto* t = qobject_cast<QTextEdit*>(input)) {
        if (!t->document()->isEmpty())
            t->clear();
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(input)) {
        if (!m->document()->isEmpty())
            m->clear();
    }
}

ItemCountSelector::ItemCountSelector(QObject* parent) : QObject(parent) {}

void ItemCountSelector::setRadios(int firstCount, const QList<QRadioButton*>& radios)
{
    firstCount_ = firstCount;
    radios_ = radios;
    // Radio i stands for count firstCount + i, so with firstCount 0 the third radio is count 2.
    // toggled also fires for the radio losing the check, hence the test in the handler.
    for (int i = 0; i < radios_.size(); ++i) {
        const int n = firstCount_ + i;
        platform::onSignal(radios_[i], &QRadioButton::toggled, this, [this, n](bool on) {
            if (on)
                run(n);
        });
    }
}

void ItemCountSelector::addRow(const QList<QWidget*>& inputs, Colours colours)
{
    QList<Cell> cells;
    for (QWidget* w : inputs)
        cells << Cell{w, colours, true};
    addRow(cells);
}

void ItemCountSelector::addRow(const QList<Cell>& cells)
{
    rows_.push_back(cells);
}

void ItemCountSelector::addHeadings(int fromRow, const QList<QWidget*>& widgets)
{
    headings_.push_back({fromRow, widgets});
}

QRadioButton* ItemCountSelector::radio(int n) const
{
    const int i = n - firstCount_;
    // A count with no radio gives nullptr: with firstCount 1, count 0 gives i = -1.
    return i >= 0 && i < radios_.size() ? radios_[i] : nullptr;
}

int ItemCountSelector::count() const
{
    for (int i = 0; i < radios_.size(); ++i)
        if (radios_[i]->isChecked())
            return firstCount_ + i;
    return -1;
}

void ItemCountSelector::choose(int n)
{
    // setChecked on a radio already checked emits no toggled, so the handler does not run again.
    if (QRadioButton* r = radio(n))
        r->setChecked(true);
}

void ItemCountSelector::uncheckAll()
{
    for (QRadioButton* r : radios_) {
        if (!r->isChecked())
            continue;
        // Exclusive siblings cannot be all unchecked; lift the rule for the moment.
        const bool exclusive = r->autoExclusive();
        r->setAutoExclusive(false);
        const QSignalBlocker quiet(r);
        r->setChecked(false);
        r->setAutoExclusive(exclusive);
    }
}

void ItemCountSelector::setRowsInUse(int n, bool recolour)
{
    for (int k = 1; k <= rowCount(); ++k) {
        // Row k is in use when k <= n. A count of 0 or -1 takes every row out of use, and a count
        // above rowCount leaves them all in use.
        const bool inUse = k <= n;
        for (const Cell& c : rows_[k - 1]) {
            c.widget->setEnabled(inUse);
            const QColor& colour = inUse ? c.colours.inUse : c.colours.outOfUse;
            if (recolour && colour.isValid())
                platform::setColors(c.widget, colour);
        }
    }
    for (const Headings& h : headings_)
        for (QWidget* w : h.widgets)
            w->setEnabled(n >= h.fromRow);
}

void ItemCountSelector::run(int n)
{
    QRadioButton* own = radio(n);
    if (own && own->isChecked()) {
        // Choosing 2 of 5 rows empties rows 3 to 5; cells marked not emptied keep their text.
        for (int k = n + 1; k <= rowCount(); ++k)
            for (const Cell& c : rows_[k - 1])
                if (c.emptied)
                    emptyInput(c.widget);
        setRowsInUse(n);
        if (n >= 1 && firstFocus_)
            firstFocus_->setFocus(Qt::OtherFocusReason);
    }
    // This runs even when radio n is unchecked or missing, and then it passes -1.
    if (changed_)
        changed_(own && own->isChecked() ? n : -1);
}
