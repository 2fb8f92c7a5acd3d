/*
 * A data sheet whose characteristics the appraiser names: title and value pairs laid out four to a
 * line, with a row of numbered radios that, through an ItemCountSelector, sets how many pairs are
 * in use. The editable combo CE1 holds the sheet's title, and each change of its text becomes the
 * heading. customSheet describes the sheet for both roles. The constructor builds the body and
 * then the title inside a control batch, clears the sheet and registers it with the stored work.
 * For storing and printing, the fields named by cipherFields and storedBesides are declared with
 * their widths and the count goes last; storedKind and printed both depend on that order.
 */
#include "datasheets/CustomDataSheet.h"

#include "common/ItemCountSelector.h"
#include "datasheets/SheetItems.h"
#include "datasheets/SheetLayout.h"
#include "datasheets/SheetStoredWork.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/KeyFilters.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>

using namespace platform;
using namespace sheets;

namespace {

constexpr int Left = 4;
constexpr int Gap = 6;
// Typing limit of each title and value, and also their stored width.
constexpr int PairLimit = 20;
// The stored width of CE1 and CB5 is the larger of these limits and their longest list item.
constexpr int TitleTyped = 30;
constexpr int TypeTyped = 20;
const QString NewTitle = QStringLiteral("FORMULÁRIO PERSONALIZADO");

// Nine titles: the custom one first, then one per type, e.g. "Formulário de Loja - Amostra" for
// the sample.
QStringList titles(SheetRole role)
{
    const QString end = role == SheetRole::Sample ? QStringLiteral(" - Amostra") : QStringLiteral(" - Avaliando");
    QStringList list{QStringLiteral("Formulário Personalizado") + end};
    for (const char* type : {"Apartamento", "Casa Isolada", "Casa Geminada", "Galpão", "Gleba Urbanizável", "Loja",
                             "Lote", "Sala"})
        list << QStringLiteral("Formulário de ") + QString::fromUtf8(type) + end;
    return list;
}

QStringList propertyTypes()
{
    return {QStringLiteral("Apartamento"), QStringLiteral("Casa Isolada"), QStringLiteral("Casa Geminada"),
            QStringLiteral("Galpão"),      QStringLiteral("Gleba Urbanizável"), QStringLiteral("Lote"),
            QStringLiteral("Loja"),        QStringLiteral("Sala"),          QStringLiteral("Outros")};
}

// Returns the larger of typed and the longest item. For CB5 the longest type, "Gleba Urbanizável",
// has 17 characters, so 20 is used; for CE1 in the subject role "Formulário de Gleba Urbanizável -
// Avaliando" has 43, which beats 30.
int longest(const QStringList& items, int typed)
{
    int n = typed;
    for (const QString& item : items)
        n = std::max(n, static_cast<int>(item.size()));
    return n;
}

QFont inputFont()
{
    return Font::arial(12);
}

// "T7", "E12": a field of a characteristic.
bool isPair(const QString& name)
{
    // Compiled once. The whole name must match, so the hidden "ET3" fails because its second
    // character is not a digit, and so do "CE1" and "CB5".
    static const QRegularExpression pattern(QStringLiteral("^[TE][0-9]+$"));
    return pattern.match(name).hasMatch();
}

} // namespace

namespace sheets {

SheetDescriptor customSheet()
{
    SheetDescriptor d;
    d.typeName = QStringLiteral("Personalizado");
    d.groups = {identificationGroup(items::states()), sourcesGroup(7)};
    // Outer width of 816 px and a 20 px scroll step for this sheet.
    d.outerWidth = 816;
    d.scrollStep = 20;
    for (const SheetRole role : {SheetRole::Sample, SheetRole::Subject}) {
        const bool sample = role == SheetRole::Sample;
        RoleSheet& r = sample ? d.sample : d.subject;
        r.formName = sample ? QStringLiteral("FormBPersonalizado") : QStringLiteral("FormBPersonalizadoV");
        // The heading starts as the first, custom, title of the role.
        r.heading = titles(role).first();
        r.frame.headingHeight = 82;
        r.print = sample ? SheetPrintKind::BPersonalizado : SheetPrintKind::BPersonalizadoV;
        r.guide = sample ? HowTo::Personalizado : HowTo::PersonalizadoV;
        r.fileType = sample ? QStringLiteral("FPS") : QStringLiteral("FVS");
    }
    return d;
}

} // namespace sheets

CustomDataSheet::CustomDataSheet(SheetRole role) : PropertyDataSheet(SheetType::Personalizado, role)
{
    // Body before title: buildBody places its boxes below the groups that already exist.
    beginControlBatch();
    buildBody();
    buildTitle();
    endControlBatch();
    Limpar();
    // The sheet opens with its design texts: the first title empty, the title the sheet's own.
    T[0]->clear();
    CE1->setEditText(descriptor().role(role).heading);
    // Watched before startedAfresh, so the stored work begins from this cleared sheet.
    storedWork().watch(this);
    storedWork().startedAfresh();
}

void CustomDataSheet::buildBody()
{
    QWidget* c = client();
    // QRect::bottom() is one pixel short of top plus height, hence the +1 before the gap.
    int top = Groups.last()->geometry().bottom() + 1 + Gap;

    // The property type beside the count of characteristics.
    const int boxHeight = 20 + 4 * 19 + 8;
    // 20 + 4·19 + 8 = 104 px, room for four lines of radios 19 px apart.
    GroupBox3 = groupBox(c, QStringLiteral("GroupBox3"), {Left, top, 200, boxHeight},
                         QStringLiteral("Tipo do Imóvel:"), Font::arial(13).bold());
    CB5 = combo(GroupBox3, QStringLiteral("CB5"), {10, 40, 180, 22}, propertyTypes(), ComboKind::FreeText, inputFont());
    setColors(CB5, Colors::cream);
    // Starts 206 px right, GroupBox3's 200 px plus Gap, and takes the rest of GroupWidth.
    GroupBox2 = groupBox(c, QStringLiteral("GroupBox2"), {Left + 206, top, GroupWidth - 206, boxHeight},
                         QStringLiteral("Selecione o nº de itens desejado:"), Font::arial(13).bold());
    top += boxHeight + Gap;

    // The number differs by role: 3) for the sample, 2) for the subject.
    Label4 = label(c, QStringLiteral("Label4"), {Left + 4, top + 12},
                   role() == SheetRole::Sample ? QStringLiteral("3) Características do Imóvel:")
                                               : QStringLiteral("2) Características do Imóvel:"),
                   Font::arial(13).bold(), Colors::blue);
    label(c, QStringLiteral("Label2"), {330, top + 12}, QStringLiteral("Exemplo:"), Font::arial(12).bold());
    label(c, QStringLiteral("Label11"), {440 - 50, top + 2}, QStringLiteral("Título:"), inputFont());
    label(c, QStringLiteral("Label13"), {440 - 95, top + 27}, QStringLiteral("Característica:"), inputFont());
    Edit1 = edit(c, QStringLiteral("Edit1"), {445, top, 190, 22}, Font::arial(12).bold());
    Edit2 = edit(c, QStringLiteral("Edit2"), {445, top + 24, 190, 22}, Font::arial(12).bold());
    Edit1->setText(QStringLiteral("Padrão de Acabamento:"));
    Edit2->setText(QStringLiteral("Normal / Alto"));
    setColors(Edit1, Colors::face);
    setColors(Edit2, Colors::moneyGreen);
    // The example pair only shows how a title and value look; it is neither editable nor reached
    // by Tab.
    for (QLineEdit* example : {Edit1, Edit2}) {
        example->setReadOnly(true);
        setTabStop(example, false);
    }
    top += 52;

    // Ten lines of four pairs, each title above its value.
    constexpr int PairWidth = 184, PairPitch = 190, LinePitch = 52;
    Panel2 = panel(c, QStringLiteral("Panel2"), {Left, top, GroupWidth, 10 * LinePitch + 6}, QColor(), Bevel::Lowered);
    for (int n = 1; n <= PairCount; ++n) {
        // For n = 6: x = 5 + 1·190 = 195 and y = 6 + 1·52 = 58, so T6 sits at 58 and E6 at 80.
        const int x = 5 + ((n - 1) % 4) * PairPitch, y = 6 + ((n - 1) / 4) * LinePitch;
        QLineEdit* t = edit(Panel2, QStringLiteral("T%1").arg(n), {x, y, PairWidth, 22}, inputFont());
        QLineEdit* e = edit(Panel2, QStringLiteral("E%1").arg(n), {x, y + 22, PairWidth, 22}, inputFont());
        for (QLineEdit* field : {t, e}) {
            installTypingLimit(field, PairLimit);
            installEnterKeyAdvance(field);
            // Registered under its name, so control("T6") and declaredFields can find it.
            addControl(field);
        }
        T << t;
        E << e;
    }
    top += Panel2->height() + Gap;

    Pn2 = panel(c, QStringLiteral("Pn2"), {Left, top, GroupWidth, 66}, QColor(), Bevel::Lowered);
    label(Pn2, QStringLiteral("Label12"), {8, 4}, QStringLiteral("Observações:"), inputFont());
    RE2 = richEdit(Pn2, QStringLiteral("RE2"), {8, 20, GroupWidth - 16, 38}, inputFont());
    setColors(RE2, Colors::cream);
    // Tab is typed into the note instead of moving the focus.
    RE2->setTabChangesFocus(false);
    RE2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    installTwoLineNote(RE2, 2);

    // The count after the note in the tab order, then the title.
    for (int n = 1; n <= PairCount; ++n) {
        const int i = n - 1;
        // Ten radios to a line: R15 (i = 14) sits at x = 12 + 4·55 = 232, y = 26 + 19 = 45.
        R << radio(GroupBox2, QStringLiteral("R%1").arg(n), {12 + (i % 10) * 55, 26 + (i / 10) * 19, 50, 17},
                   QString::number(n), inputFont());
    }
    R[0]->setChecked(true);
    // Items numbers the radios from 1 and holds one row of two cells per pair; after
    // setRowsInUse(1) only the first pair is in use.
    Items = new ItemCountSelector(this);
    Items->setRadios(1, R);
    for (int k = 0; k < PairCount; ++k)
        Items->addRow(QList<ItemCountSelector::Cell>{{T[k], {Colors::face, Colors::cream}, true},
                                                     {E[k], {Colors::moneyGreen, Colors::cream}, true}});
    Items->setRowsInUse(1);

    installEnterKeyAdvance(CB5);
    installComboArrowGuard(CB5);
    installTypingLimit(CB5, TypeTyped);
    // The example fields are registered too, after the pairs and the radios.
    for (QWidget* w : std::initializer_list<QWidget*>{CB5, RE2, Edit1, Edit2})
        addControl(w);
}

void CustomDataSheet::buildTitle()
{
    Heading->setObjectName(QStringLiteral("Label15"));
    // The heading moves to the top of Panel1 to leave room for the title combo below it.
    Heading->place({Heading->placed().x(), 5});
    constexpr int TitleWidth = 360;
    // Centres the 360 px combo and its label in GroupWidth.
    const int x = (GroupWidth - TitleWidth) / 2;
    Label14 = label(Panel1, QStringLiteral("Label14"), {x, 36}, QStringLiteral("Selecione o Formulário:"),
                    Font::arial(12).bold(), Colors::white);
    CE1 = combo(Panel1, QStringLiteral("CE1"), {x, 52, TitleWidth, 22}, titles(role()), ComboKind::Editable,
                Font::arial(12).bold());
    setColors(CE1, Colors::cream);
    installTypingLimit(CE1, TitleTyped);
    installEnterKeyAdvance(CE1);
    // Choosing an item or typing both change the text, so each edit of the title is mirrored in
    // the heading at once.
    onSignal(CE1, &QComboBox::currentTextChanged, this, [this] { CE1Change(); });
    addControl(CE1);

    for (int n = 1; n <= PairCount; ++n) {
        // One hidden, unfocusable field per pair; Limpar empties them all.
        QLineEdit* hidden = edit(Panel1, QStringLiteral("ET%1").arg(n), {0, 0, 20, 21});
        hidden->setFocusPolicy(Qt::NoFocus);
        hidden->hide();
        ET << hidden;
        addControl(hidden);
    }
}

int CustomDataSheet::count() const
{
    return Items->count();
}

QWidget* CustomDataSheet::firstField() const
{
    return CE1;
}

void CustomDataSheet::CE1Change()
{
    setHeading(CE1->currentText());
}

// The hidden fields are emptied before the base clears the shared groups, then the type, the note
// and the count are reset to one pair.
void CustomDataSheet::Limpar()
{
    for (QLineEdit* hidden : ET)
        hidden->setText(QString());
    PropertyDataSheet::Limpar();
    emptyInput(CB5);
    emptyInput(RE2);
    Items->run(1);
    Items->choose(1);
    T[0]->setText(QStringLiteral("Título 1"));
    E[0]->clear();
    // Setting the text fires CE1Change, so the heading also becomes NewTitle.
    CE1->setEditText(NewTitle);
}

// The base closes first; the QSignalBlocker keeps CE1Change from passing the empty title on to the
// heading.
void CustomDataSheet::FormClose()
{
    PropertyDataSheet::FormClose();
    // The title is emptied; the heading keeps its text.
    const QSignalBlocker quiet(CE1);
    CE1->setEditText(QString());
}

// ----- stored work and printing ------------------------------------------------------------------

QStringList CustomDataSheet::cipherFields() const
{
    // The order is the stored order: CE1, the base fields, CB5 for the sample only, then T1, E1,
    // T2, E2 and so on. storedKind counts on titles and values alternating.
    QStringList names{QStringLiteral("CE1")};
    names << PropertyDataSheet::cipherFields();
    if (role() == SheetRole::Sample)
        names << QStringLiteral("CB5");
    for (int n = 1; n <= PairCount; ++n)
        names << QStringLiteral("T%1").arg(n) << QStringLiteral("E%1").arg(n);
    return names;
}

QStringList CustomDataSheet::storedBesides() const
{
    // CB5 is ciphered for the sample but listed here for the subject, so each role stores it
    // exactly once.
    if (role() == SheetRole::Sample)
        return {QStringLiteral("RE2"), QStringLiteral("ME1"), QStringLiteral("ME2")};
    return {QStringLiteral("CB5"), QStringLiteral("RE2")};
}

StoredFields::Declaration CustomDataSheet::declaredFields() const
{
    using StoredWork::Field;
    StoredFields::Declaration fields;
    // Names are declared in the order of cipherFields followed by storedBesides.
    for (const QString& name : cipherFields() + storedBesides()) {
        QWidget* input = control(name);
        if (name == QLatin1String("CE1"))
            fields.text(input, Field::text(longest(titles(role()), TitleTyped)));
        else if (name == QLatin1String("CB5"))
            fields.text(input, Field::text(longest(propertyTypes(), TypeTyped)));
        else if (name == QLatin1String("RE2"))
            fields.text(input, Field::text(0, 2));
        else if (isPair(name))
            fields.text(input, Field::text(PairLimit));
        else
            declareSheetField(fields, name);
    }
    // Declared last: storedKind takes the count from the final field and printed from
    // record.fields.last(). Anything declared after it would break both.
    fields.count(StoredFields::Control::counter(Items), 1, PairCount);
    return fields;
}

StoredWork::FileKind CustomDataSheet::storedKind() const
{
    // Rebuilt on each call from the controls as they stand.
    const StoredFields::Declaration fields = declaredFields();
    // No characteristic above the count holds a text.
    const int firstPair = fields.indexOf(T[0]);
    const int countField = fields.size() - 1;
    return fields.fileKind(descriptor().role(role()).fileType,
                           QStringLiteral("Ficha Personalizada") + (role() == SheetRole::Sample
                                                                        ? QStringLiteral(" - Amostra")
                                                                        : QStringLiteral(" - Avaliando")),
                           {}, [firstPair, countField](const StoredWork::Record& record) {
                               // With a count of 3, pairs from index 3 on, at firstPair + 6 and +
                               // 7 onward, must be empty. A count that is not a number reads as 0,
                               // so every pair must then be empty.
                               const int n = record.fields.value(countField).toInt();
                               for (int k = n; k < PairCount; ++k)
                                   if (!record.fields.value(firstPair + 2 * k).isEmpty() ||
                                       !record.fields.value(firstPair + 2 * k + 1).isEmpty())
                                       return false;
                               return true;
                           });
}

PrintedSheet CustomDataSheet::printed() const
{
    // The base groups come first and the custom groups are added after them.
    PrintedSheet sheet = PropertyDataSheet::printed();
    const StoredFields::Declaration fields = declaredFields();
    const StoredWork::Record record = fields.record();
    const auto value = [&](const QWidget* input) { return fields.printed(record, input); };
    sheet.heading = value(CE1);
    sheet.groups << PrintedGroup{GroupBox3->title(),
                                 {PrintedItem{PrintedItem::Kind::Row,
                                              {PrintedField{QStringLiteral("Tipo do Imóvel:"), value(CB5), 1}}, {}, 1, {}}}};
    // A characteristic's value is a text of any kind; its title, which the appraiser names, tells
    // whether it is a quantity to print as a number.
    const int inUse = record.fields.last().toInt();
    PrintedGroup pairs{Label4->text(), {}};
    // Four pairs to a printed row: with 6 in use, the second row holds pairs 5 and 6 and two empty
    // fields.
    for (int k = 0; k < inUse; k += 4) {
        PrintedItem row{PrintedItem::Kind::Row, {}, {}, 1, {}};
        for (int i = k; i < k + 4; ++i)
            row.fields << (i < inUse ? PrintedField{value(T[i]), printedValue(value(T[i]), value(E[i])), 1}
                                     : PrintedField{});
        pairs.items << row;
    }
    sheet.groups << pairs;
    // The note goes last in a group of its own.
    sheet.groups << PrintedGroup{QStringLiteral("Observações:"),
                                 {PrintedItem{PrintedItem::Kind::Note, {PrintedField{QString(), value(RE2), 1}}, {}, 1, {}}}};
    return sheet;
}
