// The layout of an improvements cost list: fixed controls, top to bottom, in tab order.
#include "cost/ImprovementsCostList.h"

#include "common/IdentificationField.h"
#include "common/ItemCountSelector.h"
#include "common/HowToUseForm.h"
#include "common/UCalendario.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/KeyFilters.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace platform;
using ImprovementsCost::RowCount;

namespace {

constexpr int PanelLeft = 2;
// Shared by the heading, identification, calculations and bar panels. The tool bar gets PanelLeft
// + PanelWidth = 768.
constexpr int PanelWidth = 766;
// The first row's top inside Panel6. RowStep is RowHeight plus a 3-pixel gap.
constexpr int RowsTop = 180;
constexpr int RowStep = 24;
constexpr int RowHeight = 21;

// The colours of a row in use (its inputs, its value) and of every control out of use: a grey
// that shows on a disabled control too.
const QColor RowEnabledColour = Colors::skyBlue;
const QColor RowValueColour = Colors::aqua;
const QColor RowDisabledColour{180, 180, 180};

// The columns of the rows: left and width.
struct Column {
    int left;
    int width;
};
// The columns run left to right. ValueColumn ends at 753, inside the 766-pixel panel.
constexpr Column NumberColumn{14, 25};
constexpr Column IdentificationColumn{44, 145};
constexpr Column UnitColumn{191, 60};
constexpr Column QuantityColumn{254, 107};
constexpr Column UnitValueColumn{364, 141};
constexpr Column DepreciationColumn{508, 65};
constexpr Column ValueColumn{575, 178};

// Row n's rectangle in column c. For example, row 3 of the quantity column gives {254, 228, 107,
// 21}.
QRect cell(Column c, int n)
{
    return {c.left, RowsTop + RowStep * (n - 1), c.width, RowHeight};
}

// Typing limits of the row inputs, row 1 and the others.
struct Limits {
    int identification;
    int unitValue;
    int depreciation;
};
// Row 1 takes 15, 12 and 5 characters for its identification, unit value and depreciation; the
// other rows take 18, 11 and 10.
constexpr Limits FirstRowLimits{15, 12, 5};
constexpr Limits OtherRowLimits{18, 11, 10};
constexpr int UnitLimit = 4;
constexpr int QuantityLimit = 10;

// The count radios' places: three lines, ten columns.
constexpr int RadioLeft[10] = {8, 48, 96, 144, 192, 241, 289, 337, 385, 426};
constexpr int RadioTop[3] = {19, 49, 79};

QFont formFont()
{
    return Font::arial(11);
}

// The identification block: no label for the identification, which stands right of the block's
// heading.
std::vector<IdentificationField> identificationFields(const ImprovementsCostDescriptor& d)
{
    using Kind = IdentificationField::Kind;
    using Identification::field;
    IdentificationField date = Identification::dateField({420, 8, 80, 21});
    // Grade offers "0", "1" and "2". It becomes list-only in buildIdentificationBlock.
    IdentificationField grade = field("CBox3", Kind::ListCombo, "Grau de fundamentação ( NBR 14653 ):",
                                      {250, 40, 50, 21}, 1, "Selecione o grau de fundamentação", HeaderSlot::None);
    grade.items = QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    IdentificationField type = field("CBox2", Kind::EditCombo, "Tipo do laudo:", {420, 40, 220, 21}, 26,
                                     "Selecione ou digite o tipo de laudo", HeaderSlot::ReportType);
    type.items = Identification::ReportTypes();
    IdentificationField state = field("CBox1", Kind::ListCombo, "Estado:", {500, 104, 160, 21}, 14,
                                      "Selecione o Estado", HeaderSlot::State);
    // The state names come from the descriptor, so the urban and rural lists can differ.
    state.items = d.stateNames;
    // buildIdentificationBlock reads the built controls by index in this order and casts them.
    // Reordering the fields or changing their kinds breaks those casts.
    return {
        field("Ed1", Kind::Edit, "", {150, 8, 200, 21}, 21, "Digite a identificação", HeaderSlot::Identification),
        date,
        grade,
        type,
        field("Ed2", Kind::Edit, "Solicitante:", {90, 72, 250, 21}, 24, "Digite o solicitante", HeaderSlot::Requester),
        field("Ed3", Kind::Edit, "Localização:", {420, 72, 336, 21}, 79, "Digite a localização", HeaderSlot::Street),
        field("Ed7", Kind::Edit, "Cidade:", {90, 104, 330, 21}, 50, "Digite a cidade", HeaderSlot::City),
        state,
    };
}

MethodFrame frameOf(const ImprovementsCostDescriptor& d)
{
    MethodFrame f = MethodFrame::window(d.formName, d.caption, d.clockTitle, d.outerSize, formFont());
    f.keyPreview = false;
    f.menu = d.menu;
    // 2 + 766, the same right edge as the panels.
    f.toolBarWidth = PanelLeft + PanelWidth;
    f.toolBarColour = Colors::skyBlue;
    f.tools = MethodFrame::toolsNamed({QStringLiteral("TbNovo"), QStringLiteral("TbSair"), QStringLiteral("TbAbrir"),
                                       QStringLiteral("TbSalvar"), QStringLiteral("TbImprimir"),
                                       QStringLiteral("TbCalculadora"), QStringLiteral("TbCalendario"),
                                       QStringLiteral("ToolButton4")});
    f.calendar = [] { createShowFree<TFormCalendario>(); };
    // The guide is copied into the lambda, so the lambda needs nothing from the descriptor later.
    f.howToUse = [guide = d.guide] { HowToUseForm::open(guide); };
    // The heading slides in on the first activation.
    f.heading.rect = {PanelLeft, 30, PanelWidth, 80};
    f.heading.lines = {{QStringLiteral("Label8"), d.title, Font::arial(24).bold(), {-1, -1}}};
    f.identification.rect = {PanelLeft, 111, PanelWidth, 146};
    f.identification.colour = Colors::skyBlue;
    f.identification.bevel = Bevel::Single;
    f.identification.font = formFont();
    f.identification.headingFont = Font::arial(12).bold();
    f.identification.titleName = QStringLiteral("Label47");
    f.identification.title = QStringLiteral("1) IDENTIFICAÇÃO:");
    f.identification.titlePos = {8, 10};
    f.identification.fields = identificationFields(d);
    return f;
}

} // namespace

// The layout comes first, because the scroll range and the stored-work callbacks need the
// controls. The handlers are connected last, so building fires none of them.
ImprovementsCostList::ImprovementsCostList(const ImprovementsCostDescriptor& descriptor)
    : MethodForm(frameOf(descriptor)), d_(descriptor), counts_(new ItemCountSelector(this))
{
    buildLayout();
    updateScrollRange();
    bindStoredWork({[this] { return storedWorkKind(); }, [this] { return storedRecord(); },
                    [this](const StoredWork::Record& r) { restore(r); }, [this] { resetToFresh(); },
                    [this](const StoredWork::Place& p) { return storedControl(p); }});
    connectHandlers();
}

ImprovementsCostList::~ImprovementsCostList() = default;

void ImprovementsCostList::buildLayout()
{
    QWidget* c = client();
    buildToolBar();
    Panel1 = buildHeading();
    // The frame builds the heading, so its label is found by name.
    Label8 = Panel1->findChild<Label*>(QStringLiteral("Label8"));

    buildIdentificationBlock();
    buildCalculations();

    Panel3 = panel(c, QStringLiteral("Panel3"), {PanelLeft, d_.barTop, PanelWidth, d_.barHeight}, Colors::navy,
                   Bevel::Single);
    // Centres the 30-pixel buttons vertically. For example, a 50-pixel bar gives a top of 10.
    const int buttonTop = (d_.barHeight - 30) / 2;
    const QFont buttonFont = Font::arial(13).bold();
    // With print: Calcular ends 10 pixels left of the centre (383) at 373, and Imprimir starts 10
    // pixels right of it at 393. Without print: Calcular alone at (766 − 150) / 2 = 308.
    if (d_.printButton) {
        BtnCalcular = button(Panel3, QStringLiteral("BtnCalcular"), {PanelWidth / 2 - 160, buttonTop, 150, 30},
                             QStringLiteral("Calcular"), buttonFont);
        Button1 = button(Panel3, QStringLiteral("Button1"), {PanelWidth / 2 + 10, buttonTop, 150, 30},
                         QStringLiteral("Imprimir"), buttonFont);
        Button1->setCursor(Qt::PointingHandCursor);
    } else {
        BtnCalcular = button(Panel3, QStringLiteral("BtnCalcular"), {(PanelWidth - 150) / 2, buttonTop, 150, 30},
                             QStringLiteral("Calcular"), buttonFont);
    }
    BtnCalcular->setCursor(Qt::PointingHandCursor);
}

void ImprovementsCostList::buildIdentificationBlock()
{
    // The controls arrive in identificationFields' order: edit, date, grade, type, requester,
    // street, city, state.
    const std::vector<QWidget*> controls = buildIdentification();
    Panel2 = identificationPanel();
    Ed1 = static_cast<QLineEdit*>(controls[0]);
    MaskEdit1 = static_cast<QLineEdit*>(controls[1]);
    CBox3 = static_cast<QComboBox*>(controls[2]);
    CBox2 = static_cast<QComboBox*>(controls[3]);
    Ed2 = static_cast<QLineEdit*>(controls[4]);
    Ed3 = static_cast<QLineEdit*>(controls[5]);
    Ed7 = static_cast<QLineEdit*>(controls[6]);
    CBox1 = static_cast<QComboBox*>(controls[7]);

    // Completion from the list in the report type alone; Enter moves on, the lists take no typing.
    for (QWidget* w : std::initializer_list<QWidget*>{Ed1, Ed2, Ed3, Ed7, CBox2})
        installEnterKeyAdvance(w);
    installNumericKeyFilter(MaskEdit1);
    // Grade and state accept only their list entries. The report type (CBox2) stays free text and
    // gets only the arrow guard.
    for (QComboBox* cb : {CBox3, CBox1}) {
        installListOnlyCombo(cb);
        installComboArrowGuard(cb);
    }
    installComboArrowGuard(CBox2);
}

void ImprovementsCostList::buildRow(int n)
{
    ImprovementRow& r = Rows[n - 1];
    // Row 1 has its own typing limits; every other row shares one set.
    const Limits limits = n == 1 ? FirstRowLimits : OtherRowLimits;
    const QString hint = QStringLiteral("Digite ou selecione uma das opções");
    // Row 1's name comes from the descriptor, and row 8 is "Cbox21". Other rows use CBox(13+n), so
    // row 2 is CBox15 and row 9 is CBox22.
    const QString identificationName = n == 1   ? d_.firstIdentification
                                       : n == 8 ? QStringLiteral("Cbox21")
                                                : QStringLiteral("CBox%1").arg(13 + n);
    // Free-text combos: the user may pick an entry or type a new one.
    const auto rowCombo = [&](const QString& name, Column column, const QStringList& items, int limit) {
        QComboBox* cb = combo(Panel6, name, cell(column, n), items, ComboKind::FreeText, formFont());
        // A list entry shows whole; typing stops at the limit.
        installTypingLimit(cb, limit);
        installEnterKeyAdvance(cb);
        installComboArrowGuard(cb);
        setHint(cb, hint);
        return cb;
    };
    r.identification = rowCombo(identificationName, IdentificationColumn, d_.identificationItems, limits.identification);
    // Unit combos are CBox(53+n), so row 1 is CBox54.
    r.unit = rowCombo(QStringLiteral("CBox%1").arg(53 + n), UnitColumn, d_.unitItems, UnitLimit);
    const auto numberEdit = [&](const char* prefix, Column column, int limit, const char* hintText) {
        // The number suffix is 44 + 2n, so row 1 gives EQ46, EU46 and E46, and row 2 gives EQ48,
        // EU48 and E48.
        QLineEdit* e = edit(Panel6, QString::fromLatin1(prefix) + QString::number(44 + 2 * n), cell(column, n), formFont());
        e->setMaxLength(limit);
        installNumericKeyFilter(e);
        setHint(e, QString::fromUtf8(hintText));
        return e;
    };
    r.quantity = numberEdit("EQ", QuantityColumn, QuantityLimit, "Digite a Quantidade >= 0");
    r.unitValue = numberEdit("EU", UnitValueColumn, limits.unitValue, "Digite o valor unitário >= 0");
    r.depreciation = numberEdit("E", DepreciationColumn, limits.depreciation, "Digite o % depreciação >= 0");
}

void ImprovementsCostList::buildCalculations()
{
    Panel6 = panel(client(), QStringLiteral("Panel6"), {PanelLeft, 260, PanelWidth, 1014}, Colors::skyBlue,
                   Bevel::Single);
    label(Panel6, QStringLiteral("Label7"), {8, 10}, QStringLiteral("2) DOS CÁLCULOS:"), Font::arial(12).bold(),
          Colors::navy);

    // The column headings, blue, enabled with the first row in use.
    const QFont headingFont = Font::arial(11);
    // Value Unitário and Depreciação take two lines: the name at y 146 and the unit beneath at
    // 160.
    const struct {
        const char* name;
        int x;
        int y;
        const char* text;
    } headings[] = {
        {"Label15", NumberColumn.left, 160, "Nº"},
        {"Label16", IdentificationColumn.left, 160, "Identificação"},
        {"Label17", UnitColumn.left, 160, "Unidade"},
        {"Label18", QuantityColumn.left, 160, "Quantidade"},
        {"Label19", UnitValueColumn.left, 146, "Valor Unitário"},
        {"Label20", DepreciationColumn.left, 146, "Depreciação"},
        {"Label1", UnitValueColumn.left, 160, "( R$/Unidade )"},
        {"Label4", DepreciationColumn.left, 160, "( % )"},
        {"Label5", ValueColumn.left, 160, "Valor das Benfeitorias (R$)"},
    };
    for (const auto& h : headings) {
        Label* l = label(Panel6, QString::fromLatin1(h.name), {h.x, h.y}, QString::fromUtf8(h.text), headingFont,
                         Colors::blue);
        // Greyed while no row is in use.
        QPalette p = l->palette();
        // The disabled colour shows while the count selector keeps the headings disabled.
        p.setColor(QPalette::Disabled, QPalette::WindowText, Colors::gray);
        l->setPalette(p);
        // Kept for counts_->addHeadings, which ties them to row 1.
        Headings.push_back(l);
    }

    // Tab order: the five inputs of each row, the notes, the numbers, the values, the words,
    // the total, then the count selector.
    for (int n = 1; n <= RowCount; ++n)
        buildRow(n);
    // 14 pixels below where a row after the last would start. The words (+40), notes label (+120)
    // and notes (+138) are placed from here.
    const int totalTop = RowsTop + RowStep * RowCount + 14;
    label(Panel6, QStringLiteral("Label23"), {14, totalTop + 120}, QStringLiteral("Observações gerais:"),
          Font::arial(11).bold());
    RE1 = richEdit(Panel6, QStringLiteral("RE1"), {14, totalTop + 138, 737, 55}, formFont());
    setColors(RE1, d_.resultColour, Colors::black);
    installTwoLineNote(RE1, 3);
    for (int n = 1; n <= RowCount; ++n) {
        // Number cells are E(43+2n), so row 1 is E45. They show n, are read-only, and only row 1
        // can be enabled, by the descriptor.
        QLineEdit* e = edit(Panel6, QStringLiteral("E%1").arg(43 + 2 * n), cell(NumberColumn, n), formFont());
        e->setReadOnly(true);
        e->setText(QString::number(n));
        e->setAlignment(Qt::AlignCenter);
        setColors(e, Colors::window, Colors::black);
        e->setEnabled(n == 1 && d_.firstNumberEnabled);
        Rows[n - 1].number = e;
    }
    for (int n = 1; n <= RowCount; ++n) {
        // Value cells are ET(44+2n), so row 1 is ET46. They are written by showResults and emptied
        // by RowChange.
        QLineEdit* e = edit(Panel6, QStringLiteral("ET%1").arg(44 + 2 * n), cell(ValueColumn, n), formFont());
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        installNumericKeyFilter(e);
        setHint(e, QStringLiteral("Valor Total ( R$ )"));
        Rows[n - 1].value = e;
    }
    Memo1 = memo(Panel6, QStringLiteral("Memo1"), {14, totalTop + 40, 737, 65}, Font::arial(12).bold());
    Memo1->setReadOnly(true);
    setColors(Memo1, d_.resultColour, Colors::black);
    label(Panel6, QStringLiteral("Label9"), {14, totalTop + 3},
          QStringLiteral("Valor final das Benfeitorias") + QString(87, u'.') + QStringLiteral("( R$ ):"),
          Font::arial(11).bold(), Colors::black);
    Ed12 = edit(Panel6, QStringLiteral("Ed12"), {ValueColumn.left, totalTop, ValueColumn.width, RowHeight},
                Font::arial(11).bold());
    Ed12->setReadOnly(true);
    Ed12->setAlignment(Qt::AlignRight);
    setColors(Ed12, d_.resultColour, Colors::black);

    // The count selector, last in the tab order.
    GroupBox1 = groupBox(Panel6, QStringLiteral("GroupBox1"), {184, 16, 473, 113},
                         QStringLiteral("Selecione o Nº de itens desejados"), Font::arial(11).bold());
    setColors(GroupBox1, Colors::skyBlue);
    QList<QRadioButton*> radios;
    for (int n = 0; n <= RowCount; ++n) {
        const QString name = n == 0 ? d_.radio0 : n == 3 ? d_.radio3 : n == 4 ? d_.radio4 : QStringLiteral("Rbt%1").arg(n);
        const int line = n < 10 ? 0 : n < 19 ? 1 : 2;
        const int column = n < 10 ? n : n < 19 ? n - 9 : n - 18;
        QRadioButton* r = radio(GroupBox1, name, {RadioLeft[column], RadioTop[line], n < 10 ? 28 : 35, 17},
                                QString::number(n), Font::arial(12).bold());
        setColors(r, QColor(), d_.radioColour);
        setHint(r, QStringLiteral("Selecione uma das opções"));
        installEnterKeyAdvance(r);
        Rbt[n] = r;
        radios << r;
    }
    // The list opens with no row in use: "0" chosen, before the handlers are connected.
    Rbt[0]->setChecked(true);
    // The radios are registered from index 0, so the position of each radio is the count it
    // selects.
    counts_->setRadios(0, radios);
    // Every row joins the selector: its five inputs share one colour pair, and the value gets the
    // aqua one.
    for (const ImprovementRow& r : Rows) {
        const ItemCountSelector::Colours input{RowEnabledColour, RowDisabledColour};
        // Emptied above the count in this order: quantity, unit value, depreciation,
        // identification, unit, value.
        counts_->addRow({{r.quantity, input},
                         {r.unitValue, input},
                         {r.depreciation, input},
                         {r.identification, input},
                         {r.unit, input},
                         {r.value, {RowValueColour, RowDisabledColour}}});
    }
    // The column headings follow row 1: they are enabled once at least one row is in use.
    counts_->addHeadings(1, {Headings.begin(), Headings.end()});
    // Where the focus goes when rows come into use.
    counts_->setFirstFocus(Rows[0].identification);
    // Starts with no row in use, so every row is greyed and empty before the handlers exist.
    counts_->setRowsInUse(0);
}
