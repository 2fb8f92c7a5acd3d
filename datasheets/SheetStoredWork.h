// A data sheet as stored work: one file type per sheet ("FGP" for the warehouse sample ...).
// The record holds the text fields in the sheet's stored order, then the dates as shown
// ("dd/mm/aaaa", blanks where nothing was typed), then each check box, "1" ticked or "0", in
// the order of the boxes' mirror fields.
#pragma once
#include "common/StoredWork.h"
#include "datasheets/SheetDescriptor.h"

#include <QList>
#include <QStringList>

namespace sheets {

struct SheetValues {
    QStringList texts;
    QStringList dates;
    QList<bool> boxes;

    bool operator==(const SheetValues&) const = default;
};

// "Ficha de Galpão - Amostra" (*.FGP): every value as the sheet's control may hold it.
StoredWork::FileKind sheetFileKind(const SheetDescriptor& sheet, SheetRole role);
// The names of the record's fields, in order: the controls that show them.
QStringList storedFields(const SheetDescriptor& sheet, SheetRole role);
// What the stored text field named name of the sheet may hold.
StoredWork::Field storedField(const SheetDescriptor& sheet, SheetRole role, const QString& name);

StoredWork::Record sheetRecord(const SheetValues& values);
// The values of a record the sheet's kind accepted.
SheetValues sheetValues(const StoredWork::Record& record, int textCount, int dateCount);

} // namespace sheets
