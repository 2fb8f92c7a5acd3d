#include "common/StoredWork.h"

#include "common/UFuncao.h"
#include "platform/Host.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace StoredWork {

namespace {

// Larger files are no stored work of this program (six photographs take a few megabytes).
constexpr qint64 MaxFileSize = 128LL * 1024 * 1024;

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
    if (line.isEmpty())
        return QString();
    if (line.size() < 4 || line.size() % 2 != 0)
        throw invalidFile();
    for (QChar c : line)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f')))
            throw invalidFile();
    try {
        return UFuncao::TextCipher(QStringLiteral("D"), line);
    } catch (const platform::ConversionError&) {
        throw invalidFile();
    }
}

void checkFits(const FileKind& kind, const Record& record)
{
    bool fits = record.fields.size() == kind.fieldCount && record.tables.size() == kind.tables.size();
    for (qsizetype t = 0; fits && t < record.tables.size(); ++t) {
        const Table& table = record.tables[t];
        const TableShape& shape = kind.tables[t];
        fits = table.size() <= shape.maxRows;
        for (const QStringList& row : table)
            fits = fits && !row.isEmpty() && (shape.columns == 0 || row.size() == shape.columns)
                   && row.size() == table.front().size();
    }
    // A form that stores what its own kind does not describe is a fault of the program.
    if (!fits)
        throw platform::UserError(QStringLiteral("Os dados não correspondem ao tipo de arquivo %1.").arg(kind.extension()));
}

// Reads the lines of a file that is plain ASCII and ends with a line break.
QStringList linesOf(const QByteArray& bytes)
{
    if (bytes.isEmpty() || !bytes.endsWith('\n'))
        throw invalidFile();
    for (char b : bytes)
        if (static_cast<unsigned char>(b) >= 128 || b == '\0')
            throw invalidFile();
    QStringList lines = QString::fromLatin1(bytes).split(u'\n');
    lines.removeLast(); // after the final line break
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}

} // namespace

QString FileKind::filter() const
{
    return QStringLiteral("%1 (*.%2 *.%3)").arg(description, type, type.toLower());
}

platform::UserError invalidFile()
{
    return platform::UserError(QStringLiteral("Arquivo inválido ou corrompido."));
}

std::optional<UnsavableCharacter> findUnsavableCharacter(const Record& record)
{
    for (qsizetype f = 0; f < record.fields.size(); ++f)
        for (QChar c : record.fields[f])
            if (c.unicode() > 255)
                return UnsavableCharacter{static_cast<int>(f), c};
    for (const Table& table : record.tables)
        for (const QStringList& row : table)
            for (const QString& cell : row)
                for (QChar c : cell)
                    if (c.unicode() > 255)
                        return UnsavableCharacter{-1, c};
    return std::nullopt;
}

QString unsavableCharacterMessage(QChar character)
{
    QString shown(character);
    if (character.isSurrogate())
        shown = QStringLiteral("?");
    return QStringLiteral("O caractere \"%1\" não pode ser gravado.\rTroque-o por outro e grave novamente.").arg(shown);
}

void write(const FileKind& kind, const QString& fileName, const Record& record)
{
    checkFits(kind, record);
    if (const auto bad = findUnsavableCharacter(record))
        throw platform::UserError(unsavableCharacterMessage(bad->character));

    QString text = headerFor(kind) + u'\n';
    for (const QString& field : record.fields)
        text += encipher(field) + u'\n';
    for (const Table& table : record.tables) {
        const qsizetype columns = table.isEmpty() ? 0 : table.front().size();
        text += QStringLiteral("%1 %2\n").arg(table.size()).arg(columns);
        for (const QStringList& row : table) {
            QStringList cells;
            for (const QString& cell : row)
                cells << encipher(cell);
            text += cells.join(u';') + u'\n';
        }
    }

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw platform::UserError(QStringLiteral("Não foi possível gravar o arquivo:\r%1\r%2")
                                      .arg(QFileInfo(fileName).absoluteFilePath(), file.errorString()));
}

Record read(const FileKind& kind, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::UserError(QStringLiteral("Não foi possível abrir o arquivo:\r%1").arg(fileName));
    if (file.size() > MaxFileSize)
        throw invalidFile();
    const QStringList lines = linesOf(file.readAll());

    static const QRegularExpression headerShape(QStringLiteral("^Quintor ([A-Z0-9]{1,8}) ([0-9]{1,4})$"));
    const QRegularExpressionMatch header = headerShape.match(lines.front());
    if (!header.hasMatch())
        throw invalidFile();
    if (header.captured(1) != kind.type)
        throw platform::UserError(QStringLiteral("Arquivo inválido ou corrompido.\rO arquivo escolhido não é do tipo %1.")
                                      .arg(kind.extension()));
    if (header.captured(2) != QString::number(FormatVersion))
        throw invalidFile();

    Record record;
    qsizetype next = 1;
    auto nextLine = [&]() -> const QString& {
        if (next >= lines.size())
            throw invalidFile();
        return lines[next++];
    };
    for (int f = 0; f < kind.fieldCount; ++f)
        record.fields << decipher(nextLine());

    static const QRegularExpression sizeShape(QStringLiteral("^([0-9]{1,6}) ([0-9]{1,4})$"));
    for (const TableShape& shape : kind.tables) {
        const QRegularExpressionMatch size = sizeShape.match(nextLine());
        if (!size.hasMatch())
            throw invalidFile();
        const int rows = size.captured(1).toInt();
        const int columns = size.captured(2).toInt();
        if (rows > shape.maxRows || (rows > 0 && columns == 0) || (shape.columns != 0 && rows > 0 && columns != shape.columns))
            throw invalidFile();
        Table table;
        for (int r = 0; r < rows; ++r) {
            const QStringList cells = nextLine().split(u';');
            if (cells.size() != columns)
                throw invalidFile();
            QStringList row;
            for (const QString& cell : cells)
                row << decipher(cell);
            table << row;
        }
        record.tables << table;
    }
    if (next != lines.size())
        throw invalidFile();
    return record;
}

QString saveAs(const FileKind& kind, const Record& record, const QString& currentName)
{
    checkFits(kind, record);
    if (const auto bad = findUnsavableCharacter(record))
        throw platform::UserError(unsavableCharacterMessage(bad->character));
    QString name = platform::host().saveFileName(QStringLiteral("Gravar"), kind.filter(), currentName);
    if (name.isEmpty())
        return QString();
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
    const QString name = platform::host().openFileName(QStringLiteral("Abrir"), kind.filter());
    if (name.isEmpty())
        return std::nullopt;
    return Opened{name, read(kind, name)};
}

const QString SaveQuestion = QStringLiteral("Deseja gravar antes de sair?");

bool saveIfWanted(bool modified, const std::function<bool()>& save)
{
    if (!modified || !platform::host().askYesNo(SaveQuestion))
        return true;
    return save();
}

void saveBeforeClosing(const std::function<bool()>& modified, const std::function<bool()>& save)
{
    while (modified() && platform::host().askYesNo(SaveQuestion)) {
        try {
            if (save())
                break;
        } catch (const platform::UserError& e) {
            platform::host().error(e.text());
        }
    }
}

} // namespace StoredWork
