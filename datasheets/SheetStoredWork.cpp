#include "datasheets/SheetStoredWork.h"

#include "platform/KeyFilters.h"

#include <algorithm>

namespace sheets {

namespace {

const Field* fieldNamed(const SheetDescriptor& sheet, const QString& name)
{
    for (const Group& g : sheet.groups)
        for (const Field& f : g.fields)
            if (f.name == name)
                return &f;
    return nullptr;
}

// What a text field may hold: what can be typed into it, and any item of its list, which
// shows whole however short the typing limit.
StoredWork::Field storedText(const Field& f, const QString& refused)
{
    using StoredWork::Field;
    switch (f.kind) {
    case FieldKind::StateCombo:
        return Field::item(f.items);
    case FieldKind::Note:
        return Field::text(0, 2);
    case FieldKind::Combo: {
        int longest = f.limit;
        for (const QString& item : f.items)
            longest = std::max(longest, static_cast<int>(item.size()));
        return Field::text(f.limit > 0 ? longest : 0, 1, refused);
    }
    default:
        return Field::text(f.limit, 1, refused);
    }
}

} // namespace

StoredWork::Field storedField(const SheetDescriptor& sheet, const QString& name)
{
    return storedText(*fieldNamed(sheet, name), QString());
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
    // The subject sheets that refuse the characters of file names refuse them in stored work too.
    const QString refused = r.forbiddenCharacters ? QStringLiteral(":|\\/\"<>") : QString();
    for (const QString& name : storedTextFields(sheet, role))
        kind.fields.push_back(storedText(*fieldNamed(sheet, name), refused));
    for (qsizetype i = 0; i < dateFields(sheet, role).size(); ++i)
        kind.fields.push_back(Field::matching(QStringLiteral("[0-9 ]{2}/[0-9 ]{2}/[0-9 ]{4}")));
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
