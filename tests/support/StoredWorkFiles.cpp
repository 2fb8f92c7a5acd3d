#include "tests/support/StoredWorkFiles.h"

#include "common/UFuncao.h"

#include <QFile>

#include <gtest/gtest.h>

namespace testing_support {

void writeUncheckedStoredWork(const StoredWork::FileKind& kind, const QString& fileName, const StoredWork::Record& record)
{
    const auto encipher = [](const QString& text) { return UFuncao::TextCipher(QStringLiteral("C"), text); };
    QString text = QStringLiteral("Quintor %1 %2\n").arg(kind.type).arg(StoredWork::FormatVersion);
    for (const QString& field : record.fields)
        text += encipher(field) + u'\n';
    for (const StoredWork::Table& table : record.tables) {
        text += QStringLiteral("%1 %2\n").arg(table.size()).arg(table.isEmpty() ? 0 : table.front().size());
        for (const QStringList& row : table) {
            QStringList cells;
            for (const QString& cell : row)
                cells << encipher(cell);
            text += cells.join(u';') + u'\n';
        }
    }
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

StoredWork::Record withField(StoredWork::Record record, int index, const QString& text)
{
    record.fields[index] = text;
    return record;
}

} // namespace testing_support
