/*
 * Turns a form's record, its fields and tables of text, into a line-based file and back. Saving
 * runs saveAs, findUnsavable, write and fileText: a header line naming the kind and FormatVersion,
 * one enciphered line per field, then for each table a "rows columns" line followed by rows of
 * enciphered cells joined by ';'. Opening runs open and then read, which checks the header, the
 * counts and the shapes, deciphers each value, passes it through its Field's fromFile, and refuses
 * the whole file unless findUnsavable accepts the result. The Field factories build the test
 * applied to each value, and saveFileMaker lets a caller replace the QSaveFile that write uses.
 */
#include "common/StoredWork.h"

#include "calc/Numbers.h"
#include "common/UFuncao.h"
#include "platform/DateMask.h"
#include "platform/Host.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <utility>

namespace StoredWork {

namespace {

// Larger files are no stored work of this program (six photographs take a few megabytes).
constexpr qint64 MaxFileSize = 128LL * 1024 * 1024;

// A function-local static, so there is one maker for the process; it stays empty until setSaveFile
// installs one, and while it is empty write builds a plain QSaveFile.
SaveFileMaker& saveFileMaker()
{
    static SaveFileMaker maker;
    return maker;
}

// For type "QCB" this gives "Quintor QCB " followed by FormatVersion, which read's headerShape
// must match: a type of one to eight capitals or digits, then a version of up to four digits.
QString headerFor(const FileKind& kind)
{
    return QStringLiteral("Quintor %1 %2").arg(kind.type).arg(FormatVersion);
}

QString encipher(const QString& text)
{
    return UFuncao::TextCipher(QStringLiteral("C"), text);
}

// A stored text: empty, or hexadecimal pairs (the start value and one pair per character).
QString decipher(const QString& line)
{
    // An empty line reads as an empty value without calling the cipher.
    if (line.isEmpty())
        return QString();
    // Fewer than four characters or an odd count cannot be a start pair followed by character
    // pairs, so such a line is refused before the cipher sees it.
    if (line.size() < 4 || line.size() % 2 != 0)
        throw invalidFile();
    for (QChar c : line)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f')))
            throw invalidFile();
    // A conversion failure inside the cipher becomes the same invalid-file error as a malformed
    // line.
    try {
        return UFuncao::TextCipher(QStringLiteral("D"), line);
    } catch (const Calc::ConversionError&) {
        throw invalidFile();
    }
}

// A character the file gives back as it was: Latin-1 (the cipher's bytes) but U+0000 and
// U+00FF (which the cipher cannot tell apart) and the control characters other than Tab and
// line breaks (which no control of the program shows).
bool storable(char32_t c)
{
    // Below 0x20 only Tab, LF and CR pass, so U+0000 is refused here.
    if (c < 0x20)
        return c == u'\t' || c == u'\n' || c == u'\r';
    // DEL and 0x80–0x9F are refused, as are 0xFF and anything past Latin-1: 'é' (0xE9) passes, '€'
    // (0x20AC) does not.
    return c < 0x7F || (c > 0x9F && c < 0xFF);
}

QString characterMessage(char32_t c)
{
    // A printable character is quoted in the message; any other is given as four uppercase hex
    // digits, e.g. 0x07 gives "U+0007".
    if (QChar::isPrint(c))
        return QStringLiteral("O caractere \"%1\" não pode ser gravado.\rTroque-o por outro e grave novamente.")
            .arg(QString::fromUcs4(&c, 1));
    const QString code = QStringLiteral("%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("O texto contém um caractere de controle (U+%1), que não pode ser gravado.\r"
                          "Retire-o e grave novamente.")
        .arg(code);
}

// The first character of text that cannot be stored.
std::optional<char32_t> unstorableCharacter(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A surrogate pair is joined so a character outside the BMP is reported once with its full
        // code point; a lone surrogate is tested as itself and refused, since it is above 0xFF.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
        if (!storable(c))
            return c;
    }
    return std::nullopt;
}

QString notOfKindMessage(const FileKind& kind)
{
    return QStringLiteral("Os dados não correspondem ao tipo de arquivo %1.").arg(kind.extension());
}

// True when record has the kind's count of fields and tables, and each table its shape.
bool fits(const FileKind& kind, const Record& record)
{
    // Both counts are compared first, so findUnsavable can index kind.fields and kind.tables by
    // the record's own positions.
    if (record.fields.size() != static_cast<qsizetype>(kind.fields.size())
        || record.tables.size() != static_cast<qsizetype>(kind.tables.size()))
        return false;
    for (qsizetype t = 0; t < record.tables.size(); ++t) {
        const Table& table = record.tables[t];
        const TableShape& shape = kind.tables[t];
        if (table.size() > shape.maxRows)
            return false;
        const qsizetype columns = static_cast<qsizetype>(shape.columns.size());
        // Each row must be non-empty, as wide as the first row and no wider than the shape; with
        // narrower set, a three-column shape takes rows of two cells as long as every row has two.
        for (const QStringList& row : table)
            if (row.isEmpty() || row.size() != table.front().size() || row.size() > columns
                || (!shape.narrower && row.size() != columns))
                return false;
    }
    return true;
}

double finiteNumber(const QString& text, bool* ok)
{
    // Calc::StrToFloat signals failure by throwing, which is turned into ok = false and 0.
    try {
        const double value = Calc::StrToFloat(text);
        *ok = true;
        return value;
    } catch (const Calc::ConversionError&) {
        *ok = false;
        return 0;
    }
}

bool isNumber(const QString& text)
{
    bool ok = false;
    finiteNumber(text, &ok);
    return ok;
}

int lineCount(const QString& text)
{
    // One line plus one for each LF and each CR not followed by LF: "" gives 1, "a\r\nb" gives 2,
    // "a\rb\nc" gives 3.
    int lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')))
            ++lines;
    return lines;
}

// Reads the lines of a file that is plain ASCII and ends with a line break.
QStringList linesOf(const QByteArray& bytes)
{
    // A file that is empty, lacks a final line break, or holds a NUL or any byte of 128 or more is
    // refused before it is split.
    if (bytes.isEmpty() || !bytes.endsWith('\n'))
        throw invalidFile();
    for (char b : bytes)
        if (static_cast<unsigned char>(b) >= 128 || b == '\0')
            throw invalidFile();
    QStringList lines = QString::fromLatin1(bytes).split(u'\n');
    // Splitting "a\nb\n" yields "a", "b", "", and the trailing empty item is dropped.
    lines.removeLast(); // after the final line break
    // A CR before each LF is removed, so CRLF files read the same as LF files.
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}

// The list item that text spelt before its spelling was corrected; an empty text for any other
// text. Files stored before the correction hold the former spelling and still open.
QString formerSpelling(const QString& text)
{
    static const std::pair<const char*, const char*> Corrected[] = {
        {"Tocatins", "Tocantins"},      // the urban improvements list and the office-room sheets
        {"Espirito Santo", "Espírito Santo"}, // every state list
        {"Juiza", "Juíza"},             // the petitions' judge
    };
    for (const auto& [former, now] : Corrected)
        if (text == QString::fromUtf8(former))
            return QString::fromUtf8(now);
    return QString();
}

} // namespace

QString FileKind::filter() const
{
    // With description "Valor Total" and type "QCB" the filter is "Valor Total (*.QCB *.qcb)".
    return QStringLiteral("%1 (*.%2 *.%3)").arg(description, type, type.toLower());
}

// ----- what a field may hold --------------------------------------------------------------

Field Field::text(int maxLength, int maxLines, const QString& refused)
{
    return Field([=](const QString& value) {
        // A maxLength or maxLines of zero or less sets no limit; refused lists characters that may
        // appear nowhere in the value.
        if (maxLength > 0 && value.size() > maxLength)
            return false;
        if (maxLines > 0 && lineCount(value) > maxLines)
            return false;
        return std::none_of(value.begin(), value.end(), [&](QChar c) { return refused.contains(c); });
    });
}

Field Field::number(int maxLength)
{
    return Field([=](const QString& value) {
        static const QRegularExpression typed(QStringLiteral("^[0-9,]*$"));
        if (maxLength > 0 && value.size() > maxLength)
            return false;
        // Accepts the digits and commas the key filter lets through, including the empty text, or
        // any text Calc::StrToFloat reads.
        return typed.match(value).hasMatch() || isNumber(value);
    });
}

Field Field::typedNumber(int maxLength)
{
    return Field([=](const QString& value) {
        static const QRegularExpression typed(QStringLiteral("^[0-9,]*$"));
        // Only the typed shape is accepted here, with no parsing, so "1,2,3" passes and "-1" does
        // not.
        return (maxLength <= 0 || value.size() <= maxLength) && typed.match(value).hasMatch();
    });
}

Field Field::date()
{
    // Day and month may hold blanks but the year needs four digits: " 5/ 3/2026" and "" pass,
    // "5/3/2026" does not.
    return matching(QStringLiteral("[0-9 ]{2}/[0-9 ]{2}/[0-9]{4}"));
}

Field Field::count(int first, int last)
{
    return Field([=](const QString& value) {
        if (value.isEmpty())
            return true;
        // The optional sign and at most nine digits keep toInt within int; the comparison with
        // QString::number then refuses "07" and "-0".
        static const QRegularExpression whole(QStringLiteral("^-?[0-9]{1,9}$"));
        if (!whole.match(value).hasMatch())
            return false;
        const int n = value.toInt();
        return n >= first && n <= last && value == QString::number(n);
    });
}

Field Field::item(const QStringList& items)
{
    Field f([=](const QString& value) { return value.isEmpty() || items.contains(value); });
    // A value outside the list becomes its corrected spelling when the list holds that spelling
    // ("Tocatins" becomes "Tocantins"); otherwise it is returned unchanged, and the later check
    // refuses it.
    f.fromFile_ = [=](const QString& value) {
        const QString now = items.contains(value) ? QString() : formerSpelling(value);
        return items.contains(now) ? now : value;
    };
    return f;
}

Field Field::computed()
{
    return Field([](const QString& value) {
        if (value.isEmpty() || isNumber(value))
            return true;
        // As FormatFloat writes it: thousands points, a minus sign or parentheses.
        static const QRegularExpression formatted(
            QStringLiteral("^(-?([0-9]{1,3}(\\.[0-9]{3})*(,[0-9]+)?)|\\(([0-9]{1,3}(\\.[0-9]{3})*(,[0-9]+)?)\\))$"));
        const QRegularExpressionMatch m = formatted.match(value);
        if (!m.hasMatch())
            return false;
        // Group 2 holds the signed form's digits and group 5 the digits inside parentheses; for
        // "(1.234,50)" the text "1234,50" must parse.
        return isNumber((m.captured(2).isEmpty() ? m.captured(5) : m.captured(2)).remove(u'.'));
    });
}

Field Field::matching(const QString& pattern)
{
    // anchoredPattern makes the pattern match the whole value, never just a part of it.
    const QRegularExpression shape(QRegularExpression::anchoredPattern(pattern));
    return Field([shape](const QString& value) { return value.isEmpty() || shape.match(value).hasMatch(); });
}

Field Field::custom(std::function<bool(const QString&)> accepts)
{
    // The empty text passes before accepts is asked, as it does in matching.
    return Field([accepts = std::move(accepts)](const QString& value) { return value.isEmpty() || accepts(value); });
}

bool Field::accepts(const QString& value) const
{
    return accepts_(value);
}

QString Field::fromFile(const QString& value) const
{
    // Without a fromFile_ the file's value is taken as it is; only item sets one.
    return fromFile_ ? fromFile_(value) : value;
}


// ----- the file ---------------------------------------------------------------------------

Calc::UserError invalidFile()
{
    return Calc::UserError(QStringLiteral("Arquivo inválido ou corrompido."));
}

std::optional<Unsavable> findUnsavable(const FileKind& kind, const Record& record)
{
    // fits runs first so that the column index c below stays within kind.tables[t].columns.
    if (!fits(kind, record))
        return Unsavable{Place{}, notOfKindMessage(kind)};

    // Every value with its place, fields first, then the cells row by row.
    struct Value {
        Place place;
        const QString* text;
        const Field* field;
    };
    std::vector<Value> values;
    for (qsizetype f = 0; f < record.fields.size(); ++f)
        values.push_back({Place{static_cast<int>(f)}, &record.fields[f], &kind.fields[f]});
    for (qsizetype t = 0; t < record.tables.size(); ++t)
        for (qsizetype r = 0; r < record.tables[t].size(); ++r)
            for (qsizetype c = 0; c < record.tables[t][r].size(); ++c)
                values.push_back({Place{-1, static_cast<int>(t), static_cast<int>(r), static_cast<int>(c)},
                                  &record.tables[t][r][c], &kind.tables[t].columns[c]});

    // Characters are checked across every value before any Field, so a bad character is reported
    // even when an earlier value also fails its Field.
    for (const Value& v : values)
        if (const auto c = unstorableCharacter(*v.text))
            return Unsavable{v.place, characterMessage(*c)};
    for (const Value& v : values)
        if (!v.field->accepts(*v.text))
            return Unsavable{v.place, QStringLiteral("O conteúdo deste campo não pode ser gravado como está.\r"
                                                     "Corrija-o e grave novamente.")};
    // The consistency check comes last and, like a shape mismatch, carries no place.
    if (kind.consistent && !kind.consistent(record))
        return Unsavable{Place{}, notOfKindMessage(kind)};
    return std::nullopt;
}

QString fileText(const FileKind& kind, const Record& record)
{
    QString text = headerFor(kind) + u'\n';
    for (const QString& field : record.fields)
        text += encipher(field) + u'\n';
    for (const Table& table : record.tables) {
        const qsizetype columns = table.isEmpty() ? 0 : table.front().size();
        // A table of two rows of three cells writes "2 3", and an empty table writes "0 0"; read
        // checks each row against that column count.
        text += QStringLiteral("%1 %2\n").arg(table.size()).arg(columns);
        for (const QStringList& row : table) {
            QStringList cells;
            for (const QString& cell : row)
                cells << encipher(cell);
            text += cells.join(u';') + u'\n';
        }
    }
    return text;
}

SaveFileMaker setSaveFile(SaveFileMaker maker)
{
    // Returns the previous maker, so a caller can put it back afterwards.
    return std::exchange(saveFileMaker(), std::move(maker));
}

void write(const FileKind& kind, const QString& fileName, const Record& record)
{
    // The same test as saveAs, so even a direct call never writes a file that read would refuse.
    if (const auto bad = findUnsavable(kind, record))
        throw Calc::UserError(bad->message);

    const QByteArray bytes = fileText(kind, record).toUtf8();

    const std::unique_ptr<QSaveFile> file =
        saveFileMaker() ? saveFileMaker()(fileName) : std::make_unique<QSaveFile>(fileName);
    // A disk that fills up takes part of a write and fails the next one: whatever is left is
    // written again until it is all written or a write fails.
    bool written = file->open(QIODevice::WriteOnly);
    for (qint64 done = 0; written && done < bytes.size();) {
        const qint64 n = file->write(bytes.constData() + done, bytes.size() - done);
        written = n > 0;
        // A zero or negative count ends the loop with written false; a short write goes round
        // again for the rest.
        done += written ? n : 0;
    }
    // Not committed, the save file is dropped with its temporary file; the old file stays whole.
    if (!written || !file->commit())
        throw Calc::UserError(QStringLiteral("Não foi possível gravar o arquivo:\r%1\r%2")
                                      .arg(QFileInfo(fileName).absoluteFilePath(), file->errorString()));
}

Record read(const FileKind& kind, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Calc::UserError(QStringLiteral("Não foi possível abrir o arquivo:\r%1").arg(fileName));
    // The size is checked before readAll, so an oversized file is never loaded.
    if (file.size() > MaxFileSize)
        throw invalidFile();
    const QStringList lines = linesOf(file.readAll());

    static const QRegularExpression headerShape(QStringLiteral("^Quintor ([A-Z0-9]{1,8}) ([0-9]{1,4})$"));
    // linesOf returned at least one line, so front() is valid.
    const QRegularExpressionMatch header = headerShape.match(lines.front());
    if (!header.hasMatch())
        throw invalidFile();
    // A file of another type gets its own message naming the expected extension, while a version
    // mismatch is simply invalid.
    if (header.captured(1) != kind.type)
        throw Calc::UserError(QStringLiteral("Arquivo inválido ou corrompido.\rO arquivo escolhido não é do tipo %1.")
                                      .arg(kind.extension()));
    if (header.captured(2) != QString::number(FormatVersion))
        throw invalidFile();

    Record record;
    qsizetype next = 1;
    // Running out of lines anywhere after the header throws invalidFile.
    auto nextLine = [&]() -> const QString& {
        if (next >= lines.size())
            throw invalidFile();
        return lines[next++];
    };
    for (std::size_t f = 0; f < kind.fields.size(); ++f)
        record.fields << kind.fields[f].fromFile(decipher(nextLine()));

    static const QRegularExpression sizeShape(QStringLiteral("^([0-9]{1,6}) ([0-9]{1,4})$"));
    for (const TableShape& shape : kind.tables) {
        const QRegularExpressionMatch size = sizeShape.match(nextLine());
        if (!size.hasMatch())
            throw invalidFile();
        const int rows = size.captured(1).toInt();
        const int columns = size.captured(2).toInt();
        // A positive row count with zero columns is refused; "0 0" and "0 5" both read as an empty
        // table.
        if (rows > shape.maxRows || (rows > 0 && columns == 0))
            throw invalidFile();
        Table table;
        for (int r = 0; r < rows; ++r) {
            // An empty line splits into one empty cell, so it fits only a one-column table.
            const QStringList cells = nextLine().split(u';');
            if (cells.size() != columns)
                throw invalidFile();
            QStringList row;
            for (const QString& cell : cells) {
                const auto column = static_cast<std::size_t>(row.size());
                // Cells past the shape's columns are deciphered as they are, and findUnsavable
                // below then refuses the record through fits.
                row << (column < shape.columns.size() ? shape.columns[column].fromFile(decipher(cell)) : decipher(cell));
            }
            table << row;
        }
        record.tables << table;
    }
    // Lines left over after the last table make the file invalid.
    if (next != lines.size())
        throw invalidFile();
    // What the form could not show, or could not have saved, is no work of the form.
    if (findUnsavable(kind, record))
        throw invalidFile();
    return record;
}

QString saveAs(const FileKind& kind, const Record& record, const QString& currentName, const ControlOf& controlOf)
{
    if (const auto bad = findUnsavable(kind, record))
        platform::fail(controlOf ? controlOf(bad->place) : nullptr, bad->message);
    QString name = platform::host().saveFileName(QStringLiteral("Gravar"), kind.filter(), currentName);
    if (name.isEmpty())
        return QString();
    // A name typed without the extension gets it appended, and since the chooser confirmed only
    // the typed name, overwriting the completed name is asked separately.
    if (!name.endsWith(kind.extension(), Qt::CaseInsensitive)) {
        // The chooser confirmed the name as typed; a file under the completed name is another.
        name += kind.extension();
        if (QFileInfo::exists(name)
            && !platform::host().askYesNo(
                QStringLiteral("O arquivo %1 já existe.\rDeseja substituí-lo?").arg(QFileInfo(name).fileName())))
            return QString();
    }
    write(kind, name, record);
    return name;
}

std::optional<Opened> open(const FileKind& kind)
{
    // An empty name means the chooser was cancelled, and nothing is read.
    const QString name = platform::host().openFileName(QStringLiteral("Abrir"), kind.filter());
    if (name.isEmpty())
        return std::nullopt;
    return Opened{name, read(kind, name)};
}

QString dateOf(const QLineEdit* edit)
{
    const QString shown = platform::maskedText(edit);
    // The masked text is kept only when a digit has been typed; a mask showing only blanks and
    // slashes stores as empty.
    return std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.isDigit(); }) ? shown : QString();
}

void showDate(QLineEdit* edit, const QString& stored)
{
    if (stored.isEmpty())
        edit->clear();
    else
        platform::setMaskedText(edit, stored);
}

const QString SaveQuestion = QStringLiteral("Deseja gravar antes de sair?");

bool saveIfWanted(bool modified, const std::function<bool()>& save, const QString& question)
{
    // True when nothing changed or the user declines to save; otherwise it returns whatever save
    // returns.
    if (!modified || !platform::host().askYesNo(question))
        return true;
    return save();
}

void saveBeforeClosing(const std::function<bool()>& modified, const std::function<bool()>& save,
                       const QString& question)
{
    // Asks again after a save that returns false or throws a UserError, which is shown first; the
    // loop ends when nothing is modified, the user declines, or save succeeds, and any other
    // exception passes through.
    while (modified() && platform::host().askYesNo(question)) {
        try {
            if (save())
                break;
        } catch (const Calc::UserError& e) {
            platform::host().error(e.text());
        }
    }
}

} // namespace StoredWork
