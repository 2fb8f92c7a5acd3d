// Stored work: what a form's "Gravar" writes and its "Abrir" reads back.
//
// The file is UTF-8 text. Its first line names the program, the kind of work and the format's
// version ("Quintor FTG 1"); then comes one line per field, in the form's own order, each
// enciphered with UFuncao::TextCipher (an empty field is an empty line); then each table: a
// line with its number of rows and of columns ("5 2"), then one line per row, its enciphered
// cells separated by ";". Every line ends with a line break, the last one included.
//
// A form declares its kind of file once: every field and every table column with what it may
// hold (a Field), plus the checks that take several fields together. That declaration is the
// whole check of a file: "Abrir" refuses any file with a value the form could not have shown
// ("Arquivo inválido ou corrompido."), and "Gravar" refuses, before asking for a name, a value
// that "Abrir" would refuse, with the focus on its control. So whatever is saved reopens
// exactly, and no file reaches the controls that they would not take from the user.
//
//     // A rent survey: address, area, use, floors, notes; then the rents (N x 2), 1 to 30 rows.
//     using StoredWork::Field;
//     const StoredWork::FileKind Kind{
//         QStringLiteral("ALG"), QStringLiteral("Pesquisa de Aluguéis"),
//         {Field::text(60),                     // Ed1: 60 characters, one line
//          Field::number(15),                   // Ed2: area, typed or worked out
//          Field::item(UseNames()),             // CBox1: one of its items (or empty)
//          Field::count(1, 40),                 // Ed3: whole number 1 to 40 (or empty)
//          Field::text(0, 3)},                  // RE1: any length, at most three lines
//         {{{Field::number(12), Field::computed()}, 30}},
//         // Rows only once the area is given.
//         [](const StoredWork::Record& r) { return r.tables[0].isEmpty() || !r.fields[1].isEmpty(); }};
//
//     // "Gravar": controlOf gives the control of a place, for the focus when a value is refused.
//     const QString name = StoredWork::saveAs(Kind, record(), fileName_,
//                                             [this](const StoredWork::Place& p) { return controlAt(p); });
//     if (!name.isEmpty()) { fileName_ = name; TbSalvar->setEnabled(false); }
//     // "Abrir": the record returned has passed every check; only now are the controls touched.
//     if (auto opened = StoredWork::open(Kind)) {
//         fill(opened->record);
//         fileName_ = opened->fileName; TbSalvar->setEnabled(false);
//     }
//
// Writing is atomic: an old file stays as it was until the new one is complete. Failures are
// thrown as Calc::UserError (platform::FieldCheckError when the focus was moved) with the
// text for the user; a handler connected through platform::guard shows it.
#pragma once
#include "platform/Errors.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLineEdit;
class QSaveFile;
class QWidget;

namespace StoredWork {

// One table: rows of cells, every row with the same number of cells.
using Table = QList<QStringList>;

// What a form stores: its fields in order, then its tables in order. Plain text throughout;
// the cipher is applied by the file, never seen by the form.
struct Record {
    QStringList fields;
    QList<Table> tables;
};

// What one stored value may hold: what its control lets the user type or choose, and what the
// program itself writes there. Every kind takes the empty text.
class Field {
public:
    // Free text of at most maxLength characters and maxLines lines (0: no limit), none of the
    // characters of refused. The default is one line of any length (a line edit).
    static Field text(int maxLength = 0, int maxLines = 1, const QString& refused = QString());
    // A number of at most maxLength characters (0: no limit): digits and commas as the numeric
    // key filter lets them be typed (a number still being typed included), or a number the
    // program wrote there (what Calc::StrToFloat reads; never "nan" or "inf").
    static Field number(int maxLength = 0);
    // A number only typed, never written by the program: digits and commas as the numeric key
    // filter lets them be typed (a number still being typed included), at most maxLength
    // characters (0: no limit).
    static Field typedNumber(int maxLength = 0);
    // A date as its masked edit shows it, place by place ("14/12/2026", " 5/ 3/2026": a blank
    // for a day or month place left empty), its year whole; empty when nothing was typed. See
    // dateOf below.
    static Field date();
    // A whole number from first to last, written plainly ("12", never "012").
    static Field count(int first, int last);
    // One of items, exactly (a list-only combo). A file written before an item's spelling was
    // corrected ("Tocatins") opens with the item as the list spells it now ("Tocantins").
    static Field item(const QStringList& items);
    // A value the program works out and shows: a finite number, plain ("2,179") or formatted
    // with thousands points and a sign or parentheses ("1.234,56", "(12,00)"). The form works
    // it out anew from the inputs when it needs it; the check keeps "nan" and "inf" off screen.
    static Field computed();
    // Text that pattern (a regular expression) matches whole: "[0-9 ]{2}/[0-9 ]{2}/[0-9 ]{4}".
    static Field matching(const QString& pattern);
    // A check of the form's own, for what none of the above says (a picture that must decode).
    static Field custom(std::function<bool(const QString&)> accepts);

    // True when value may be stored in and read back into the field.
    bool accepts(const QString& value) const;
    // The value as the field takes it from a file: the value itself, or for an item field an
    // item's former spelling turned into the item.
    QString fromFile(const QString& value) const;

private:
    explicit Field(std::function<bool(const QString&)> accepts) : accepts_(std::move(accepts)) {}
    std::function<bool(const QString&)> accepts_;
    std::function<QString(const QString&)> fromFile_; // empty: the value as it is
};


// The shape and contents a kind of file gives one of its tables.
struct TableShape {
    std::vector<Field> columns; // what each column holds, in order
    int maxRows = 1000;         // at most this many rows
    // False: every row has one cell per column. True: every row has the same number of cells,
    // from 1 to columns.size(), which hold the first columns (a table as wide as a count).
    bool narrower = false;
};

// A kind of stored work.
struct FileKind {
    QString type;              // "FTG": first line "Quintor FTG 1", extension ".FTG"
    QString description;       // for the file chooser: "Anexo Fotográfico"
    std::vector<Field> fields;      // every field of every file of this kind, in order
    std::vector<TableShape> tables; // every table of every file of this kind, in order
    // The checks that take several values together (a table with as many rows as a count
    // field says); run on a record whose every value its Field accepts. Empty: none.
    std::function<bool(const Record&)> consistent;

    QString extension() const { return QStringLiteral(".") + type; }
    // "Anexo Fotográfico (*.FTG *.ftg)"
    QString filter() const;
};

// The format's version written in the first line.
inline constexpr int FormatVersion = 1;

// The error of a file that cannot be read back: "Arquivo inválido ou corrompido.", with a
// second line when it is a stored work of another kind.
Calc::UserError invalidFile();

// Where a value sits in a record: a field, or a cell of a table.
struct Place {
    int field = -1;   // the field's index; -1 for a cell
    int table = -1;   // for a cell: the table's index, its row and its column
    int row = -1;
    int column = -1;
};

// What in a record cannot be saved: where, and the message for the user. A character that would
// not come back from the file as it was (beyond Latin-1, U+0000, U+00FF, control characters
// other than line breaks and Tab) is named in the message; a value its Field refuses asks for
// the field to be corrected; a record that does not fit the kind at all (a count of fields or
// a table's width, or the kind's own checks: place.field and place.table both -1) is a fault
// of the form and says so.
struct Unsavable {
    Place place;
    QString message;
};
std::optional<Unsavable> findUnsavable(const FileKind& kind, const Record& record);

// The control that shows a place of the record; nullptr where none does.
using ControlOf = std::function<QWidget*(const Place&)>;

// Writes record to fileName as kind. Throws UserError (and leaves any old file as it was) when
// the record cannot be saved (findUnsavable) or the file cannot be written.
void write(const FileKind& kind, const QString& fileName, const Record& record);
// The file write() writes into: a QSaveFile on the file's name, which replaces an old file only
// once the whole text is written. The tests put in its place a file that fails partway, as a disk
// that fills up does; setSaveFile returns the maker it replaced (an empty one: the plain QSaveFile).
using SaveFileMaker = std::function<std::unique_ptr<QSaveFile>(const QString& fileName)>;
SaveFileMaker setSaveFile(SaveFileMaker maker);
// The text write() puts in the file, without its checks (the tests write damaged files with it).
QString fileText(const FileKind& kind, const Record& record);
// Reads and checks the whole file against kind. Throws UserError (invalidFile() or a missing
// file) when it is not a complete, undamaged stored work of this kind that the form can show.
Record read(const FileKind& kind, const QString& fileName);

// "Gravar": refuses what cannot be saved (the focus on controlOf(place), then FieldCheckError),
// asks for the file name (host().saveFileName, offering currentName), adds the kind's extension
// when it is missing, and writes. Returns the name written, or an empty text when the user
// cancelled. Throws as write() does.
QString saveAs(const FileKind& kind, const Record& record, const QString& currentName = QString(),
               const ControlOf& controlOf = {});

// "Abrir": asks which file to open (host().openFileName) and reads it. nullopt when the user
// cancelled; throws as read() does.
struct Opened {
    QString fileName;
    Record record;
};
std::optional<Opened> open(const FileKind& kind);

// The text a masked date edit stores (Field::date): empty when no digit was typed, else the
// mask's text place by place; and that text put back in its places.
QString dateOf(const QLineEdit* edit);
void showDate(QLineEdit* edit, const QString& stored);

// The question asked before unsaved work is left: "Deseja gravar antes de sair?".
extern const QString SaveQuestion;

// Before "Novo" (or anything else that discards the form's work): with unsaved changes, asks
// the save question (the form's own, or SaveQuestion) and saves on "Sim". False when the user
// chose to save but the work was not saved (the file name was cancelled): the caller then leaves
// the form as it is.
bool saveIfWanted(bool modified, const std::function<bool()>& save, const QString& question = SaveQuestion);

// When the form closes (which cannot be stopped): the save question comes back until the work
// is saved or the user declines; an error while saving is shown and the question asked again.
void saveBeforeClosing(const std::function<bool()>& modified, const std::function<bool()>& save,
                       const QString& question = SaveQuestion);

} // namespace StoredWork
