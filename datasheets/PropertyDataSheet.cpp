/*
 * Builds a property data sheet from its type's descriptor: a toolbar and heading panel, then one
 * group box for each group the role shows, with each field created in tab order and recorded by
 * name. Input behaviour such as Enter advance, typing limits, forbidden characters, arrow guards
 * and date masks is attached only after everything is built. The StoredWorkController, created
 * last, runs "Novo", "Abrir" and "Gravar" through record, fill and Limpar. Values pass through a
 * StoredFields declaration built from the descriptor's stored field names, and that declaration
 * also feeds printing. storedKind, record and fill all go through declaredFields, so a derived
 * sheet that overrides it changes what is saved and opened.
 */
#include "datasheets/PropertyDataSheet.h"

#include "app/UnitPrincipalSP.h"
#include "common/HowToUseForm.h"
#include "common/ItemCountSelector.h"
#include "common/UCalendario.h"
#include "common/UFoto.h"
#include "common/UFuncao.h"
#include "datasheets/SheetLayout.h"
#include "datasheets/SheetPrintDialogs.h"
#include "datasheets/SheetPrinting.h"
#include "platform/Controls.h"
#include "platform/DateMask.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/Icons.h"
#include "platform/KeyFilters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

using namespace platform;
using namespace sheets;

namespace {

// This is the left edge of the toolbar's content, the heading panel, every group box and the
// hidden mirror fields.
constexpr int ClientLeft = 4;
// This is the vertical space left below the heading panel and between one group box and the next.
constexpr int GroupGap = 6;
const QString DateMask = QStringLiteral("!99/99/0000;1;_");

QFont inputFont()
{
    return Font::arial(12);
}

// Sorts controls by the number in their names.
template <class T>
QList<T*> byNumber(QList<T*> controls)
{
    // The sort is stable, so controls whose names carry the same number keep their creation order.
    std::stable_sort(controls.begin(), controls.end(), [](const T* a, const T* b) {
        return controlNumber(a->objectName()) < controlNumber(b->objectName());
    });
    return controls;
}

} // namespace

// The base Form receives the role's form name, and the descriptor is kept whole for every later
// lookup.
PropertyDataSheet::PropertyDataSheet(SheetType type, SheetRole role)
    : Form(sheetDescriptor(type).role(role).formName), type_(type), role_(role), descriptor_(sheetDescriptor(type))
{
    setCaption(QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
    setBorderIcons(BorderIcons::SystemMenu);
    setColor(Colors::face);
    QMenuBar* bar = mainMenu();
    AnexoFotogrfico1 = menuItem(bar, QStringLiteral("AnexoFotogrfico1"), QStringLiteral("Anexo Fotográfico"));
    MduloSuporte1 = menuItem(bar, QStringLiteral("MduloSuporte1"), QStringLiteral("Módulo Suporte"));
    setOuterSize(descriptor_.outerWidth, 635);
    centreOnScreen();

    buildFrame();
    // The first group box starts GroupGap below the heading panel's bottom edge.
    int top = Panel1->geometry().bottom() + 1 + GroupGap;
    const std::vector<const Group*> groups = roleGroups(descriptor_, role_);
    // Groups are numbered from 1 in role order. The number goes into the caption and into any
    // subheading text.
    for (int i = 0; i < static_cast<int>(groups.size()); ++i)
        buildGroup(*groups[i], i + 1, top);

    // One hidden mirror field per check box, which only "Novo" touches.
    for (const QString& box : boxFields(descriptor_, role_)) {
        // Each mirror is named after its box through mirrorName. It is also registered in the
        // control map, so control() finds it like any field.
        QLineEdit* mirror = platform::edit(client(), mirrorName(box), {ClientLeft, 0, 20, 21}, inputFont());
        mirror->setMaxLength(2);
        mirror->setFocusPolicy(Qt::NoFocus);
        mirror->hide();
        mirrors_ << mirror;
        controls_[mirror->objectName()] = mirror;
    }

    setScrollable(descriptor_.scrollStep);
    setWheelScroll(true);
    setPageKeyScroll(descriptor_.pageKeys);
    // Guards go on only now, once every control exists: the forbidden-character guard needs Ed1,
    // and the filters walk the lists filled by buildGroup.
    connectInputs();
    applyOpeningTexts();
    // The callbacks let the controller reach the sheet. After a record is filled in, focus returns
    // to the first field. A fresh start runs Limpar, which a derived sheet may override, before
    // refocusing. A stored place is resolved to a control through the current declaration.
    stored_ = new StoredWorkController(
        *this, TbSalvar,
        {[this] { return storedKind(); }, [this] { return record(); },
         [this](const StoredWork::Record& r) {
             fill(r);
             firstField()->setFocus(Qt::OtherFocusReason);
         },
         [this] {
             Limpar();
             firstField()->setFocus(Qt::OtherFocusReason);
         },
         [this](const StoredWork::Place& p) { return declaredFields().controlAt(p); }});
    // This marks the just-built sheet as a fresh, unsaved work. It comes last, after the opening
    // texts are in place.
    stored_->startedAfresh();
}

void PropertyDataSheet::buildFrame()
{
    const RoleSheet& r = descriptor_.role(role_);
    QWidget* c = client();
    ToolBar1 = toolBar(c, QStringLiteral("ToolBar1"), {0, 0, 782, 29}, r.frame.toolBar);
    // The byte array must outlive the toolButtons call, since the print button's object name is
    // passed as its raw data.
    const QByteArray printName = r.printButton.toLatin1();
    toolButtons(ToolBar1, {{&TbNovo, "TbNovo", Icons::newFile(), "Novo"},
                           {&TbSair, "TbSair", Icons::exit(), "Sair"},
                           {&TbAbrir, "TbAbrir", Icons::open(), "Abrir"},
                           {&TbSalvar, "TbSalvar", Icons::save(), "Gravar"},
                           {&TbImprimir, printName.constData(), Icons::print(), "Imprimir"},
                           {&TbCalculadora, "TbCalculadora", Icons::calculator(), "Calculadora"},
                           {&TbCalendario, "TbCalendario", Icons::calendar(), "Calendário"},
                           {&ToolButton4, "ToolButton4", Icons::help(), "Como Utilizar"}});

    Panel1 = panel(c, r.frame.headingPanel, {ClientLeft, 31, GroupWidth, r.frame.headingHeight}, Colors::navy,
                   r.frame.headingBevel);
    Heading = label(Panel1, QStringLiteral("Label1"), {0, 0}, r.heading, Font::arial(21).bold(), Colors::silver);
    // The heading is centred in the panel. For example, if GroupWidth were 760 and the text 300
    // wide, x would be 230. The same formula on the heights centres it vertically.
    Heading->place({(GroupWidth - Heading->textSize().width()) / 2,
                    (r.frame.headingHeight - Heading->textSize().height()) / 2});

    onClick(TbNovo, this, &PropertyDataSheet::TbNovoClick);
    onClick(TbSair, this, &PropertyDataSheet::TbSairClick);
    onClick(TbAbrir, this, &PropertyDataSheet::TbAbrirClick);
    onClick(TbSalvar, this, &PropertyDataSheet::TbSalvarClick);
    onClick(TbImprimir, this, &PropertyDataSheet::TbImprimirClick);
    onClick(TbCalculadora, this, &PropertyDataSheet::TbCalculadoraClick);
    onClick(TbCalendario, this, &PropertyDataSheet::TbCalendarioClick);
    onClick(ToolButton4, this, &PropertyDataSheet::ToolButton4Click);
    onTriggered(AnexoFotogrfico1, this, &PropertyDataSheet::AnexoFotogrfico1Click);
    onTriggered(MduloSuporte1, this, &PropertyDataSheet::MduloSuporte1Click);
}

void PropertyDataSheet::buildGroup(const Group& group, int number, int& top)
{
    const GroupPlace& place = descriptorLayout(group);
    // Boxes are named by their position in Groups, so the names run GroupBox1, GroupBox2 and so on
    // in build order.
    QGroupBox* box = groupBox(client(), QStringLiteral("GroupBox%1").arg(Groups.size() + 1),
                              {ClientLeft, top, GroupWidth, place.height}, groupCaption(group, number),
                              Font::arial(13));
    setColors(box, QColor(), Colors::blue);
    Groups << box;
    // top is a running position shared by every buildGroup call. Each call moves it past its own
    // box plus the gap.
    top += place.height + GroupGap;

    // The group's controls sit on a clear layer over the group box that gives them all the
    // inputs' font and colours at once, black on cream, while the caption keeps its own.
    QWidget* content = new QWidget(box);
    content->setObjectName(box->objectName() + QStringLiteral("Fields"));
    content->setGeometry(0, 0, GroupWidth, place.height);
    content->setFont(inputFont());
    QPalette colours = content->palette();
    for (const QPalette::ColorRole face : {QPalette::Base, QPalette::Button})
        colours.setColor(face, Colors::cream);
    for (const QPalette::ColorRole ink : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        colours.setColor(ink, Colors::black);
    content->setPalette(colours);

    std::vector<QWidget*> panels;
    for (std::size_t p = 0; p < group.panels.size(); ++p) {
        const BoxPanel& bp = group.panels[p];
        // An unnamed panel takes the box name and its index from 1, for example "GroupBox5Panel1".
        const QString name = bp.name.isEmpty() ? QStringLiteral("%1Panel%2").arg(box->objectName()).arg(p + 1) : bp.name;
        panels.push_back(groupBox(content, name, place.panels[p], bp.caption, inputFont()));
    }

    // Created in tab order: the order of creation is the order Tab and Enter follow.
    for (std::size_t i = 0; i < group.fields.size(); ++i) {
        const Field& f = group.fields[i];
        const FieldPlace& at = place.fields[i];
        QWidget* input = nullptr;
        // A subheading is only a label. Its text receives the group number through arg, and it is
        // neither stored nor given input filters.
        if (f.kind == FieldKind::Subheading) {
            label(content, QStringLiteral("%1Label%2").arg(box->objectName()).arg(i + 1), at.label,
                  f.label.arg(number), Font::arial(13).bold(), Colors::blue);
            continue;
        }
        if (f.kind == FieldKind::Box) {
            // A check box is parented to the panel its field names, so f.panel must index one of
            // this group's panels.
            QCheckBox* check = checkBox(panels[f.panel], f.name, at.input, f.label);
            boxes_ << check;
            input = check;
        } else {
            label(content, QStringLiteral("Label") + f.name, at.label, f.label, inputFont());
            switch (f.kind) {
            case FieldKind::Edit: {
                QLineEdit* e = platform::edit(content, f.name, at.input, inputFont());
                edits_ << e;
                input = e;
                break;
            }
            case FieldKind::Combo:
            case FieldKind::StateCombo: {
                // State combos accept only list items. Other combos flagged Completes become
                // editable, and the rest become free-text combos.
                const bool listOnly = f.kind == FieldKind::StateCombo;
                const ComboKind kind = listOnly ? ComboKind::ListOnly
                                       : (f.flags & Completes) ? ComboKind::Editable
                                                               : ComboKind::FreeText;
                QComboBox* cb = combo(content, f.name, at.input, f.items, kind, inputFont());
                combos_ << cb;
                input = cb;
                break;
            }
            case FieldKind::Date: {
                QLineEdit* d = maskEdit(content, f.name, at.input, DateMask, inputFont());
                dates_ << d;
                input = d;
                break;
            }
            case FieldKind::Note: {
                QTextEdit* n = richEdit(content, f.name, at.input, inputFont());
                // Tab typed in a note stays inside the note instead of moving focus.
                n->setTabChangesFocus(false);
                n->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                notes_ << n;
                input = n;
                break;
            }
            default:
                break;
            }
        }
        // These two properties are what connectInputs reads back later. A limit of 0 means typing
        // is not capped.
        input->setProperty("sheetFlags", f.flags);
        input->setProperty("sheetLimit", f.limit);
        controls_[f.name] = input;
    }
}

void PropertyDataSheet::connectInputs()
{
    const RoleSheet& r = descriptor_.role(role_);
    // Ed1 is handed to every forbidden-character guard. If the sheet has no Ed1, this is null.
    QWidget* first = control(QStringLiteral("Ed1"));
    auto limit = [](QWidget* w) { return w->property("sheetLimit").toInt(); };
    auto flags = [](QWidget* w) { return w->property("sheetFlags").toUInt(); };
    // The lambda captures the role sheet by reference, which is safe because it is used only
    // within this call.
    auto refuseCharacters = [&](QWidget* w) {
        if (r.forbiddenCharacters)
            installForbiddenCharGuard(w, first, ForbiddenCharacterMessage);
    };

    for (QLineEdit* e : edits_) {
        installEnterKeyAdvance(e);
        if (limit(e) > 0)
            installTypingLimit(e, limit(e));
        refuseCharacters(e);
    }
    for (QComboBox* cb : combos_) {
        // Editable combos behave like edits. List-only combos get their own handler and no
        // character guard.
        if (cb->isEditable()) {
            installEnterKeyAdvance(cb);
            refuseCharacters(cb);
        } else {
            installListOnlyCombo(cb);
        }
        // A typing limit means anything only on a combo that accepts typing, so list-only combos
        // never receive one.
        if (limit(cb) > 0 && cb->isEditable())
            installTypingLimit(cb, limit(cb));
        // Both conditions must hold: the role's guard is on and the field is not flagged
        // Unguarded.
        if (r.arrowGuard && !(flags(cb) & Unguarded))
            installComboArrowGuard(cb);
    }
    for (QLineEdit* d : dates_) {
        installNumericKeyFilter(d);
        installDateMaskGuard(d);
    }
    // Each note is held to two lines by installTwoLineNote.
    for (QTextEdit* n : notes_)
        installTwoLineNote(n, 2);
    for (QCheckBox* b : boxes_) {
        installEnterKeyAdvance(b);
        refuseCharacters(b);
    }
}

void PropertyDataSheet::applyOpeningTexts()
{
    // An opening text whose name matches no combo is simply ignored.
    for (const auto& [name, text] : descriptor_.role(role_).openingTexts)
        for (QComboBox* cb : combos_)
            if (cb->objectName() == name)
                cb->setEditText(text);
}

QWidget* PropertyDataSheet::control(const QString& name) const
{
    const auto it = controls_.find(name);
    // An unknown name returns null. Callers such as firstField and declareSheetField dereference
    // the result, so the name must have been registered.
    return it == controls_.end() ? nullptr : it->second;
}

bool PropertyDataSheet::isModified() const
{
    return stored_->unsaved();
}

const QString& PropertyDataSheet::fileName() const
{
    return stored_->fileName();
}

// A derived sheet registers its own controls here so that control() and cipher lookups find them.
// A name already present is replaced.
void PropertyDataSheet::addControl(QWidget* input)
{
    controls_[input->objectName()] = input;
}

void PropertyDataSheet::setHeading(const QString& text)
{
    Heading->setText(text);
    // Only x is recomputed after the text changes. The vertical position set in buildFrame is
    // kept.
    Heading->place({(GroupWidth - Heading->textSize().width()) / 2, Heading->placed().y()});
}

// ----- values ------------------------------------------------------------------------------------

void PropertyDataSheet::declareSheetField(StoredFields::Declaration& fields, const QString& name) const
{
    QWidget* input = control(name);
    // The name must be a field of the descriptor, because the lookup result is dereferenced
    // without a check.
    const sheets::Field& f = *fieldNamed(descriptor_, name);
    switch (f.kind) {
    case FieldKind::Box:
        fields.check(input);
        return;
    case FieldKind::Date:
        // Kept as the mask shows it, blank throughout while nothing is typed.
        fields.date(StoredFields::Control::shownMask(input), storedField(descriptor_, role_, name));
        return;
    case FieldKind::StateCombo:
        fields.item(input, storedField(descriptor_, role_, name));
        return;
    case FieldKind::Edit:
        // An edit with a quantity is stored as a number of that quantity. Any other edit falls
        // through and is stored as text.
        if (f.quantity) {
            fields.number(input, *f.quantity, storedField(descriptor_, role_, name));
            return;
        }
        break;
    default:
        break;
    }
    // Free text: an edit, a combo typed into, a note.
    fields.text(input, storedField(descriptor_, role_, name));
}

StoredFields::Declaration PropertyDataSheet::sheetFields() const
{
    StoredFields::Declaration fields;
    // The order of storedFields becomes the order of values in the record, so it also fixes each
    // field's index.
    for (const QString& name : storedFields(descriptor_, role_))
        declareSheetField(fields, name);
    return fields;
}

StoredFields::Declaration PropertyDataSheet::declaredFields() const
{
    return sheetFields();
}

SheetValues PropertyDataSheet::values() const
{
    // The counts of stored text fields and date fields let sheetValues split the flat record into
    // its parts.
    return sheetValues(sheetFields().record(), static_cast<int>(storedTextFields(descriptor_, role_).size()),
                       static_cast<int>(dateFields(descriptor_, role_).size()));
}

void PropertyDataSheet::setValues(const SheetValues& values)
{
    // The values are turned back into a record and filled through the same declaration, so they
    // must follow the same field order.
    sheetFields().fill(sheetRecord(values));
}

PrintedSheet PropertyDataSheet::printed() const
{
    // Printed from the record, each value by the kind its field declares.
    const StoredFields::Declaration fields = sheetFields();
    const StoredWork::Record record = fields.record();
    // A value is found by the field's index in the declaration. A control that is absent from it
    // gives the index lookup's default.
    const auto stored = [&](const QString& name) { return record.fields.value(fields.indexOf(control(name))); };
    // A box counts as ticked only when its stored value is exactly "1".
    const auto ticked = [&](const QString& box) { return stored(box) == QLatin1String("1"); };
    // A date prints as the sheet shows it, its blank places kept (" 5/ 3/2026"); with no digit
    // typed, it prints nothing.
    const auto printedValue = [&](const Field& f) {
        const QString value = fields.printed(record, control(f.name));
        return f.kind == FieldKind::Date && !value.isEmpty() ? stored(f.name) : value;
    };
    PrintedSheet sheet;
    sheet.heading = descriptor_.role(role_).heading;
    const std::vector<const Group*> groups = roleGroups(descriptor_, role_);
    for (int gi = 0; gi < static_cast<int>(groups.size()); ++gi) {
        const Group& g = *groups[gi];
        const GroupPlace& place = descriptorLayout(g);
        PrintedGroup printedGroup{groupCaption(g, gi + 1), {}};

        auto panelItem = [&](int p) {
            const BoxPanel& bp = g.panels[p];
            QList<PrintedBox> inTabOrder;
            for (const Field& f : g.fields)
                if (f.kind == FieldKind::Box && f.panel == p)
                    inTabOrder << PrintedBox{f.label, ticked(f.name)};
            return PrintedItem{PrintedItem::Kind::Boxes, {}, bp.caption, bp.columns, inTabOrder, bp.downColumns};
        };

        // The rows to print run up to the highest row of any non-box field or panel. For example,
        // with fields reaching row 6 and a panel ending on row 7, rows 1 to 7 are printed.
        int lastRow = 0;
        for (const Field& f : g.fields)
            if (f.kind != FieldKind::Box)
                lastRow = std::max(lastRow, f.row);
        for (const BoxPanel& bp : g.panels)
            lastRow = std::max(lastRow, bp.lastRow);
        for (int r = 1; r <= lastRow; ++r) {
            // A row-placed panel prints before the fields of its first row, while a right-placed
            // panel prints after its last row.
            for (int p = 0; p < static_cast<int>(g.panels.size()); ++p)
                if (g.panels[p].place == BoxPanel::Place::Row && g.panels[p].firstRow == r)
                    printedGroup.items << panelItem(p);
            PrintedItem row{PrintedItem::Kind::Row, {}, {}, 1, {}};
            for (std::size_t i = 0; i < g.fields.size(); ++i) {
                const Field& f = g.fields[i];
                if (f.kind == FieldKind::Box || f.row != r)
                    continue;
                // A subheading is appended at once, but the row's fields only after the loop, so a
                // subheading always prints above its row.
                if (f.kind == FieldKind::Subheading) {
                    printedGroup.items << PrintedItem{PrintedItem::Kind::Subheading, {}, f.label.arg(gi + 1), 1, {}};
                    continue;
                }
                // Each printed value gets the on-screen width of its input from the layout.
                const PrintedField printedField{f.label, printedValue(f), double(place.fields[i].input.width())};
                // A note prints as its own item, which lands before the rest of its row's fields.
                if (f.kind == FieldKind::Note)
                    printedGroup.items << PrintedItem{PrintedItem::Kind::Note, {printedField}, {}, 1, {}};
                else
                    row.fields << printedField;
            }
            // A row holding only boxes, notes or subheadings produces no empty row item.
            if (!row.fields.isEmpty())
                printedGroup.items << row;
            for (int p = 0; p < static_cast<int>(g.panels.size()); ++p)
                if (g.panels[p].place == BoxPanel::Place::Right && g.panels[p].lastRow == r)
                    printedGroup.items << panelItem(p);
        }
        sheet.groups << printedGroup;
    }
    return sheet;
}

// ----- published procedures ------------------------------------------------------------------

QList<QWidget*> PropertyDataSheet::clearedControls() const
{
    // The order is edits, combos, dates and notes, each sorted by name number, followed by the
    // mirrors and the boxes in creation order.
    QList<QWidget*> all;
    for (QLineEdit* e : byNumber(edits_))
        all << e;
    for (QComboBox* cb : byNumber(combos_))
        all << cb;
    for (QLineEdit* d : byNumber(dates_))
        all << d;
    for (QTextEdit* n : byNumber(notes_))
        all << n;
    for (QLineEdit* m : mirrors_)
        all << m;
    for (QCheckBox* b : boxes_)
        all << b;
    return all;
}

void PropertyDataSheet::Limpar()
{
    // Each control is emptied by emptyInput, and then the boxes are unticked explicitly.
    for (QWidget* w : clearedControls())
        emptyInput(w);
    for (QCheckBox* b : boxes_)
        b->setChecked(false);
}

QStringList PropertyDataSheet::cipherFields() const
{
    return storedTextFields(descriptor_, role_);
}

void PropertyDataSheet::Criptografia()
{
    // Every cipher field name must resolve through control(), or the wrapper receives null. The
    // "C" and "D" modes of TextCipher are applied to the same list, in the same order.
    for (const QString& name : cipherFields()) {
        const StoredFields::Control input(control(name));
        setTextOf(input, UFuncao::TextCipher(QStringLiteral("C"), textOf(input)));
    }
}

void PropertyDataSheet::Descriptografia()
{
    for (const QString& name : cipherFields()) {
        const StoredFields::Control input(control(name));
        setTextOf(input, UFuncao::TextCipher(QStringLiteral("D"), textOf(input)));
    }
}

// ----- handlers ------------------------------------------------------------------------------

QWidget* PropertyDataSheet::firstField() const
{
    // A derived sheet without Ed1 must override this, because the focus calls below dereference
    // the result.
    return control(QStringLiteral("Ed1"));
}

void PropertyDataSheet::FormShow()
{
    firstField()->setFocus(Qt::OtherFocusReason);
}

void PropertyDataSheet::FormActivate()
{
    firstField()->setFocus(Qt::OtherFocusReason);
}

void PropertyDataSheet::FormClose()
{
    // The controller is told about closing while the fields still hold their values. Limpar
    // empties them only afterwards.
    stored_->closing();
    Limpar();
}

void PropertyDataSheet::TbNovoClick()
{
    stored_->Novo();
}

void PropertyDataSheet::TbSairClick()
{
    close();
}

void PropertyDataSheet::TbAbrirClick()
{
    stored_->Abrir();
}

StoredWork::FileKind PropertyDataSheet::storedKind() const
{
    // The type and description come from the descriptor but are passed through declaredFields, so
    // an override's declaration shapes the file kind.
    const StoredWork::FileKind kind = sheetFileKind(descriptor_, role_);
    return declaredFields().fileKind(kind.type, kind.description);
}

StoredWork::Record PropertyDataSheet::record() const
{
    return declaredFields().record();
}

void PropertyDataSheet::fill(const StoredWork::Record& record)
{
    declaredFields().fill(record);
}

bool PropertyDataSheet::TbSalvarClick()
{
    // The result of Gravar is passed back to the caller.
    return stored_->Gravar();
}

void PropertyDataSheet::TbImprimirClick()
{
    // The report is built from printed(), which a derived sheet may override, and it goes to the
    // role's print dialog.
    const auto dialog = createSheetPrintDialog(descriptor_.role(role_).print, sheetReport(printed()));
    dialog->showModal();
}

void PropertyDataSheet::TbCalculadoraClick()
{
    UFuncao::LaunchCalculator();
}

void PropertyDataSheet::TbCalendarioClick()
{
    createShowFree<TFormCalendario>();
}

void PropertyDataSheet::ToolButton4Click()
{
    HowToUseForm::open(descriptor_.role(role_).guide);
}

void PropertyDataSheet::AnexoFotogrfico1Click()
{
    createShowFree<TFormFoto>();
}

void PropertyDataSheet::MduloSuporte1Click()
{
    // Opened from the support menu, the sheet lies over it: the menu is already on screen.
    if (FormPrincipalSP && !FormPrincipalSP->isVisible())
        FormPrincipalSP->showModal();
}
