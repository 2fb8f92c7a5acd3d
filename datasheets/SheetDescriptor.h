// The property data sheets ("fichas") as data. Every sheet, sample or subject, of every
// property type is one PropertyDataSheet built from a SheetDescriptor: its groups of fields in
// tab order, its frame and its rules. What the descriptors would repeat is derived here: the
// subject sheet (the sample's groups without the sources group, renumbered), the stored fields
// and their order, what "Novo" clears.
#pragma once
#include "common/HowToUseForm.h"
#include "common/SheetPrintDialog.h"
#include "datasheets/SheetType.h"
#include "platform/Controls.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace sheets {

enum class FieldKind {
    Edit,       // free text
    Combo,      // a drop-down list the user may also type into
    StateCombo, // the choose-only "Estado:" list
    Date,       // a masked date, "dd/mm/aaaa"
    Note,       // a two-line note across the group; Tab types a tab
    Box,        // a check box in one of the group's box panels
    Subheading, // a blue line of text heading a part of the group; "%1" is the group's number
};

enum FieldFlag : unsigned {
    Plain = 0,
    Unguarded = 1,     // the arrow keys step through the closed combo's list
    Completes = 2,     // the combo completes what is typed from its list
};

struct Field {
    QString name;
    FieldKind kind = FieldKind::Edit;
    QString label;     // above the input; a box's caption; a subheading's text
    int row = 1;       // the row of the group it is drawn in (boxes: their panel places them)
    int limit = 0;     // characters the user may type; 0: any number
    QStringList items; // combos
    unsigned flags = Plain;
    int panel = 0;     // boxes: the box panel of the group they sit in
    // An edit of a quantity: still free text as typed, printed as a number of this kind when it
    // reads as one (an area "1.250,50", a value in reais, a count or an age "1.500").
    std::optional<PrintedNumbers::NumberKind> quantity;
};

// A panel of check boxes inside a group.
struct BoxPanel {
    enum class Place {
        Right, // at the group's right, beside rows firstRow to lastRow
        Row,   // across the group, as row firstRow
    };
    QString name;    // "GroupBox13"; empty: an untitled frame
    QString caption; // empty: untitled
    Place place = Place::Right;
    int firstRow = 1;
    int lastRow = 1;
    int columns = 3;
    bool downColumns = true; // the boxes fill each column top to bottom, else each line left to right
};

struct Group {
    QString title;          // "Características do Galpão:"; the number comes before it
    bool sampleOnly = false; // the sources group, which subject sheets lack
    std::vector<Field> fields; // in tab order
    std::vector<BoxPanel> panels;
};

// The window's frame around the groups.
struct SheetFrame {
    QColor toolBar = platform::Colors::mediumGray;
    int headingHeight = 41;
    platform::Bevel headingBevel = platform::Bevel::Raised;
    QString headingPanel = QStringLiteral("Panel1");
};

// What differs between the sample and the subject sheet of a type.
struct RoleSheet {
    QString formName;     // "FormBGalpao"
    QString heading;      // "Formulário de Galpão - Amostra"
    SheetFrame frame;
    // The arrow keys are dropped on every closed combo but those flagged Unguarded; otherwise
    // they step through every closed combo's list.
    bool arrowGuard = true;
    // ":", "|", "\", "/", the double quote, "<" and ">" are refused in every edit, combo but
    // "Estado:" and check box, the focus going to "Nº Identificação:".
    bool forbiddenCharacters = false;
    SheetPrintKind print = SheetPrintKind::BGalpao;
    HowTo guide = HowTo::Galpao;
    QString fileType;     // "FGP"
    QString printButton = QStringLiteral("TbImprimir");
    // Fields that hold a text when the sheet opens (until "Novo" clears them).
    std::vector<std::pair<QString, QString>> openingTexts;
};

struct SheetDescriptor {
    QString typeName;           // "Galpão": "Ficha de Galpão"
    std::vector<Group> groups;  // the sample sheet's
    // Key preview: Page Down and Page Up scroll the sheet from any field.
    bool pageKeys = false;
    int outerWidth = 815;
    int scrollStep = 30; // pixels per line (and per wheel notch)
    // The stored fields' order where it is not the tab order; subject sheets leave out the
    // sample-only fields.
    QStringList storedOrder;
    RoleSheet sample;
    RoleSheet subject;

    const RoleSheet& role(SheetRole r) const { return r == SheetRole::Sample ? sample : subject; }
};

const SheetDescriptor& sheetDescriptor(SheetType type);

// --- What is derived from a descriptor
// The groups of the sheet of role, in order (a subject sheet has no sample-only group).
std::vector<const Group*> roleGroups(const SheetDescriptor& sheet, SheetRole role);
// The field named name, of any group; nullptr when none.
const Field* fieldNamed(const SheetDescriptor& sheet, const QString& name);
// "3) Características do Entorno:": the caption of the group numbered number.
QString groupCaption(const Group& group, int number);
// The text fields (edits, combos, notes) in the order stored work keeps them.
QStringList storedTextFields(const SheetDescriptor& sheet, SheetRole role);
QStringList dateFields(const SheetDescriptor& sheet, SheetRole role);
// The check boxes in the order of their mirror fields: "CBox" boxes, then "CH", each by number.
QStringList boxFields(const SheetDescriptor& sheet, SheetRole role);
// The hidden mirror field of a check box: "ET7" for "CBox7", "EK3" for "CH3".
QString mirrorName(const QString& box);
// The number in a control's name ("ED13" → 13).
int controlNumber(const QString& name);

// --- Builders of fields
// A combo's limit: -1 takes the length of its longest item.
inline constexpr int LongestItem = -1;
Field edit(const char* name, const char* label, int row, int limit = 0, unsigned flags = Plain);
// Edits of quantities: money in reais; a measure, rate or coefficient with its decimals; a
// whole number (a count, an age in years).
Field money(const char* name, const char* label, int row, int limit = 0);
Field decimal(const char* name, const char* label, int row, int limit = 0);
Field whole(const char* name, const char* label, int row, int limit = 0);
Field combo(const char* name, const char* label, int row, const QStringList& items, int limit = LongestItem,
            unsigned flags = Plain);
Field stateCombo(const char* name, int row, const QStringList& states);
Field date(const char* name, const char* label, int row);
Field note(const char* name, const char* label, int row);
Field box(const char* name, const char* caption, int panel = 0);
Field subheading(const char* text, int row);
// Boxes named prefix + first, prefix + first + 1, ... with these captions.
std::vector<Field> boxes(const char* prefix, int first, const std::vector<const char*>& captions, int panel = 0);
// Adds fields at the end of group's tab order.
void append(Group& group, std::vector<Field> fields);
// The finishes of a dwelling on two rows: the edit floors ("Nº de Pavimentos:"), then ten combos
// numbered from firstCombo, "Tetos:" to "Portas Externas:"; warmWalls lists the warm walls'
// finishes, and the cold floors' label reads coldFloors.
std::vector<Field> finishes(const char* floors, int firstCombo, const QStringList& warmWalls, const char* coldFloors);

// --- The family's header groups
// "Identificação:": Nº, street, number, complement, district, city and state.
Group identificationGroup(const QStringList& states);
// "Fontes de Informações:" (sample sheets only); its five edits numbered from firstEdit.
Group sourcesGroup(int firstEdit);
// "Características do Entorno:" with the eighteen surroundings boxes CBox1 to CBox18.
Group surroundingsGroup();
// The untitled panel of the eighteen surroundings boxes, beside rows 1 to lastRow.
BoxPanel surroundingsPanel(int lastRow);
std::vector<Field> surroundingsBoxes();
// "Características do Lote:" of the buildings' sheets.
Group lotGroup();
// "Características do Prédio:" of the shop and office-room sheets: its nine combos numbered from
// firstCombo; the one named unguarded steps through its list with the arrows.
Group commercialBuildingGroup(int firstCombo, const char* unguarded);

} // namespace sheets

namespace sheets {

// --- The descriptors, one file each (WarehouseSheet.cpp ...)
SheetDescriptor warehouseSheet();
SheetDescriptor lotSheet();
SheetDescriptor apartmentSheet();
SheetDescriptor detachedHouseSheet();
SheetDescriptor tractSheet();
SheetDescriptor shopSheet();
SheetDescriptor semiDetachedHouseSheet();
SheetDescriptor officeRoomSheet();
// The custom sheets' identification and sources groups and frame (CustomDataSheet.cpp).
SheetDescriptor customSheet();

// The two roles of a type as the family has them: headings "Formulário de <type> - Amostra"
// and "... - Avaliando", form names formBase and formBase + "V", the model's frame.
void setFamilyRoles(SheetDescriptor& sheet, const char* formBase, SheetPrintKind samplePrint,
                    SheetPrintKind subjectPrint, HowTo sampleGuide, HowTo subjectGuide, const char* sampleFileType,
                    const char* subjectFileType);

} // namespace sheets
