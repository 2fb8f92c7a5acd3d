/*
 * Builds the sheets' fields and groups from literal names and labels, and derives from a
 * descriptor the lists the sheet needs. Field builders fill the Field aggregate, and the
 * header-group builders compose them into the groups every family sheet shares. setFamilyRoles
 * fills both roles' names and headings. sheetDescriptor builds all nine descriptors once and hands
 * out references to them. roleGroups chooses the groups of a role; the stored-field lists walk
 * those groups in tab order, and boxFields re-sorts boxes so mirrorName can pair each with its
 * hidden field.
 */
#include "datasheets/SheetDescriptor.h"

#include "datasheets/SheetItems.h"

#include <algorithm>
#include <array>

namespace sheets {

// ----- builders ----------------------------------------------------------------------------

Field edit(const char* name, const char* label, int row, int limit, unsigned flags)
{
    // Names are converted as Latin-1 and labels as UTF-8, since labels carry accented literals
    // such as "Nº". The members follow Field's order: name, kind, label, row, limit, items, flags,
    // panel, and no quantity.
    return {QString::fromLatin1(name), FieldKind::Edit, QString::fromUtf8(label), row, limit, {}, flags, 0, {}};
}

namespace {

// A quantity stays an ordinary edit with the same limit; only its print kind is set.
Field quantity(const char* name, const char* label, int row, int limit, PrintedNumbers::NumberKind kind)
{
    Field f = edit(name, label, row, limit);
    f.quantity = kind;
    return f;
}

} // namespace

Field money(const char* name, const char* label, int row, int limit)
{
    return quantity(name, label, row, limit, PrintedNumbers::NumberKind::Money);
}

Field decimal(const char* name, const char* label, int row, int limit)
{
    return quantity(name, label, row, limit, PrintedNumbers::NumberKind::Decimal);
}

Field whole(const char* name, const char* label, int row, int limit)
{
    return quantity(name, label, row, limit, PrintedNumbers::NumberKind::Whole);
}

Field combo(const char* name, const char* label, int row, const QStringList& items, int limit, unsigned flags)
{
    // With LongestItem the limit becomes the longest item's length: "Plana", "Semiplana",
    // "Acidentada", "Mista" give 10. An empty list leaves 0, which means any number of characters.
    if (limit == LongestItem) {
        limit = 0;
        for (const QString& item : items)
            limit = std::max(limit, static_cast<int>(item.size()));
    }
    return {QString::fromLatin1(name), FieldKind::Combo, QString::fromUtf8(label), row, limit, items, flags, 0, {}};
}

// The limit is still the longest state's length; only the kind changes, marking the choose-only
// list.
Field stateCombo(const char* name, int row, const QStringList& states)
{
    Field f = combo(name, "Estado:", row, states);
    f.kind = FieldKind::StateCombo;
    return f;
}

Field date(const char* name, const char* label, int row)
{
    return {QString::fromLatin1(name), FieldKind::Date, QString::fromUtf8(label), row, 0, {}, Plain, 0, {}};
}

Field note(const char* name, const char* label, int row)
{
    return {QString::fromLatin1(name), FieldKind::Note, QString::fromUtf8(label), row, 0, {}, Plain, 0, {}};
}

// Row stays 0 because the box's panel, not a row, places it.
Field box(const char* name, const char* caption, int panel)
{
    return {QString::fromLatin1(name), FieldKind::Box, QString::fromUtf8(caption), 0, 0, {}, Plain, panel, {}};
}

// With an empty name it is never a control, and isText never selects it for storing.
Field subheading(const char* text, int row)
{
    return {QString(), FieldKind::Subheading, QString::fromUtf8(text), row, 0, {}, Plain, 0, {}};
}

// Each caption takes the next number: boxes("CH", 21, fourteen captions) gives CH21 to CH34.
std::vector<Field> boxes(const char* prefix, int first, const std::vector<const char*>& captions, int panel)
{
    std::vector<Field> fields;
    for (const char* caption : captions) {
        const QByteArray name = QByteArray(prefix) + QByteArray::number(first++);
        // name outlives the call, and box converts the text to a QString before the buffer is
        // freed.
        fields.push_back(box(name.constData(), caption, panel));
    }
    return fields;
}

void append(Group& group, std::vector<Field> fields)
{
    for (Field& f : fields)
        group.fields.push_back(std::move(f));
}

// Example: finishes("ED25", 21, ...) yields ED25 on row 1, then CB21 "Tetos:" to CB25 on row 1 and
// CB26 "Pisos Quentes:" to CB30 "Portas Externas:" on row 2.
std::vector<Field> finishes(const char* floors, int firstCombo, const QStringList& warmWalls, const char* coldFloors)
{
    struct Finish {
        const char* label;
        QStringList items;
    };
    // The ten entries line up with the combos by index, so the loop's bound of 10 must match this
    // array's length.
    const Finish list[] = {
        {"Tetos:", items::ceilings()},          {"Forros:", items::linings()},
        {"Paredes:", items::walls()},           {"Rev. Paredes Quentes:", warmWalls},
        {"Rev. Paredes Frias:", items::coldWallFinishes()}, {"Pisos Quentes:", items::warmFloors()},
        {coldFloors, items::coldFloors()},      {"Esquadrias:", items::windowFrames()},
        {"Portas Internas:", items::doors()},   {"Portas Externas:", items::doors()},
    };
    std::vector<Field> fields{whole(floors, "Nº de Pavimentos:", 1, 4)};
    for (int i = 0; i < 10; ++i) {
        const QByteArray name = "CB" + QByteArray::number(firstCombo + i);
        fields.push_back(combo(name.constData(), list[i].label, i < 5 ? 1 : 2, list[i].items));
    }
    return fields;
}

// ----- the family's header groups ------------------------------------------------------------

Group identificationGroup(const QStringList& states)
{
    return {QStringLiteral("Identificação:"),
            false,
            {edit("Ed1", "Nº Identificação:", 1, 5), edit("Ed2", "Logradouro (Rua, Av, Praça etc):", 1, 56),
             edit("Ed3", "Nº:", 1, 7), edit("Ed4", "Complemento:", 2, 7), edit("Ed5", "Bairro:", 2, 24),
             edit("Ed6", "Cidade:", 2, 23), stateCombo("Cb1", 2, states)},
            {}};
}

Group sourcesGroup(int firstEdit)
{
    // With firstEdit 7 the informant, phone, mobile, company and value edits are Ed7 to Ed11,
    // after identification's Ed1 to Ed6.
    auto numbered = [firstEdit](int i) { return QByteArray("Ed") + QByteArray::number(firstEdit + i); };
    const QByteArray informant = numbered(0), phone = numbered(1), mobile = numbered(2), company = numbered(3),
                     value = numbered(4);
    // true marks the group sample-only, so roleGroups drops it from subject sheets.
    return {QStringLiteral("Fontes de Informações:"),
            true,
            {edit(informant.constData(), "Informante:", 1, 8), edit(phone.constData(), "Telefone:", 1, 10),
             edit(mobile.constData(), "Celular:", 1, 10), edit(company.constData(), "Empresa:", 1, 23),
             date("ME1", "Data da Informação:", 1),
             combo("Cb2", "Fonte da Pesquisa:", 2,
                   {QStringLiteral("Anúncio  Local"), QStringLiteral("Jornal"), QStringLiteral("Revista"),
                    QStringLiteral("Internet"), QStringLiteral("Indicação"), QStringLiteral("Outros")}),
             combo("Cb3", "Forma de Negócio:", 2,
                   {QStringLiteral("Locação Ofertada"), QStringLiteral("Venda Ofertada"),
                    QStringLiteral("Locação Efetivada"), QStringLiteral("Venda Efetivada")}),
             money(value.constData(), "Valor (R$):", 2, 13),
             combo("Cb4", "Forma Pagamento:", 2,
                   {QStringLiteral("A Vista"), QStringLiteral("Semanal"), QStringLiteral("Quinzenal"),
                    QStringLiteral("Mensal"), QStringLiteral("Bimestral"), QStringLiteral("Semestral"),
                    QStringLiteral("Anual"), QStringLiteral("Outros")}),
             date("ME2", "Data efetivação do negócio:", 2), note("RE1", "Observações:", 3)},
            {}};
}

std::vector<Field> surroundingsBoxes()
{
    // CBox1 to CBox18; mirrorName maps these to ET1 to ET18.
    return boxes("CBox", 1,
                 {"Rede de Água", "Rede de Esgoto", "Fossa Séptica", "Rede Elétrica", "Rede de Telefone",
                  "Pavimentação", "Coleta de Lixo", "Transporte Coletivo", "Gás Canalizado", "Rede Bancária",
                  "Comércio", "Iluminação Pública", "Escola", "Saúde", "Segurança Pública", "Segurança Privada",
                  "Lazer", "Outros"});
}

BoxPanel surroundingsPanel(int lastRow)
{
    // An untitled frame at the group's right, rows 1 to lastRow, three columns filled downwards.
    return {QString(), QString(), BoxPanel::Place::Right, 1, lastRow, 3, true};
}

Group surroundingsGroup()
{
    Group g{QStringLiteral("Características do Entorno:"),
            false,
            {combo("CB5", "Padrão de Aproveitamento:", 1, items::landUse()),
             combo("CB6", "Topografia:", 1,
                   {QStringLiteral("Plana"), QStringLiteral("Semiplana"), QStringLiteral("Acidentada"),
                    QStringLiteral("Mista")}),
             combo("CB7", "Padrão Construtivo:", 2, items::constructionStandard()),
             combo("CB8", "Estacionamento nas Vias:", 2,
                   {QStringLiteral("Livre"), QStringLiteral("Não Permitido"), QStringLiteral("Regulamentado"),
                    QStringLiteral("Misto")}),
             decimal("Ed12", "Largura da Via (m):", 3, 12), note("RE2", "Observações:", 4)},
            {surroundingsPanel(3)}};
    // Appended after RE2, so the boxes follow the note in tab order.
    append(g, surroundingsBoxes());
    return g;
}

Group lotGroup()
{
    // A copy of the shared list, so prepending "Condomínio Fechado" changes only this group's
    // combo.
    QStringList location = items::location();
    location.prepend(QStringLiteral("Condomínio Fechado"));
    return {QStringLiteral("Características do Lote:"),
            false,
            {combo("CB9", "Localização:", 1, location), combo("CB10", "Forma:", 1, items::lotShape()),
             combo("CB11", "Topografia:", 1, items::lotTopography()),
             combo("CB12", "Situação:", 1, items::lotSituation()),
             combo("CB13", "Superfície:", 1, items::lotSurface()),
             combo("CB14", "Cota/Logradouro:", 1, items::streetLevel()), decimal("ED13", "Área Total (m2):", 2, 16),
             whole("ED14", "Nº de Frentes:", 2, 4), decimal("ED15", "Frente Principal (m):", 2, 12),
             decimal("ED16", "Lateral Direita (m):", 2, 12), decimal("ED17", "Lateral Esquerda (m):", 2, 12),
             decimal("ED18", "Fundos (m):", 2, 12), edit("ED19", "Relação Frente:Fundos:", 2, 6),
             note("RE3", "Observações:", 3)},
            {}};
}

void setFamilyRoles(SheetDescriptor& sheet, const char* formBase, SheetPrintKind samplePrint,
                    SheetPrintKind subjectPrint, HowTo sampleGuide, HowTo subjectGuide, const char* sampleFileType,
                    const char* subjectFileType)
{
    // The heading is built from typeName, so typeName must be set before this call. Frame, arrow
    // guard and the other RoleSheet members keep their defaults for the caller to change.
    const QString heading = QStringLiteral("Formulário de ") + sheet.typeName;
    sheet.sample.formName = QString::fromLatin1(formBase);
    sheet.sample.heading = heading + QStringLiteral(" - Amostra");
    sheet.sample.print = samplePrint;
    sheet.sample.guide = sampleGuide;
    sheet.sample.fileType = QString::fromLatin1(sampleFileType);
    sheet.subject.formName = QString::fromLatin1(formBase) + QStringLiteral("V");
    sheet.subject.heading = heading + QStringLiteral(" - Avaliando");
    sheet.subject.print = subjectPrint;
    sheet.subject.guide = subjectGuide;
    sheet.subject.fileType = QString::fromLatin1(subjectFileType);
}

// ----- derived ---------------------------------------------------------------------------------

const SheetDescriptor& sheetDescriptor(SheetType type)
{
    // Built once, on the first call. The array is indexed by the SheetType's value, so this order
    // must follow the enum, and at() throws std::out_of_range for a value outside 0 to 8.
    static const std::array<SheetDescriptor, 9> sheets{
        warehouseSheet(), lotSheet(),  apartmentSheet(),         detachedHouseSheet(),
        tractSheet(),     shopSheet(), semiDetachedHouseSheet(), officeRoomSheet(),
        customSheet(),
    };
    return sheets.at(static_cast<std::size_t>(type));
}

// The pointers point into sheet.groups and stay valid only while the descriptor lives.
std::vector<const Group*> roleGroups(const SheetDescriptor& sheet, SheetRole role)
{
    std::vector<const Group*> groups;
    for (const Group& g : sheet.groups)
        if (role == SheetRole::Sample || !g.sampleOnly)
            groups.push_back(&g);
    return groups;
}

// Searches every group whatever the role; the first match wins, so a repeated name hides any later
// field.
const Field* fieldNamed(const SheetDescriptor& sheet, const QString& name)
{
    for (const Group& g : sheet.groups)
        for (const Field& f : g.fields)
            if (f.name == name)
                return &f;
    return nullptr;
}

QString groupCaption(const Group& group, int number)
{
    // groupCaption(g, 3) gives "3) Características do Entorno:".
    return QString::number(number) + QStringLiteral(") ") + group.title;
}

namespace {

bool isText(FieldKind kind)
{
    return kind == FieldKind::Edit || kind == FieldKind::Combo || kind == FieldKind::StateCombo ||
           kind == FieldKind::Note;
}

// Captureless lambdas convert to this function pointer, as dateFields and boxFields pass them.
QStringList fieldsOfKind(const SheetDescriptor& sheet, SheetRole role, bool (*wanted)(FieldKind))
{
    QStringList names;
    for (const Group* g : roleGroups(sheet, role))
        for (const Field& f : g->fields)
            if (wanted(f.kind))
                names << f.name;
    return names;
}

// Strips trailing digits: "CBox7" gives "CBox" and "CH21" gives "CH".
QString boxPrefix(const QString& box)
{
    qsizetype digits = box.size();
    while (digits > 0 && box.at(digits - 1).isDigit())
        --digits;
    return box.left(digits);
}

} // namespace

// "ED13" gives 13; a name with no trailing digits gives an empty tail, which toInt reads as 0.
int controlNumber(const QString& name)
{
    qsizetype start = name.size();
    while (start > 0 && name.at(start - 1).isDigit())
        --start;
    return name.mid(start).toInt();
}

QStringList storedTextFields(const SheetDescriptor& sheet, SheetRole role)
{
    const QStringList tabOrder = fieldsOfKind(sheet, role, isText);
    // Without a storedOrder the tab order is used. Otherwise storedOrder is kept as written but
    // filtered to this role's text fields, so sample-only fields and names that are not text
    // fields drop out.
    if (sheet.storedOrder.isEmpty())
        return tabOrder;
    QStringList order;
    for (const QString& name : sheet.storedOrder)
        if (tabOrder.contains(name))
            order << name;
    return order;
}

QStringList dateFields(const SheetDescriptor& sheet, SheetRole role)
{
    return fieldsOfKind(sheet, role, [](FieldKind k) { return k == FieldKind::Date; });
}

QStringList boxFields(const SheetDescriptor& sheet, SheetRole role)
{
    QStringList names = fieldsOfKind(sheet, role, [](FieldKind k) { return k == FieldKind::Box; });
    // Stable sort: CBox boxes come first, then by number. CH3, CBox2, CH1 becomes CBox2, CH1, CH3,
    // and names with equal standing keep their tab order.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const bool aSurroundings = boxPrefix(a) == QLatin1String("CBox");
        const bool bSurroundings = boxPrefix(b) == QLatin1String("CBox");
        if (aSurroundings != bSurroundings)
            return aSurroundings;
        return controlNumber(a) < controlNumber(b);
    });
    return names;
}

QString mirrorName(const QString& box)
{
    // Any prefix but "CBox" maps to "EK": "CBox7" gives "ET7" and "CH21" gives "EK21".
    const QString prefix = boxPrefix(box) == QLatin1String("CBox") ? QStringLiteral("ET") : QStringLiteral("EK");
    return prefix + QString::number(controlNumber(box));
}

} // namespace sheets
