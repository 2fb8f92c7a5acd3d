// Stored work: what a form's "Gravar" writes and its "Abrir" reads back.
//
// The file is UTF-8 text. Its first line names the program, the kind of work and the format's
// version ("Quintor FTG 1"); then comes one line per field, in the form's own order, each
// enciphered with UFuncao::TextCipher (an empty field is an empty line); then each table: a
// line with its number of rows and of columns ("5 2"), then one line per row, its enciphered
// cells separated by ";". Every line ends with a line break, the last one included.
//
// A form describes its kind of file once and converts between its controls and a Record:
//
//     // The full report: its fields (Ed11 ... RE1), then prices and areas (N x 2) and the
//     // factors (N x k, any width, the same in every row), at most 24 rows each.
//     const StoredWork::FileKind Kind{QStringLiteral("CMP"), QStringLiteral("Laudo Comparativo"),
//                                     FieldCount, {{2, 24}, {0, 24}}};
//     // "Gravar":
//     const QString name = StoredWork::saveAs(Kind, record(), fileName_);
//     if (!name.isEmpty()) { fileName_ = name; TbSalvar->setEnabled(false); }
//     // "Abrir":
//     if (auto opened = StoredWork::open(Kind)) {
//         checkRecord(opened->record);     // the form's own checks; StoredWork::invalidFile() if bad
//         fill(opened->record);            // only now are the controls touched
//         fileName_ = opened->fileName; TbSalvar->setEnabled(false);
//     }
//
// Writing is atomic: an old file stays as it was until the new one is complete. Reading checks
// the whole file before it returns, so a damaged file never reaches the form's controls.
// Failures are thrown as platform::UserError with the text for the user (a handler connected
// through platform::guard shows it).
#pragma once
#include "platform/Errors.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace StoredWork {

// One table: rows of cells, every row with the same number of cells.
using Table = QList<QStringList>;

// What a form stores: its fields in order, then its tables in order. Plain text throughout;
// the cipher is applied by the file, never seen by the form.
struct Record {
    QStringList fields;
    QList<Table> tables;
};

// The shape a kind of file gives one of its tables.
struct TableShape {
    int columns = 0;    // cells per row; 0: any number, the same for every row
    int maxRows = 1000; // at most this many rows
};

// A kind of stored work.
struct FileKind {
    QString type;              // "FTG": first line "Quintor FTG 1", extension ".FTG"
    QString description;       // for the file chooser: "Anexo Fotográfico"
    int fieldCount = 0;        // fields of every file of this kind
    QList<TableShape> tables;  // tables of every file of this kind, in order

    QString extension() const { return QStringLiteral(".") + type; }
    // "Anexo Fotográfico (*.FTG *.ftg)"
    QString filter() const;
};

// The format's version written in the first line.
inline constexpr int FormatVersion = 1;

// The error of a file that cannot be read back: "Arquivo inválido ou corrompido.", with a
// second line when it is a stored work of another kind.
platform::UserError invalidFile();

// The first character of record that cannot be stored (beyond Latin-1), with the index of its
// field (-1 when it is in a table); nullopt when everything can be stored. Lets a form move the
// focus to the offending control before it saves.
struct UnsavableCharacter {
    int field;
    QChar character;
};
std::optional<UnsavableCharacter> findUnsavableCharacter(const Record& record);
// The message for an unsavable character.
QString unsavableCharacterMessage(QChar character);

// Writes record to fileName as kind. Throws UserError (and leaves any old file as it was) when
// the record does not fit kind, holds a character that cannot be stored, or the file cannot
// be written.
void write(const FileKind& kind, const QString& fileName, const Record& record);
// Reads and checks the whole file. Throws UserError (invalidFile() or a missing file) when it
// is not a complete, undamaged stored work of this kind.
Record read(const FileKind& kind, const QString& fileName);

// "Gravar": asks for the file name (host().saveFileName, offering currentName), adds the
// kind's extension when it is missing, and writes. Returns the name written, or an empty text
// when the user cancelled. Throws as write() does.
QString saveAs(const FileKind& kind, const Record& record, const QString& currentName = QString());

// "Abrir": asks which file to open (host().openFileName) and reads it. nullopt when the user
// cancelled; throws as read() does.
struct Opened {
    QString fileName;
    Record record;
};
std::optional<Opened> open(const FileKind& kind);

// The question asked before unsaved work is left: "Deseja gravar antes de sair?".
extern const QString SaveQuestion;

// Before "Novo" (or anything else that discards the form's work): with unsaved changes, asks
// the save question and saves on "Sim". False when the user chose to save but the work was not
// saved (the file name was cancelled): the caller then leaves the form as it is.
bool saveIfWanted(bool modified, const std::function<bool()>& save);

// When the form closes (which cannot be stopped): the save question comes back until the work
// is saved or the user declines; an error while saving is shown and the question asked again.
void saveBeforeClosing(const std::function<bool()>& modified, const std::function<bool()>& save);

} // namespace StoredWork
