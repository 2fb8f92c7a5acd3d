// The layout of an income form: the parts in the descriptor's order (their tab order), each at
// its place from the top of the form.
#include "income/IncomeForm.h"

#include "common/IdentificationField.h"
#include "common/ResultPageParts.h"
#include "common/SupportMenuActions.h"
#include "common/UFoto.h"
#include "platform/Controls.h"
#include "platform/KeyFilters.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>

using namespace platform;

namespace {

// The client is 800 px wide. Panels start at x 1 and are 798 wide, which leaves 1 px on each side
// (1 + 798 + 1 = 800).
constexpr int ClientWidth = 800;
constexpr int PanelLeft = 1;
constexpr int PanelWidth = 798;
// Panels stack down from here with 2 px gaps. The header runs from 31 to 107, and the
// identification panel from 109 (31 + 76 + 2) to 249. The next part starts at 251.
constexpr int HeaderTop = 31;
constexpr int HeaderHeight = 76;
constexpr int IdentificationHeight = 140;
// The case panels of the special businesses stand here, one at a time.
constexpr int CaseTop = 358;

// Inside a panel: a heading line, then rows; the edits of the rows line up at EditLeft.
constexpr int HeadingHeight = 26;
// Each input row takes 28 px, and a row that opens a group takes 22 px more. dataHeight and
// buildInputs must add the same amounts, or panel heights and row positions drift apart.
constexpr int RowHeight = 28;
constexpr int GroupHeight = 22;
constexpr int RowLeft = 24;
// Every edit starts at x 560 and is 150 wide, so it ends at 710. Row labels are measured so they
// stop 6 px before 560.
constexpr int EditLeft = 560;
constexpr int EditWidth = 150;
constexpr int WordsHeight = 48;
constexpr int NotesHeight = 80;
constexpr int ButtonBarHeight = 41;

// This bold standard font is used for labels, edits and memos. The dot leaders are measured in it
// too, so a label's text and its measured width agree.
QFont formFont()
{
    return Font::standard().bold();
}

QFont headingFont()
{
    return Font::arial(12).bold();
}

// Draws a panel heading in navy 12 pt bold Arial, at x 8 and 6 px below the given top.
Label* heading(QWidget* parent, const QString& name, int top, const char* text)
{
    return label(parent, name, {8, top + 6}, QString::fromUtf8(text), headingFont(), Colors::navy);
}

// A row's label: caption, dots and unit up to the edit.
void rowLabel(QWidget* parent, const char* edit, int top, const char* caption, const char* unit)
{
    // The leader gets 560 - 6 - 24 = 530 px, the room from the row's left edge to 6 px before its
    // edit. The label is named Label_ followed by the edit's name.
    const QString text = resultpages::dotLeader(QString::fromUtf8(caption), QString::fromUtf8(unit), formFont(),
                                                EditLeft - 6 - RowLeft);
    label(parent, QStringLiteral("Label_") + QLatin1String(edit), {RowLeft, top + 3}, text, formFont());
}

// Adds the heading, each row, and 22 more for each row that has a group heading. For example,
// three inputs with one grouped give 26 + 3 × 28 + 22 = 132.
int dataHeight(const IncomeCalculation& c)
{
    int h = HeadingHeight;
    for (const IncomeInput& in : c.inputs)
        h += RowHeight + (in.group ? GroupHeight : 0);
    return h;
}

// These must equal what buildResult and buildNotes add to their top: 26 + 28 + 48 + 6 = 108, and
// 26 + 80 + 6 = 112.
constexpr int ResultHeight = HeadingHeight + RowHeight + WordsHeight + 6;
constexpr int NotesPartHeight = HeadingHeight + NotesHeight + 6;

// The inputs under their heading, from top; returns the bottom.
int buildInputs(QWidget* parent, const IncomeCalculation& c, int top, IncomeCalculationControls& out)
{
    // The heading is named after the first input, so c.inputs must not be empty.
    heading(parent, QStringLiteral("Label_Data_") + QLatin1String(c.inputs.front().name), top, c.dataHeading);
    int y = top + HeadingHeight;
    for (const IncomeInput& in : c.inputs) {
        // A group heading at x 12 pushes its row down 22 px, the same 22 that dataHeight counts.
        if (in.group) {
            label(parent, QStringLiteral("Label_Group_") + QLatin1String(in.name), {12, y + 4},
                  QString::fromUtf8(in.group), formFont(), Colors::navy);
            y += GroupHeight;
        }
        rowLabel(parent, in.name, y, in.label, in.unit);
        QLineEdit* e = edit(parent, QString::fromLatin1(in.name), {EditLeft, y, EditWidth, 21}, formFont());
        setColors(e, Colors::cream, Colors::black);
        setHint(e, QString::fromUtf8(in.hint));
        installTypingLimit(e, in.maxLength);
        // Edits go into out.inputs in the descriptor's input order, so an index there matches the
        // same index in c.inputs.
        out.inputs.push_back(e);
        y += RowHeight;
    }
    return y;
}

// The result row and the words under it; returns the bottom.
int buildResult(QWidget* parent, const IncomeCalculation& c, int top, IncomeCalculationControls& out)
{
    heading(parent, QStringLiteral("Label_Heading_") + QLatin1String(c.resultName), top, c.resultHeading);
    const int y = top + HeadingHeight;
    rowLabel(parent, c.resultName, y, c.resultLabel, c.resultUnit);
    out.result = resultpages::resultEdit(parent, QString::fromLatin1(c.resultName), {EditLeft, y, EditWidth, 21},
                                         formFont());
    // resultHint must point to a string. An empty string leaves the edit with no hint.
    if (*c.resultHint)
        setHint(out.result, QString::fromUtf8(c.resultHint));
    // The words memo spans 750 px under the result row. It is read-only and left out of the tab
    // cycle.
    out.words = memo(parent, QString::fromLatin1(c.wordsName), {RowLeft, y + RowHeight, 750, WordsHeight}, formFont());
    out.words->setReadOnly(true);
    setColors(out.words, Colors::cream, Colors::black);
    setTabStop(out.words, false);
    return y + RowHeight + WordsHeight + 6;
}

// The notes under their heading; returns the bottom.
int buildNotes(QWidget* parent, const IncomeCalculation& c, int top, IncomeCalculationControls& out)
{
    heading(parent, QStringLiteral("Label_Heading_") + QLatin1String(c.notesName), top, c.notesHeading);
    out.notes = richEdit(parent, QString::fromLatin1(c.notesName), {RowLeft, top + HeadingHeight, 750, NotesHeight},
                         formFont());
    setColors(out.notes, Colors::cream, Colors::black);
    out.notes->setTabChangesFocus(false); // Tab types a tab; Enter starts a new line
    return top + HeadingHeight + NotesHeight + 6;
}

void buildButtons(QFrame* bar, const IncomeCalculation& c, IncomeCalculationControls& out)
{
    const QFont font = Font::arial(13).bold();
    // Centres the buttons. With print, two 85 px buttons and a 10 px gap make 180; without it
    // there is one 85 px button. On a 798 px bar, (798 - 180) / 2 = 309, so Calcular sits at 309
    // and Imprimir at 404. The bar must already have its width when this runs.
    const int left = (bar->width() - (c.printName ? 180 : 85)) / 2;
    out.calculate = button(bar, QString::fromLatin1(c.calculateName), {left, 8, 85, 25},
                           QStringLiteral("Calcular"), font);
    setHint(out.calculate, QString::fromUtf8(c.calculateHint));
    // A null printName leaves out.print untouched and only Calcular is centred.
    if (c.printName) {
        out.print = button(bar, QString::fromLatin1(c.printName), {left + 95, 8, 85, 25},
                           QStringLiteral("Imprimir"), font);
        setHint(out.print, QStringLiteral("Clique aqui para imprimir"));
    }
}

// Where each part of a form of one calculation stands, top to bottom.
struct SinglePlaces {
    QRect data, result, notes, buttons;
};

// Stacks data, result, notes and buttons from y 251 with 2 px gaps, giving data 8 px beyond
// dataHeight. With dataHeight 132, data runs from 251 to 391, result starts at 393, notes at 503
// and buttons at 617.
SinglePlaces singlePlaces(const IncomeCalculation& c)
{
    SinglePlaces p;
    int y = HeaderTop + HeaderHeight + 2 + IdentificationHeight + 2;
    p.data = {PanelLeft, y, PanelWidth, dataHeight(c) + 8};
    y += p.data.height() + 2;
    p.result = {PanelLeft, y, PanelWidth, ResultHeight};
    y += ResultHeight + 2;
    p.notes = {PanelLeft, y, PanelWidth, NotesPartHeight};
    y += NotesPartHeight + 2;
    p.buttons = {PanelLeft, y, PanelWidth, ButtonBarHeight};
    return p;
}

// Returns ten fields in a fixed order: id, date, type, Ed2 to Ed7, then state.
// buildIdentificationBlock reads the built controls by these positions, 0 to 9, so any change of
// order here must be made there too.
std::vector<IdentificationField> identificationFields(const IncomeFormDescriptor& d)
{
    using Kind = IdentificationField::Kind;
    using Identification::field;
    IdentificationField id = field("Ed1", Kind::Edit, "1) IDENTIFICAÇÃO:", {150, 12, 180, 21}, 21,
                                   "Digite a identificação", HeaderSlot::Identification);
    id.heading = true;
    id.labelPos = {8, 14};
    IdentificationField date = Identification::dateField({384, 12, 80, 21});
    IdentificationField type = field("CBox2", Kind::EditCombo, "Tipo do laudo:", {580, 12, 205, 21}, 26,
                                     "Selecione ou digite o tipo de laudo", HeaderSlot::ReportType);
    type.items = Identification::ReportTypes();
    // The state's 14 characters limit typing only: the longer states are shown whole.
    IdentificationField state = field("CBox1", d.stateListOnly ? Kind::ListCombo : Kind::EditCombo, "Estado:",
                                      {470, 108, 170, 21}, 0, "Selecione o Estado", HeaderSlot::State);
    state.items = Identification::StateNames();
    return {
        id,
        date,
        type,
        field("Ed2", Kind::Edit, "Solicitante:", {150, 44, 230, 21}, 24, "Digite o solicitante", HeaderSlot::Requester),
        field("Ed3", Kind::Edit, "Logradouro:", {470, 44, 315, 21}, 50, "Digite o nome da rua", HeaderSlot::Street),
        field("Ed4", Kind::Edit, "Nº:", {150, 76, 60, 21}, 6, "Digite o número", HeaderSlot::Number),
        field("Ed5", Kind::Edit, "Compl.:", {270, 76, 110, 21}, 12, "Digite o complemento", HeaderSlot::Complement),
        field("Ed6", Kind::Edit, "Bairro:", {470, 76, 315, 21}, 29, "Digite o bairro", HeaderSlot::District),
        field("Ed7", Kind::Edit, "Cidade:", {150, 108, 230, 21}, 29, "Digite a cidade", HeaderSlot::City),
        state,
    };
}

// Builds the window frame from the descriptor: a 600 px height, the menu, tool bar, guide, header
// and identification panel.
MethodFrame frameOf(const IncomeFormDescriptor& d)
{
    // The client keeps its width beside the vertical scroll bar.
    MethodFrame f = MethodFrame::window(
        d.formName, QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"), QStringLiteral("Quintor 6.0 - Avaliação de Imóveis - "),
        {ClientWidth + 16 + QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent), 600}, formFont());
    f.scrollStep = d.scrollStep;
    // Page Down and Page Up reach the form from a field only where it previews the keys.
    f.pageKeys = d.keyPreview;
    f.keyPreview = d.keyPreview;
    f.menu = {{QStringLiteral("AnexoFotogrfico1"), QStringLiteral("Anexo Fotográfico"),
               [] { createShowFree<TFormFoto>(); }, {}},
              {QStringLiteral("MduloSuporte1"), QStringLiteral("Módulo Suporte"), SupportMenuActions::ShowSupportModuleMenu,
               {}}};
    f.toolBarWidth = ClientWidth;
    // The exit tool takes its name from the descriptor. The other seven tool names are the same in
    // every income form.
    f.tools = workTools({QStringLiteral("TbNovo"), QString::fromLatin1(d.exitName),
                        QStringLiteral("TbAbrir"), QStringLiteral("TbSalvar"),
                        QStringLiteral("TbImprimir"), QStringLiteral("TbCalculadora"),
                        QStringLiteral("TbCalendario"), QStringLiteral("TbUtilizar")});
    f.guide = d.guide;
    f.heading.name = QString::fromLatin1(d.headerName);
    f.heading.rect = {PanelLeft, HeaderTop, PanelWidth, HeaderHeight};
    f.heading.lineWidth = d.headerBevel;
    f.heading.lines = {{QString::fromLatin1(d.titleName), d.title, Font::arial(19).bold(), {-1, -1}}};
    f.identification.name = QString::fromLatin1(d.identificationName);
    f.identification.rect = {PanelLeft, HeaderTop + HeaderHeight + 2, PanelWidth, IdentificationHeight};
    f.identification.font = formFont();
    f.identification.headingFont = headingFont();
    f.identification.fields = identificationFields(d);
    return f;
}

} // namespace

// Builds the parts in d_.parts order, which becomes their tab order, then binds stored work and
// the handlers. The descriptor needs at least one calculation, because the first one is read
// before the loop.
IncomeForm::IncomeForm(const IncomeFormDescriptor& descriptor) : MethodForm(frameOf(descriptor)), d_(descriptor)
{
    // Sized before any part is built, since the builders write into Calculations by index.
    Calculations.resize(d_.calculations.size());
    const int identificationTop = HeaderTop + HeaderHeight + 2;
    // The case selector fills the space from y 251 to 2 px above the case panels, so it is 358 - 2
    // - 251 = 105 px high.
    const QRect selectorRect{PanelLeft, identificationTop + IdentificationHeight + 2, PanelWidth,
                             CaseTop - 2 - (identificationTop + IdentificationHeight + 2)};
    // These are the first calculation's places and controls, used by the parts of a form of one
    // calculation.
    const SinglePlaces single = singlePlaces(d_.calculations.front());
    IncomeCalculationControls& first = Calculations.front();
    const IncomeCalculation& calc = d_.calculations.front();
    QWidget* c = client();

    for (IncomePart part : d_.parts) {
        switch (part) {
        case IncomePart::ToolBar:
            buildToolBar();
            break;
        case IncomePart::Header:
            Header = buildHeading();
            // Title is found by the descriptor's titleName inside the header just built.
            Title = Header->findChild<Label*>(QString::fromLatin1(d_.titleName));
            break;
        case IncomePart::Identification:
            buildIdentificationBlock();
            break;
        case IncomePart::Data: {
            // The data panel becomes first.panel, and its inputs start at its own top, 0.
            QFrame* p = panel(c, QStringLiteral("Panel7"), single.data, QColor(), Bevel::Raised);
            first.panel = p;
            buildInputs(p, calc, 0, first);
            break;
        }
        case IncomePart::Result:
            buildResult(panel(c, QStringLiteral("Panel4"), single.result, QColor(), Bevel::Raised), calc, 0, first);
            break;
        case IncomePart::Notes:
            buildNotes(panel(c, QStringLiteral("Panel6"), single.notes, QColor(), Bevel::Raised), calc, 0, first);
            break;
        case IncomePart::Buttons: {
            QFrame* bar = panel(c, QStringLiteral("Panel5"), single.buttons, calc.buttonBarColor, Bevel::Raised);
            // The button bar's frame width follows the header's bevel.
            bar->setLineWidth(d_.headerBevel);
            buildButtons(bar, calc, first);
            break;
        }
        case IncomePart::CaseSelector:
            buildCaseSelector(selectorRect);
            break;
        case IncomePart::Case1:
        case IncomePart::Case2:
        case IncomePart::Case3:
            // Case1, Case2 and Case3 map to calculations 0, 1 and 2, so a form that lists Case3
            // needs three calculations. All case panels share the top-left point (1, 358).
            buildCasePanel(static_cast<int>(part) - static_cast<int>(IncomePart::Case1), {PanelLeft, CaseTop});
            break;
        }
    }
    // Of the code here, only buildCaseSelector sets CBox4, so showCase(0) runs only in forms that
    // list a case selector.
    if (CBox4)
        showCase(0);

    AnexoFotogrfico1 = menuAction(QStringLiteral("AnexoFotogrfico1"));
    MduloSuporte1 = menuAction(QStringLiteral("MduloSuporte1"));
    // storedFields_ is set before bindStoredWork, whose last callback reads it to find the control
    // for a stored place.
    storedFields_ = declareStoredFields();
    // The callbacks supply the stored work's kind, a record of the form, restoring from a record,
    // clearing through Limpar, and control lookup.
    bindStoredWork({[this] { return storedWorkKind(); }, [this] { return storedRecord(); },
                    [this](const StoredWork::Record& r) { restore(r); }, [this] { Limpar(); },
                    [this](const StoredWork::Place& p) { return storedFields_.controlAt(p); }});
    connectHandlers();
}

IncomeForm::~IncomeForm() = default;

// Takes the identification controls in identificationFields' order and keeps each in its named
// member. Position 1, the date field, is kept as MaskEdit1.
void IncomeForm::buildIdentificationBlock()
{
    const std::vector<QWidget*> controls = buildIdentification();
    Identification = identificationPanel();
    Ed1 = static_cast<QLineEdit*>(controls[0]);
    MaskEdit1 = static_cast<QLineEdit*>(controls[1]);
    CBox2 = static_cast<QComboBox*>(controls[2]);
    Ed2 = static_cast<QLineEdit*>(controls[3]);
    Ed3 = static_cast<QLineEdit*>(controls[4]);
    Ed4 = static_cast<QLineEdit*>(controls[5]);
    Ed5 = static_cast<QLineEdit*>(controls[6]);
    Ed6 = static_cast<QLineEdit*>(controls[7]);
    Ed7 = static_cast<QLineEdit*>(controls[8]);
    CBox1 = static_cast<QComboBox*>(controls[9]);
    // The state starts with nothing chosen. Its 14-character typing limit applies only when the
    // combo is editable, which is when stateListOnly is false.
    CBox1->setCurrentIndex(-1);
    if (CBox1->isEditable())
        installTypingLimit(CBox1, 14);
}

// Builds the case selector: a heading, a prompt and CBox4, a list-only combo of four business
// kinds that starts with nothing chosen.
void IncomeForm::buildCaseSelector(QRect rect)
{
    QFrame* p = panel(client(), QStringLiteral("Panel6"), rect, QColor(), Bevel::Raised);
    label(p, QStringLiteral("Label_Panel6"), {8, 10}, QStringLiteral("2) TIPO DA AVALIAÇÃO:"), headingFont(),
          Colors::navy);
    label(p, QStringLiteral("Label_CBox4"), {RowLeft, 44}, QStringLiteral("Selecione uma das opções:"), formFont());
    CBox4 = combo(p, QStringLiteral("CBox4"), {RowLeft, 64, 360, 21},
                  {QStringLiteral("1 - Hotéis, Motéis, Pousadas e afins"),
                   QStringLiteral("2 - Estacionamento de Veículos e afins"),
                   QStringLiteral("3 - Cinemas, Teatros, Casas de Shows e afins"),
                   QStringLiteral("4 - Posto de Gasolina e Serviços")},
                  ComboKind::ListOnly, formFont());
    setColors(CBox4, Colors::cream, Colors::black);
    setHint(CBox4, QStringLiteral("Selecione uma das opções"));
    CBox4->setCurrentIndex(-1);
}

void IncomeForm::buildCasePanel(int calculation, QPoint topLeft)
{
    const IncomeCalculation& calc = d_.calculations[calculation];
    IncomeCalculationControls& out = Calculations[calculation];
    // Allows 18 px at the top, then the same part heights as a form of one calculation, plus 8.
    // With dataHeight 132 this gives 18 + 132 + 108 + 112 + 41 + 8 = 419.
    const int height = 18 + dataHeight(calc) + ResultHeight + NotesPartHeight + ButtonBarHeight + 8;
    QGroupBox* box = groupBox(client(), QString::fromLatin1(calc.panelName),
                              {topLeft.x(), topLeft.y(), PanelWidth, height}, QString::fromUtf8(calc.panelTitle),
                              headingFont());
    // The case's title as the form's other headings: navy, in from the edge.
    box->setStyleSheet(QStringLiteral("QGroupBox::title { subcontrol-origin: margin; left: 6px; color: #000080; }"));
    out.panel = box;
    // Inputs start at 18, below the box title. Each builder returns the bottom that the next one
    // starts from.
    int y = buildInputs(box, calc, 18, out);
    y = buildResult(box, calc, y, out);
    y = buildNotes(box, calc, y, out);
    // The bar is inset 4 px on each side, making it 790 wide. With a print button, buildButtons
    // centres on that width: (790 - 180) / 2 = 305.
    QFrame* bar = panel(box, QStringLiteral("Panel_") + QLatin1String(calc.calculateName),
                        {4, y, PanelWidth - 8, ButtonBarHeight}, calc.buttonBarColor, Bevel::Raised);
    buildButtons(bar, calc, out);
}
