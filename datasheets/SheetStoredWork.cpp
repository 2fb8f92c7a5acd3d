#include "datasheets/SheetStoredWork.h"

#include "platform/KeyFilters.h"

#include <algorithm>

namespace sheets {

namespace {

// The subject sheets that refuse the characters of file names refuse them in stored work too.
QString refusedCharacters(const SheetDescriptor& sheet, SheetRole role)
{
    return sheet.role(role).forbiddenCharacters ? QStringLiteral(":|\\/\"<>") : QString();
}

// A date as the sheet's mask shows it: blank throughout when nothing was typed, else whole.
StoredWork::Field sheetDate()
{
    const StoredWork::Field date = StoredWork::Field::date();
    return StoredWork::Field::custom(
        [date](const QString& v) { return v == QLatin1String("  /  /    ") || date.accepts(v); });
}

// What a text field may hold: what can be typed into it, and any item of its list, which
// shows whole however short the typing limit. The characters the sheet refuses are refused as
// typed: an item that holds one (and what is left of it when the user deletes some of it) stands.
StoredWork::Field storedText(const Field& f, const QString& refused)
{
    using StoredWork::Field;
    switch (f.kind) {
    case FieldKind::StateCombo:
        return Field::item(f.items);
    case FieldKind::Note:
        return Field::text(0, 2);
    case FieldKind::Date:
        return sheetDate();
    case FieldKind::Combo: {
        int longest = f.limit;
        QString refusedTyped = refused;
        for (const QString& item : f.items) {
            longest = std::max(longest, static_cast<int>(item.size()));
            for (QChar c : item)
                refusedTyped.remove(c);
        }
        return Field::text(f.limit > 0 ? longest : 0, 1, refusedTyped);
    }
    default:
        return Field::text(f.limit, 1, refused);
    }
}

} // namespace

StoredWork::Field storedField(const SheetDescriptor& sheet, SheetRole role, const QString& name)
{
    return storedText(*fieldNamed(sheet, name), refusedCharacters(sheet, role));
}

QStringList storedFields(const SheetDescriptor& sheet, SheetRole role)
{
    return storedTextFields(sheet, role) + dateFields(sheet, role) + boxFields(sheet, role);
}

StoredWork::FileKind sheetFileKind(const SheetDescriptor& sheet, SheetRole role)
{
    using StoredWork::Field;
    const RoleSheet& r = sheet.role(role);
    StoredWork::FileKind kind;
    kind.type = r.fileType;
    kind.description = QStringLiteral("Ficha de ") + sheet.typeName +
                       (role == SheetRole::Sample ? QStringLiteral(" - Amostra") : QStringLiteral(" - Avaliando"));
    for (const QString& name : storedTextFields(sheet, role))
        kind.fields.push_back(storedField(sheet, role, name));
    for (qsizetype i = 0; i < dateFields(sheet, role).size(); ++i)
        kind.fields.push_back(sheetDate());
    for (qsizetype i = 0; i < boxFields(sheet, role).size(); ++i)
        kind.fields.push_back(Field::item({QStringLiteral("0"), QStringLiteral("1")}));
    return kind;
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
    SheetValues values;
    values.texts = record.fields.mid(0, textCount);
    values.dates = record.fields.mid(textCount, dateCount);
    for (QString& date : values.dates)
        if (date.isEmpty())
            date = QStringLiteral("  /  /    ");
    for (const QString& box : record.fields.mid(textCount + dateCount))
        values.boxes << (box == QLatin1String("1"));
    return values;
}

} // namespace sheets
