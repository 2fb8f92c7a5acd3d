// The forms that keep work, one per kind of stored file, each opened as the program opens it
// (its menu's button, the sheets' opener) and filled through its controls the way a user would.
// The stored-work tests walk them all; the files kept under tests/data were written from them.
#pragma once
#include "calc/PrintedNumbers.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

class QAbstractButton;
class QComboBox;
class QTemporaryDir;
class QWidget;
class StoredWorkController;
namespace platform {
class Form;
}

namespace testing_support {

// How a fill types. Plainly, every edit takes "12" and every note "nota". Well filled, as the
// files kept under tests/data: each edit takes its own value (an accented text where letters
// are taken, its own number where only digits are), each date its own day, each note two lines.
// Well filled with decimals, as the second set of kept files: an edit that stores a number takes
// one of its kind (money with cents, a count whole, anything else with a decimal comma; negative
// where the edit takes a minus): the kind its form declares, where the fill can read the
// declaration, else, for an edit whose key filter takes digits only, the kind the unit beside it
// says ("( R$ ):", "(Ud):"; a year beside "Ano:"); and the special businesses fill all three
// cases.
class Filling {
public:
    enum class Style { Plain, WellFilled, WithDecimals };
    explicit Filling(const QTemporaryDir& dir, Style style = Style::Plain) : dir_(dir), style_(style) {}

    const QTemporaryDir& dir() const { return dir_; }
    bool wellFilled() const { return style_ != Style::Plain; }
    bool withDecimals() const { return style_ == Style::WithDecimals; }
    // The next edit's text (a numeric edit keeps its digits), date (its digits) and note.
    QString text();
    QString dateDigits();
    QString note();
    // The next number an edit of kind is given, with decimals.
    QString number(PrintedNumbers::NumberKind kind, bool negative = false);
    // Controls the fill leaves as they are (by name).
    QStringList untouched;
    // The kind of number a control stores as its form declares it (nullopt: none declared); set by
    // the fill of a form whose declaration it can read.
    using Declared = std::function<std::optional<PrintedNumbers::NumberKind>(const QWidget*)>;
    Declared declared;

private:
    const QTemporaryDir& dir_;
    Style style_;
    int typed_ = 0;
};

// The controls the user can reach: enabled, shown, named, not the line of a combo.
std::vector<QWidget*> reachable(QWidget* form);
// Types text into control key by key, through its key filters ("\n" as the Enter key).
void typeInto(QWidget* control, const QString& text);
// Types the first line of text into a note, and pastes the lines after it.
void typeNote(QWidget* note, const QString& text);
// Chooses item index of a combo as the user does (fires its OnSelect).
void chooseItem(QComboBox* combo, int index);
// Types into every empty edit the user can reach (a masked edit its digits), chooses the last
// item of every list and ticks every box. Well filled, it ticks only the boxes not yet ticked
// and goes over the form again while a choice brought more controls into use.
void fillReachable(QWidget* form, Filling& filling);
// The same for every control under panel, shown or not: a panel the form keeps out of sight.
void fillHidden(QWidget* panel, Filling& filling);
// Clicks the button named name of a module menu (fails the test when it has none).
void fromMenu(QWidget* menu, const char* name);
// Presses the button named name, when the form has it and it is enabled.
void pressIfEnabled(QWidget* form, const char* name);

struct WorkForm {
    const char* name; // the kind's name in the tests: "LaudoUrbano", "FichaLoteAmostra"
    friend void PrintTo(const WorkForm& w, std::ostream* os) { *os << w.name; }
    std::function<void()> open; // as the program opens it: the form is then shown modally
    // A representative state, through the controls.
    std::function<void(platform::Form&, Filling&)> fill;
    // Controls that show what is worked out anew, not stored: their text is left out.
    QStringList workedOut;
    // Controls that show a stored picture.
    QStringList pictures;
    // Controls of the form's pages that show its stored work ("FormComRes3.Ed5a").
    QStringList onPages;
};

// The 41 forms that keep work, in menu order, then the data sheets.
const std::vector<WorkForm>& workForms();
// The one named name (a test's mistake throws std::logic_error).
const WorkForm& workForm(const char* name);

// The stored-work controller of a form (fails the test when it has none).
StoredWorkController& storedWorkOf(platform::Form& form);
// The form's tool button whose hint says "Abrir" (or "Gravar"), whatever its name.
QAbstractButton* openButton(platform::Form& form);
QAbstractButton* saveButton(platform::Form& form);

// The forms' fills that other tests run on their own.
void fillImprovements(platform::Form& form, Filling& filling);
void fillTimesheet(platform::Form& form, Filling& filling);

} // namespace testing_support
