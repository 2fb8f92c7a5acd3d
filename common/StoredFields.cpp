/*
 * Binds a form's controls to the fields of a stored record. A Control wraps one source of text: a
 * line edit, combo, check box or text edit; a radio group with one value per radio; an item-count
 * selector; a table cell; a read and write pair; or a line edit read as its mask shows it. textOf
 * and setTextOf turn each kind into text and back. A Declaration lists the controls in the order
 * of the record's fields, with each one's kind, Field shape and printed number kind. record()
 * reads them in that order, fill() writes a record back in three passes, fileKind() collects the
 * fields, and printed() formats a stored value for printing.
 */
#include "common/StoredFields.h"

#include "common/ItemCountSelector.h"
#include "platform/DateMask.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextEdit>

#include <algorithm>
#include <stdexcept>

namespace StoredFields {

namespace {

// Marks the item a list-only combo shows for a text outside its list.
constexpr int ExtraItemRole = Qt::UserRole + 0x5F1;

// The exception names the control's class and object name, or "none" for a null widget. Being
// [[noreturn]] lets widgetText end on it without a return.
[[noreturn]] void unknownControl(const QWidget* w)
{
    throw std::logic_error(std::string("stored field of an unknown control: ")
                           + (w ? w->metaObject()->className() + std::string(" ") + w->objectName().toStdString()
                                : std::string("none")));
}

// These five types are exactly the ones widgetText and setWidgetText handle, so a Widget control
// never reaches unknownControl there. Radio buttons are not among them and go through
// Control::radios instead.
bool known(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) || qobject_cast<const QCheckBox*>(w)
           || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

// The items of a combo but the one it shows for a text outside its list.
QStringList listedItems(const QComboBox* c)
{
    // Declaration::item builds a combo's allowed values from this list, so an extra item added by
    // showInCombo never becomes an allowed value.
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        if (!c->itemData(i, ExtraItemRole).toBool())
            items << c->itemText(i);
    return items;
}

// An editable combo selects the matching item, or none, and shows the text as typed. A list-only
// combo first drops any extra item from an earlier call, going from the end so removals do not
// shift indices still to be visited. A non-empty text outside the list is then appended, marked
// and selected. Example: with items A and B, "C" is added at index 2 and shown; a later "A"
// removes it and selects 0.
void showInCombo(QComboBox* c, const QString& text)
{
    if (c->isEditable()) {
        c->setCurrentIndex(c->findText(text));
        c->setEditText(text);
        return;
    }
    {
        const QSignalBlocker quiet(c);
        for (int i = c->count() - 1; i >= 0; --i)
            if (c->itemData(i, ExtraItemRole).toBool())
                c->removeItem(i);
    }
    int index = c->findText(text);
    if (index < 0 && !text.isEmpty()) {
        const QSignalBlocker quiet(c);
        c->addItem(text);
        index = c->count() - 1;
        c->setItemData(index, true, ExtraItemRole);
        // Resetting to -1 while quiet makes the setCurrentIndex below a real change even when
        // addItem already selected the new item, so that call's notifications are not skipped.
        c->setCurrentIndex(-1);
    }
    c->setCurrentIndex(index);
}

QString widgetText(const QWidget* w)
{
    // Any line edit with an input mask is read through StoredWork::dateOf, as a date.
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->inputMask().isEmpty() ? e->text() : StoredWork::dateOf(e);
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    // "1" and "0" are the two values Declaration::check allows.
    if (auto* b = qobject_cast<const QCheckBox*>(w))
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w))
        return m->toPlainText();
    unknownControl(w);
}

void setWidgetText(QWidget* w, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->inputMask().isEmpty())
            e->setText(text);
        else
            StoredWork::showDate(e, text);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        showInCombo(c, text);
    } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
        b->setChecked(text == QLatin1String("1"));
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        // setPlainText is skipped for an unchanged text, so the editor keeps its cursor and undo
        // history and sends no change.
        if (t->toPlainText() != text)
            t->setPlainText(text);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        if (m->toPlainText() != text)
            m->setPlainText(text);
    } else {
        unknownControl(w);
    }
}

// A checked auto-exclusive button ignores setChecked(false), so exclusivity is turned off for the
// call and then restored. Signals are blocked throughout.
void uncheckQuietly(QAbstractButton* b)
{
    const QSignalBlocker quiet(b);
    const bool exclusive = b->autoExclusive();
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(exclusive);
}

} // namespace

// ----- one control ------------------------------------------------------------------------

Control::Control(QWidget* widget) : kind_(Kind::Widget), widget_(widget)
{
    // Unknown widgets are rejected when the declaration is built, not when a record is first read.
    if (!known(widget))
        unknownControl(widget);
}

// widget_ is the first radio, so indexOf, controlAt and printed find the whole group by that
// button only.
Control Control::radios(QList<QAbstractButton*> buttons, QStringList values)
{
    if (buttons.isEmpty() || buttons.size() != values.size())
        throw std::logic_error("stored radio group without one value per radio");
    Control c;
    c.kind_ = Kind::Radios;
    c.buttons_ = std::move(buttons);
    c.values_ = std::move(values);
    c.widget_ = c.buttons_.front();
    return c;
}

Control Control::counter(ItemCountSelector* selector)
{
    // As with radios, the selector is found by its first radio, not by the selector itself.
    if (!selector || selector->radios().isEmpty())
        throw std::logic_error("stored count without its radios");
    Control c;
    c.kind_ = Kind::Counter;
    c.selector_ = selector;
    c.widget_ = selector->radios().front();
    return c;
}

Control Control::cell(QTableWidget* grid, int row, int column)
{
    if (!grid)
        unknownControl(grid);
    Control c;
    c.kind_ = Kind::Cell;
    c.grid_ = grid;
    // The grid itself is the widget, so all cells of one grid share it. indexOf(grid) finds only
    // the first cell declared.
    c.widget_ = grid;
    c.row_ = row;
    c.column_ = column;
    return c;
}

Control Control::value(std::function<QString()> read, std::function<void(const QString&)> write, QWidget* focus)
{
    if (!read || !write)
        throw std::logic_error("stored value without its reading and writing");
    Control c;
    c.kind_ = Kind::Value;
    c.read_ = std::move(read);
    c.write_ = std::move(write);
    // focus may be null; such a field can then only be reached by index, since indexOf(nullptr)
    // returns -1.
    c.widget_ = focus;
    return c;
}

Control Control::shownMask(QWidget* maskedEdit)
{
    // Unlike a Widget control, which reads a masked edit as a date, this kind reads and writes the
    // edit through platform::maskedText and setMaskedText.
    if (!qobject_cast<QLineEdit*>(maskedEdit))
        unknownControl(maskedEdit);
    Control c;
    c.kind_ = Kind::ShownMask;
    c.widget_ = maskedEdit;
    return c;
}

QWidget* Control::widget() const
{
    return widget_;
}

QString textOf(const Control& c)
{
    switch (c.kind_) {
    // Kind::None is the control that Declaration::unused() declares.
    case Control::Kind::None: return QString();
    case Control::Kind::Widget: return widgetText(c.widget_);
    // The value of the first checked radio, or empty when none is checked.
    case Control::Kind::Radios:
        for (qsizetype i = 0; i < c.buttons_.size(); ++i)
            if (c.buttons_[i]->isChecked())
                return c.values_[i];
        return QString();
    // A negative count from the selector is stored as 0.
    case Control::Kind::Counter: return QString::number(std::max(0, c.selector_->count()));
    case Control::Kind::Cell: {
        const QTableWidgetItem* item = c.grid_->item(c.row_, c.column_);
        return item ? item->text() : QString();
    }
    case Control::Kind::Value: return c.read_();
    case Control::Kind::ShownMask: return platform::maskedText(static_cast<const QLineEdit*>(c.widget_));
    }
    // Reached only by a value outside the enum.
    return QString();
}

void setTextOf(const Control& c, const QString& text)
{
    switch (c.kind_) {
    // An unused slot accepts only empty text, so a record holding something there throws.
    case Control::Kind::None:
        if (!text.isEmpty())
            throw std::logic_error("stored text for a place no control shows");
        return;
    case Control::Kind::Widget: setWidgetText(c.widget_, text); return;
    case Control::Kind::Radios: {
        // A text not among the values, an empty one included, leaves every radio unchecked.
        const qsizetype chosen = c.values_.indexOf(text);
        for (qsizetype i = 0; i < c.buttons_.size(); ++i)
            if (i != chosen)
                uncheckQuietly(c.buttons_[i]);
        if (chosen >= 0) {
            const QSignalBlocker quiet(c.buttons_[chosen]);
            c.buttons_[chosen]->setChecked(true);
        }
        return;
    }
    case Control::Kind::Counter: {
        // Example "3": every radio is unchecked, the radio for 3 is checked quietly if the
        // selector has one, and 3 rows are put in use. A text that is not a number gives toInt()
        // 0.
        const int n = text.toInt();
        c.selector_->uncheckAll();
        if (QRadioButton* radio = c.selector_->radio(n)) {
            const QSignalBlocker quiet(radio);
            radio->setChecked(true);
        }
        c.selector_->setRowsInUse(n);
        return;
    }
    case Control::Kind::Cell:
        // A cell with no item gets a new one, owned by the grid from then on.
        if (QTableWidgetItem* item = c.grid_->item(c.row_, c.column_))
            item->setText(text);
        else
            c.grid_->setItem(c.row_, c.column_, new QTableWidgetItem(text));
        return;
    case Control::Kind::Value: c.write_(text); return;
    case Control::Kind::ShownMask: platform::setMaskedText(static_cast<QLineEdit*>(c.widget_), text); return;
    }
}

// ----- the declaration --------------------------------------------------------------------

Declaration& Declaration::add(Control control, Kind kind, StoredWork::Field field, PrintedNumbers::NumberKind printed)
{
    // The order of the calls is the order of the record's fields and of FileKind::fields.
    fields_.push_back(Declared{std::move(control), kind, std::move(field), printed});
    return *this;
}

namespace {

const QLineEdit* lineEditOf(const QWidget* w)
{
    auto* e = qobject_cast<const QLineEdit*>(w);
    if (!e)
        unknownControl(w);
    return e;
}

} // namespace

Declaration& Declaration::text(Control control, StoredWork::Field field)
{
    return add(std::move(control), Kind::Text, std::move(field));
}

Declaration& Declaration::text(QWidget* lineEdit)
{
    // The field's length comes from the edit's maxLength; lineEditOf throws for anything but a
    // line edit.
    return text(lineEdit, StoredWork::Field::text(lineEditOf(lineEdit)->maxLength()));
}

Declaration& Declaration::number(Control control, PrintedNumbers::NumberKind printed, StoredWork::Field field)
{
    return add(std::move(control), Kind::Number, std::move(field), printed);
}

Declaration& Declaration::number(QWidget* lineEdit, PrintedNumbers::NumberKind printed)
{
    // As for text(QWidget*), the edit's maxLength sizes the number field.
    return number(lineEdit, printed, StoredWork::Field::typedNumber(lineEditOf(lineEdit)->maxLength()));
}

Declaration& Declaration::date(Control control, StoredWork::Field field)
{
    return add(std::move(control), Kind::Date, std::move(field));
}

Declaration& Declaration::item(Control control, StoredWork::Field field)
{
    return add(std::move(control), Kind::Item, std::move(field));
}

Declaration& Declaration::item(QWidget* listOnlyCombo)
{
    auto* c = qobject_cast<const QComboBox*>(listOnlyCombo);
    if (!c)
        unknownControl(listOnlyCombo);
    // The allowed values are the combo's items when this is called, without any extra item
    // showInCombo had added.
    return item(listOnlyCombo, StoredWork::Field::item(listedItems(c)));
}

Declaration& Declaration::check(Control control)
{
    // The two values match what widgetText gives for a check box.
    return add(std::move(control), Kind::Check, StoredWork::Field::item({QStringLiteral("0"), QStringLiteral("1")}));
}

Declaration& Declaration::count(Control control, int first, int last)
{
    return count(std::move(control), StoredWork::Field::count(first, last));
}

Declaration& Declaration::count(Control control, StoredWork::Field field)
{
    // Counts always print as whole numbers.
    return add(std::move(control), Kind::Count, std::move(field), PrintedNumbers::NumberKind::Whole);
}

Declaration& Declaration::result(Control control, PrintedNumbers::NumberKind printed, StoredWork::Field field)
{
    return add(std::move(control), Kind::Result, std::move(field), printed);
}

Declaration& Declaration::unused()
{
    // Keeps a position in the record so the fields after it keep theirs; setTextOf lets only empty
    // text into it.
    return add(Control(), Kind::Text, StoredWork::Field::matching(QString()));
}

int Declaration::indexOf(const QWidget* widget) const
{
    // A null widget never matches, so controls declared without one cannot be found this way. With
    // several fields on one widget, the first one declared wins.
    if (!widget)
        return -1;
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].control.widget() == widget)
            return static_cast<int>(i);
    return -1;
}

StoredWork::FileKind Declaration::fileKind(const QString& type, const QString& description,
                                           std::vector<StoredWork::TableShape> tables,
                                           std::function<bool(const StoredWork::Record&)> consistent) const
{
    // Fields are gathered in declaration order, the same order record() writes them.
    StoredWork::FileKind kind{type, description, {}, std::move(tables), std::move(consistent)};
    for (const Declared& d : fields_)
        kind.fields.push_back(d.field);
    return kind;
}

StoredWork::Record Declaration::record() const
{
    StoredWork::Record r;
    // One text per declared field, unused slots included.
    for (const Declared& d : fields_)
        r.fields << textOf(d.control);
    return r;
}

void Declaration::fill(const StoredWork::Record& record) const
{
    // A longer record is accepted and its extra fields are ignored; a shorter one throws before
    // anything is written.
    if (record.fields.size() < size())
        throw std::logic_error("stored record shorter than its form's fields");
    const auto fillWhere = [&](auto&& which) {
        for (std::size_t i = 0; i < fields_.size(); ++i)
            if (which(fields_[i]))
                setTextOf(fields_[i].control, record.fields[static_cast<qsizetype>(i)]);
    };
    const auto first = [](const Declared& d) { return d.kind == Kind::Count || d.control.isChoice(); };
    const auto last = [](const Declared& d) { return d.kind == Kind::Result; };
    // Counts and controls whose isChoice() holds are written first, then all other fields, then
    // results last. Example: fields declared Result, Count, Text are written Count, Text, Result.
    fillWhere(first);
    fillWhere([&](const Declared& d) { return !first(d) && !last(d); });
    fillWhere([&](const Declared& d) { return !first(d) && last(d); });
}

QWidget* Declaration::controlAt(const StoredWork::Place& place) const
{
    // A place outside the declared fields gives null rather than throwing.
    return place.field >= 0 && place.field < size() ? fields_[static_cast<std::size_t>(place.field)].control.widget()
                                                    : nullptr;
}

QString printedValue(Kind kind, PrintedNumbers::NumberKind printed, const QString& value)
{
    switch (kind) {
    case Kind::Number: return PrintedNumbers::printedNumber(value, printed);
    // A value with any digit prints with its spaces removed; one without digits prints empty.
    case Kind::Date:
        // Nothing typed (a date kept as its mask shows it: "  /  /    ") prints nothing.
        return std::any_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); }) ? QString(value).remove(u' ')
                                                                                            : QString();
    default: return value;
    }
}

QString Declaration::printed(const StoredWork::Record& record, int index) const
{
    // at() throws for an index outside the declared fields or the record.
    const Declared& d = fields_.at(static_cast<std::size_t>(index));
    return printedValue(d.kind, d.printedAs, record.fields.at(index));
}

QString Declaration::printed(const StoredWork::Record& record, const QWidget* widget) const
{
    // Uses the first field declared on that widget; a widget not declared is a logic error.
    const int i = indexOf(widget);
    if (i < 0)
        throw std::logic_error("printed field that is not stored: "
                               + (widget ? widget->objectName().toStdString() : std::string("none")));
    return printed(record, i);
}

QString Declaration::printed(const StoredWork::Record& record, const QString& objectName) const
{
    // Matches the first field whose widget has that object name; fields without a widget are
    // passed over.
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (const QWidget* w = fields_[i].control.widget(); w && w->objectName() == objectName)
            return printed(record, static_cast<int>(i));
    throw std::logic_error("printed field that is not stored: " + objectName.toStdString());
}

} // namespace StoredFields
