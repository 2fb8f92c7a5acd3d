/*
 * Writes stored-work files in StoredWork's own text format without the program's checks, and
 * builds altered records by replacing one field's text.
 */
#include "tests/support/StoredWorkFiles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace testing_support {

void writeUncheckedStoredWork(const StoredWork::FileKind& kind, const QString& fileName, const StoredWork::Record& record)
{
    const QString text = StoredWork::fileText(kind, record);
    QFile file(fileName);
    // A failed assertion returns from this function only, so the calling test keeps running.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

StoredWork::Record withField(StoredWork::Record record, int index, const QString& text)
{
    record.fields[index] = text;
    return record;
}

} // namespace testing_support
