/*
 * Builds the pieces an involutive input form is made from. Input rows get their hint, empty-field
 * message and single value-rule message from one symbol and one relation. The frame adds fixed
 * tool names and the heading and identification geometry to the window. The rows are flattened
 * across panels in screen order, and the check table handed to CheckInputs is derived from those
 * same rows. The eleven-field identification block places its fields by control name and rule.
 */
#include "involutive/InvolutiveInputDescriptor.h"

namespace Involutive {

namespace {

// Each row gets exactly one value rule, of the given kind; symbol, caption and unit are read as
// UTF-8, control and relation as Latin-1.
InputRow row(const char* control, const char* symbol, const char* caption, InputUnit unit, int maxLength,
             ValueRule::Kind kind, const char* relation)
{
    const QString s = QString::fromUtf8(symbol);
    // For symbol "Dv" and relation ">= 0" this is "Dv >= 0", which becomes the hint as it stands
    // and sits inside both messages.
    const QString rule = s + QStringLiteral(" ") + QString::fromLatin1(relation);
    InputRow r;
    r.control = QString::fromLatin1(control);
    r.symbol = s;
    r.caption = QString::fromUtf8(caption);
    r.unit = QString::fromUtf8(unit.text);
    r.kind = unit.kind;
    r.maxLength = maxLength;
    r.hint = rule;
    r.emptyMessage = QStringLiteral("Campo de preenchimento obrigatório\r ") + rule + QStringLiteral(" !!!!");
    // With the example above: "O valor de Dv é inválido = Dv >= 0 !!!!".
    r.rules.push_back({kind, QStringLiteral("O valor de ") + s + QStringLiteral(" é inválido = ") + rule +
                                 QStringLiteral(" !!!!")});
    return r;
}

} // namespace

// The relation text matches the rule kind, so the message shows the same bound the check enforces:
// Positive fails at v <= 0.
InputRow positiveRow(const char* control, const char* symbol, const char* caption, InputUnit unit, int maxLength)
{
    return row(control, symbol, caption, unit, maxLength, ValueRule::Kind::Positive, "> 0");
}

// NonNegative fails only below zero, so 0 passes here while it fails a positiveRow.
InputRow nonNegativeRow(const char* control, const char* symbol, const char* caption, InputUnit unit, int maxLength)
{
    return row(control, symbol, caption, unit, maxLength, ValueRule::Kind::NonNegative, ">= 0");
}

// Starts from the standard window and then sets the menu, the seven named tools, the calendar and
// how-to openers, the navy heading at y 32 and the identification block below it at y 85, 136
// high.
MethodFrame InputDescriptor::frame() const
{
    MethodFrame f = MethodFrame::window(formName, caption, clockTitle, outerSize, platform::Font::standard().bold());
    f.menu = menu;
    f.tools = MethodFrame::toolsNamed({QStringLiteral("ToolButton4"), QStringLiteral("ToolButton6a"),
                                       QStringLiteral("ToolButton8"), QStringLiteral("TbSalvar"),
                                       QStringLiteral("BtnCalendarioa"), QStringLiteral("ToolButton11a"),
                                       QStringLiteral("ToolButton11")});
    f.calendar = openers.calendar;
    f.howToUse = openers.howToUse;
    f.heading.rect = {2, 32, 839, 50};
    f.heading.lines = {{QStringLiteral("Label1"), headerTitle, platform::Font::arial(19).bold().underline(), {-1, 14}}};
    f.identification.rect = {2, 85, 839, 136};
    f.identification.font = platform::Font::standard().bold();
    f.identification.headingFont = platform::Font::arial(12).bold();
    f.identification.fields = identification;
    return f;
}

// The pointers point into panels' row vectors, so they stay valid only while this descriptor and
// its panels are neither changed nor destroyed.
std::vector<const InputRow*> InputDescriptor::rows() const
{
    std::vector<const InputRow*> all;
    for (const InputPanel& panel : panels)
        for (const InputRow& r : panel.rows)
            all.push_back(&r);
    return all;
}

// The combo names are fixed to CBox3, CBox2 and CBox1, the names identificationBlock gives grade,
// type and state. Inputs come from rows() in screen order, so CheckTexts::inputs must follow that
// order for indices and conversionOrder to match.
CheckTable InputDescriptor::checkTable() const
{
    CheckTable t;
    t.gradeControl = QStringLiteral("CBox3");
    t.typeControl = QStringLiteral("CBox2");
    t.stateControl = QStringLiteral("CBox1");
    t.choiceMessage = choiceMessage;
    t.gradeMessage = gradeMessage;
    for (const InputRow* r : rows())
        t.inputs.push_back({r->control, r->emptyMessage, r->rules});
    t.conversionOrder = conversionOrder;
    return t;
}

std::vector<IdentificationField> identificationBlock(const IdentificationNames& n, const QStringList& grades,
                                                     ComboRule gradeRule, ComboRule stateRule)
{
    using Kind = IdentificationField::Kind;
    using Identification::field;
    // Only ListOnly makes a list-only combo; EnterOnly and NumericKeys both give an editable one
    // and differ only in the key filters the form installs.
    const auto comboKind = [](ComboRule rule) { return rule == ComboRule::ListOnly ? Kind::ListCombo : Kind::EditCombo; };

    std::vector<IdentificationField> fields;
    // The identification field carries the block's heading text; the other fields are plain
    // captions.
    IdentificationField id = field(n.identification, Kind::Edit, "1) IDENTIFICAÇÃO:", {129, 12, 232, 21}, 21,
                                   "Digite a identificação", HeaderSlot::Identification);
    id.heading = true;
    fields.push_back(id);
    IdentificationField date = Identification::dateField({408, 12, 64, 21});
    fields.push_back(date);
    // A one-character grade takes a single digit. Slot None keeps it out of the header texts, so
    // the grade reaches the report only through the checked inputs.
    IdentificationField grade = field("CBox3", comboKind(gradeRule), "Grau de fundamentação ( NBR 14653 ):",
                                      {752, 12, 65, 21}, 1, "Selecione o grau de fundamentação", HeaderSlot::None);
    grade.items = grades;
    fields.push_back(grade);
    // The report type is editable whatever rules are passed, so a type not in the list can still
    // be typed.
    IdentificationField type = field("CBox2", Kind::EditCombo, "Tipo do laudo:", {129, 44, 288, 21}, 26,
                                     "Selecione ou digite o tipo de laudo", HeaderSlot::ReportType);
    type.items = Identification::ReportTypes();
    fields.push_back(type);
    fields.push_back(field(n.requester, Kind::Edit, "Solicitante:", {488, 44, 329, 21}, 24, "Digite o solicitante",
                           HeaderSlot::Requester));
    fields.push_back(field(n.street, Kind::Edit, "Logradouro:", {129, 75, 430, 21}, 50, "Digite o nome da rua",
                           HeaderSlot::Street));
    fields.push_back(field(n.number, Kind::Edit, "Nº:", {589, 75, 60, 21}, 6, "Digite o número", HeaderSlot::Number));
    fields.push_back(field(n.complement, Kind::Edit, "Compl.:", {706, 75, 111, 21}, 12, "Digite o complemento",
                           HeaderSlot::Complement));
    fields.push_back(
        field(n.district, Kind::Edit, "Bairro:", {129, 106, 230, 21}, 29, "Digite o bairro", HeaderSlot::District));
    fields.push_back(field(n.city, Kind::Edit, "Cidade:", {416, 106, 217, 21}, 29, "Digite a cidade", HeaderSlot::City));
    // The state is the only field besides the grade whose combo kind follows a passed rule.
    IdentificationField state = field("CBox1", comboKind(stateRule), "Estado:", {688, 106, 129, 21}, 14,
                                      "Selecione o Estado", HeaderSlot::State);
    state.items = Identification::StateNames();
    fields.push_back(state);
    return fields;
}

} // namespace Involutive
