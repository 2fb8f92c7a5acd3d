#include "datasheets/SheetStoredWork.h"

#include "platform/DateMask.h"

namespace sheets {

StoredWork::FileKind sheetFileKind(const SheetDescriptor& sheet, SheetRole role)
{
    const RoleSheet& r = sheet.role(role);
    const QString description = QStringLiteral("Ficha de ") + sheet.typeName +
                                (role == SheetRole::Sample ? QStringLiteral(" - Amostra") : QStringLiteral(" - Avaliando"));
    const int fields = static_cast<int>(storedTextFields(sheet, role).size() + dateFields(sheet, role).size() +
                                        boxFields(sheet, role).size());
    return StoredWork::FileKind{r.fileType, description, fields, {}};
}

StoredWork::Record sheetRecord(const SheetValues& values)
{
    StoredWork::Record record;
    record.fields = values.texts + values.dates;
    for (bool ticked : values.boxes)
        record.fields << (ticked ? QStringLiteral("1") : QStringLiteral("0"));
    return record;
}

SheetValues sheetValues(const StoredWork::Record& record, int textCount, int dateCount)
{
    const QStringList& fields = record.fields;
    if (fields.size() < textCount + dateCount)
        throw StoredWork::invalidFile();
    SheetValues values;
    values.texts = fields.mid(0, textCount);
    values.dates = fields.mid(textCount, dateCount);
    for (const QString& date : values.dates)
        if (!platform::isMaskedDateText(date))
            throw StoredWork::invalidFile();
    for (const QString& box : fields.mid(textCount + dateCount)) {
        if (box != QLatin1String("1") && box != QLatin1String("0"))
            throw StoredWork::invalidFile();
        values.boxes << (box == QLatin1String("1"));
    }
    return values;
}

} // namespace sheets
