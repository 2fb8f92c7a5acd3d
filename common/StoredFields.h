// The stored fields of a form: what each control stores, declared once, and the one helper that
// reads and writes a control's stored text.
//
// A form lists its stored fields in the file's order, each a control and the kind of value it
// stores; the file kind, the record that "Gravar" writes, the filling of the form from a file
// "Abrir" read, the control of a refused value and the printed text of each field all follow
// from that list:
//
//     StoredFields::Declaration fields;
//     fields.text(Ed1, Field::text(21))                        // a line of at most 21 characters
//         .item(CBox1)                                         // one of the combo's items (or empty)
//         .number(E7, PrintedNumbers::NumberKind::Decimal)           // typed as the key filter lets it
//         .date(MaskEdit1)                                     // a whole masked date, or empty
//         .check(CheckBox1)                                    // "1" or "0"
//         .count(StoredFields::Control::counter(rows_), 0, 9)  // the rows in use
//         .result(Ed12, PrintedNumbers::NumberKind::Money);          // worked out and shown by the form
//     kind = fields.fileKind(QStringLiteral("QCB"), QStringLiteral("Valor Total"));
//     record = fields.record();                                // as the form shows it now
//     fields.fill(openedRecord);                               // back on screen
//     printed = fields.printed(record, E7);                    // "1.234,50"
//
// The form's binding then reads: kind from fileKind, record from record() (plus its tables),
// fill from fill() followed by what the quiet choices would have set (a group enabled), and the
// control of a refused value from controlAt. The cost forms (cost/CostMethodFormStoredWork.cpp,
// cost/ImprovementsCostStoredWork.cpp) and their reports (cost/CostReport.cpp) are written so.
//
// A control of a class the helper does not know is a fault of the program, never a field left
// empty or skipped: textOf and setTextOf throw std::logic_error naming it, and so does a
// Declaration given such a control.
#pragma once
#include "common/Printing.h"
#include "common/StoredWork.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class ItemCountSelector;
class QAbstractButton;
class QTableWidget;
class QWidget;

namespace StoredFields {

// A control that stores one text.
class Control {
public:
    // A widget: a line edit (its text), a masked edit such as a date (empty while nothing is
    // typed in it, else its text place by place: " 5/ 3/2026"), a combo (its text; a list-only
    // combo given a text outside its list shows it as an item of its own while it holds it), a
    // check box ("1" checked, "0" not), a QTextEdit or QPlainTextEdit (its plain text).
    Control(QWidget* widget); // implicit: a widget is the usual control
    // Radio buttons of which one at most is checked: the value of the checked one, empty when
    // none is. Written quietly (their handlers do not run): an empty value unchecks them all.
    static Control radios(QList<QAbstractButton*> buttons, QStringList values);
    // The row of radios that chooses how many rows of a table are in use: the count ("0" when
    // none is checked). Written quietly, as the state stored work brings back: the count's radio
    // checked and its rows in use, nothing emptied.
    static Control counter(ItemCountSelector* selector);
    // A cell of a grid: its item's text (empty without an item).
    static Control cell(QTableWidget* grid, int row, int column);
    // A value the form keeps beyond its controls (the case a page shows, a factor a page holds):
    // read and written through the form's own functions; focus: the widget that shows it, if any.
    static Control value(std::function<QString()> read, std::function<void(const QString&)> write,
                         QWidget* focus = nullptr);
    // A masked edit stored as it shows, place by place, its blank places as blanks even while
    // nothing is typed in it ("  /  /    "), as the data sheets' and the petitions' files keep
    // their dates; an edit whose mask the form took off stores its text.
    static Control shownMask(QWidget* maskedEdit);

    // The widget the user is sent to for this control's value (a radio group: its first radio).
    QWidget* widget() const;
    bool isChoice() const { return kind_ == Kind::Radios || kind_ == Kind::Counter; }

private:
    friend QString textOf(const Control&);
    friend void setTextOf(const Control&, const QString&);
    friend class Declaration;
    enum class Kind { None, Widget, Radios, Counter, Cell, Value, ShownMask };
    Control() = default; // no control: Declaration::unused
    Kind kind_ = Kind::None;
    QWidget* widget_ = nullptr;
    QList<QAbstractButton*> buttons_;
    QStringList values_;
    ItemCountSelector* selector_ = nullptr;
    QTableWidget* grid_ = nullptr;
    int row_ = 0;
    int column_ = 0;
    std::function<QString()> read_;
    std::function<void(const QString&)> write_;
};

// The stored text of a control, and that text written back into it as the program writes it
// (a line edit's or combo's change signals run; see Control for radios and counters).
QString textOf(const Control& control);
void setTextOf(const Control& control, const QString& text);

// What a stored field holds, which says how it is filled back and printed.
enum class Kind {
    Text,   // free text, printed as stored
    Number, // a number as the numeric key filter lets it be typed, printed by its NumberKind
    Date,   // a masked date, whole or empty, printed without its blank places ("5/3/2026"), or
            // as nothing while no digit is typed
    Item,   // one item of a list (a list-only combo, a radio group), printed as stored
    Check,  // "1" or "0"
    Count,  // a whole number that says how much of the form is in use
    Result, // worked out and shown by the form, printed as shown
};

struct Declared {
    Control control;
    Kind kind;
    StoredWork::Field field; // what the file may hold there
    PrintedNumbers::NumberKind printedAs = PrintedNumbers::NumberKind::Decimal; // a number's or result's
};

// A stored value as a report prints it: a number with its thousands points and the decimals of
// printed ("1.234,50"), a date without its blank places ("5/3/2026"), any other value as stored.
// For a table's cells, whose kinds the form knows by column.
QString printedValue(Kind kind, PrintedNumbers::NumberKind printed, const QString& value);

// A form's stored fields in the file's order. Tables stay the form's own: it builds their rows
// and reads and writes their cells (line edits, grid cells) with textOf and setTextOf.
class Declaration {
public:
    // Each adds one field. Where no field is given, the kind's own: text(maxLength of the line
    // edit, one line), number(typedNumber of the edit's maxLength), date(), item(the combo's
    // items), check("0" or "1"), count(first..last), result(computed()).
    Declaration& text(Control control, StoredWork::Field field);
    Declaration& text(QWidget* lineEdit);
    Declaration& number(Control control, PrintedNumbers::NumberKind printed, StoredWork::Field field);
    Declaration& number(QWidget* lineEdit, PrintedNumbers::NumberKind printed);
    Declaration& date(Control control, StoredWork::Field field = StoredWork::Field::date());
    Declaration& item(Control control, StoredWork::Field field);
    Declaration& item(QWidget* listOnlyCombo);
    Declaration& check(Control control);
    Declaration& count(Control control, int first, int last);
    Declaration& count(Control control, StoredWork::Field field);
    Declaration& result(Control control, PrintedNumbers::NumberKind printed = PrintedNumbers::NumberKind::Decimal,
                        StoredWork::Field field = StoredWork::Field::computed());
    // A place the files of this kind keep that this form has no control for (a page another
    // variant of the form has): always stored empty, and a file holding anything there is
    // refused.
    Declaration& unused();

    const std::vector<Declared>& fields() const { return fields_; }
    int size() const { return static_cast<int>(fields_.size()); }
    // The index of the field a widget shows; -1 when none.
    int indexOf(const QWidget* widget) const;

    // The file kind: these fields, then the tables and the checks taking several values together.
    StoredWork::FileKind fileKind(const QString& type, const QString& description,
                                  std::vector<StoredWork::TableShape> tables = {},
                                  std::function<bool(const StoredWork::Record&)> consistent = {}) const;
    // The declared fields as the form shows them now; the form adds its tables.
    StoredWork::Record record() const;
    // Writes the fields of a checked record back: counts and radio groups first (choosing one
    // empties what it takes out of use), then the other fields in file order, results last
    // (writing an input empties them).
    void fill(const StoredWork::Record& record) const;
    // The widget of a place of the record (a field's); nullptr for any other place.
    QWidget* controlAt(const StoredWork::Place& place) const;

    // The text a report prints for a field: by its kind (a number with its thousands points and
    // decimals, a date without its blank places), from the record saved or about to be saved.
    QString printed(const StoredWork::Record& record, int index) const;
    // The same by the field's widget, or by its object name; a widget that stores nothing is a
    // fault of the program (std::logic_error).
    QString printed(const StoredWork::Record& record, const QWidget* widget) const;
    QString printed(const StoredWork::Record& record, const QString& objectName) const;

private:
    Declaration& add(Control control, Kind kind, StoredWork::Field field,
                     PrintedNumbers::NumberKind printed = PrintedNumbers::NumberKind::Decimal);
    std::vector<Declared> fields_;
};

} // namespace StoredFields
