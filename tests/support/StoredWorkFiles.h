// Stored-work files the program would never write, for the tests of "Abrir": the same format as
// StoredWork::write (header, one enciphered line per field, the tables), without its checks.
#pragma once
#include "common/StoredWork.h"

namespace testing_support {

// Writes record to fileName as a stored work of kind's type, whatever the record holds.
void writeUncheckedStoredWork(const StoredWork::FileKind& kind, const QString& fileName, const StoredWork::Record& record);

// A record with text in place of field index.
StoredWork::Record withField(StoredWork::Record record, int index, const QString& text);

} // namespace testing_support
