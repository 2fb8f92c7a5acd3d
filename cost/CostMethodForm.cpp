// The layout of a cost form: its blocks top to bottom, each control created in tab order.
#include "cost/CostMethodForm.h"

#include "calc/RossHeideckeStateTable.h"
#include "common/IdentificationField.h"
#include "common/SupportMenuActions.h"
#include "common/UFoto.h"
#include "cost/URotinaBenf.h"
#include "cost/UTabBenf.h"
#include "cost/UTabBenfR.h"
#include "platform/Controls.h"
#include "platform/KeyFilters.h"
#include "platform/TextFit.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>

using namespace platform;

namespace {

// The tool bar's width is the sum of these two, 777, so it spans exactly as far as the blocks.
const int PanelLeft = 2;
const int PanelWidth = 775;
// Space between consecutive blocks, used after the heading too: the identification block starts at
// 31 + 41 + 2 = 74.
const int Gap = 2;
// Heights of the enterprise block with all six input lines and with its two land lines hidden;
// buildEnterprise advances 34 pixels for each line it shows.
const int EnterpriseHeight = 275;
const int EnterpriseHeightWithoutLand = 209;
// Also bounds the Ross-Heidecke group, whose height is this value minus the group's top and an
// 8-pixel margin.
const int DepreciationHeight = 404;

QFont fieldFont() { return Font::arial(12); }
QFont identificationFont() { return Font::arial(12).bold(); }
QFont headingFont() { return Font::arial(13).bold().underline(); }

// The model's design defaults; a descriptor changes some of them.
const std::map<QString, QString>& modelDefaults()
{
    // Design-time texts by control name, built once. applyDefaults skips names that no child
    // carries. E1A, CBox14 and E46 are the model's names; their texts are moved to the
    // descriptor's own names before use.
    static const std::map<QString, QString> texts{
        {QStringLiteral("Ed1"), QStringLiteral("Apartamento 101")},
        {QStringLiteral("MaskEdit1"), QStringLiteral("10/12/2021")},
        {QStringLiteral("CBox3"), QStringLiteral("1")},
        {QStringLiteral("CBox2"), QStringLiteral("Laudo completo")},
        {QStringLiteral("Ed2"), QStringLiteral("Banco YYYY")},
        {QStringLiteral("Ed3"), QStringLiteral("Rua das Palmeiras")},
        {QStringLiteral("Ed4"), QStringLiteral("250")},
        {QStringLiteral("Ed5"), QStringLiteral("Apto 101")},
        {QStringLiteral("Ed6"), QStringLiteral("Centro")},
        {QStringLiteral("Ed7"), QStringLiteral("Belo Horizonte")},
        {QStringLiteral("CBox1"), QStringLiteral("Minas Gerais")},
        {QStringLiteral("E1A"), QStringLiteral("200000,00")},
        {QStringLiteral("E1B"), QStringLiteral("12")},
        {QStringLiteral("E1"), QStringLiteral("12")},
        {QStringLiteral("E4"), QStringLiteral("25")},
        {QStringLiteral("E3"), QStringLiteral("6")},
        {QStringLiteral("E2"), QStringLiteral("20")},
        {QStringLiteral("E4A"), QStringLiteral("0,00")},
        {QStringLiteral("E4B"), QStringLiteral("70")},
        {QStringLiteral("E4C"), QStringLiteral("10")},
        {QStringLiteral("E5"), QStringLiteral("XXXXXXXX")},
        {QStringLiteral("MaskEdit2"), QStringLiteral("01/12/2021")},
        {QStringLiteral("CBox4"), QStringLiteral("Normal / Baixo")},
        {QStringLiteral("E7"), QStringLiteral("575,00")},
        {QStringLiteral("E8"), QStringLiteral("800,00")},
        {QStringLiteral("E10a"), QStringLiteral("DCE")},
        {QStringLiteral("CBox5"), QStringLiteral("Baixo")},
        {QStringLiteral("E11"), QStringLiteral("20,00")},
        {QStringLiteral("E12"), QStringLiteral("700,00")},
        {QStringLiteral("E14"), QStringLiteral("Sauna")},
        {QStringLiteral("CBox6"), QStringLiteral("Alto / Normal")},
        {QStringLiteral("E15"), QStringLiteral("20,00")},
        {QStringLiteral("E16"), QStringLiteral("1000,00")},
        {QStringLiteral("CBox14"), QStringLiteral("Aquecedores")},
        {QStringLiteral("E46"), QStringLiteral("8000,00")},
        {QStringLiteral("CBox15"), QStringLiteral("Ar Condicionado")},
        {QStringLiteral("E48"), QStringLiteral("7500,00")},
        {QStringLiteral("RE1"), QStringLiteral("Os valores apresentados são ILUSTRATIVOS")},
    };
    return texts;
}

// The model's hints; a descriptor changes some of them.
const std::map<QString, QString>& modelHints()
{
    // applyDefaults lays the descriptor's land hint and its other hints over these; a name with no
    // control is ignored.
    static const std::map<QString, QString> hints{
        {QStringLiteral("E1B"), QStringLiteral("Digite o custo financeiro do terreno >= 0")},
        {QStringLiteral("E1"), QStringLiteral("Digite o prazo para conclusão da obra > 0")},
        {QStringLiteral("E4"), QStringLiteral("Digite a taxa de administração >= 0")},
        {QStringLiteral("E3"), QStringLiteral("Digite os custos financeiros da obra >= 0")},
        {QStringLiteral("E2"), QStringLiteral("Digite o lucro da construtora >= 0")},
        {QStringLiteral("E4A"), QStringLiteral("Digite a idade aparente >= 0")},
        {QStringLiteral("E4B"), QStringLiteral("Digite a vida útil prevista >= Idade aparente")},
        {QStringLiteral("E4C"), QStringLiteral("Digite o residual >= 0")},
        {QStringLiteral("EDT1"), QStringLiteral("Digite a idade Real >= 0")},
        {QStringLiteral("RB1D"), QStringLiteral("Clique para selecionar o método da Linha Reta")},
        {QStringLiteral("RB2D"), QStringLiteral("Clique para selecionar o método de Ross - Heidecke")},
    };
    return hints;
}

// caption ........ unit, ending at width.
Label* dotLabel(QWidget* parent, const QString& name, QPoint pos, const QString& words, const QString& unit,
                int width, const QFont& font = fieldFont())
{
    const QString text = fillTo(font, words, u'.', unit, width, 3);
    return label(parent, name, pos, text, font);
}

// A cream input with black text; maxLength limits typed and set text alike.
QLineEdit* inputEdit(QWidget* parent, const QString& name, QRect rect, int maxLength)
{
    QLineEdit* e = edit(parent, name, rect, fieldFont());
    e->setMaxLength(maxLength);
    setColors(e, Colors::cream, Colors::black);
    return e;
}

QComboBox* inputCombo(QWidget* parent, const QString& name, QRect rect, const QStringList& items)
{
    // No completion of typed text from the list.
    QComboBox* c = combo(parent, name, rect, items, ComboKind::FreeText, fieldFont());
    setColors(c, Colors::cream, Colors::black);
    return c;
}

// A read-only cell showing the row's 1-based number, centred on aqua; the caller decides whether
// it is enabled.
QLineEdit* numberCell(QWidget* parent, const QString& name, QRect rect, int number)
{
    QLineEdit* e = edit(parent, name, rect, fieldFont());
    e->setMaxLength(18);
    e->setReadOnly(true);
    e->setText(QString::number(number));
    e->setAlignment(Qt::AlignCenter);
    setColors(e, Colors::aqua, Colors::black);
    return e;
}

// Every block shares the same left edge and width; only top, height and colour vary. The colour is
// sky blue unless given, as navy is for the calculate bar.
QFrame* block(QWidget* parent, const QString& name, int top, int height, const QColor& colour = Colors::skyBlue)
{
    return panel(parent, name, {PanelLeft, top, PanelWidth, height}, colour, Bevel::Raised);
}

// "Tabelas de Apoio": the rural tables where the form says so, or where it follows its use and
// its opener set it up for rural properties.
void openTables(CostFormDescriptor::Tables tables, bool ruralUse)
{
    // Example: a form whose tables are Urban gets the urban tables even when ruralUse() is true;
    // only ByUse consults the form.
    const bool rural = tables == CostFormDescriptor::Tables::Rural ||
                       (tables == CostFormDescriptor::Tables::ByUse && ruralUse);
    if (rural)
        OpenFormTabBenfR();
    else
        OpenFormTabBenf();
}

MethodFrame frameOf(const CostFormDescriptor& d, const CostMethodForm* form)
{
    MethodFrame f = MethodFrame::window(d.formName, QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"),
                                        QStringLiteral("Quintor 6.0 - Avaliação de Imóveis - "), d.outerSize,
                                        fieldFont());
    if (d.supportFunctions)
        f.menu.push_back({QStringLiteral("FunesdeApoio1"), QStringLiteral("Funções de Apoio"), OpenFormRotinaBenf, {}});
    f.menu.push_back({QStringLiteral("AnexoFotogrfico1"), QStringLiteral("Anexo Fotográfico"),
                      [] { createShowFree<TFormFoto>(); }, {}});
    // frameOf runs in the constructor's initializer, before d_ exists, so it reads the descriptor
    // argument. This action copies the tables choice and keeps only the form pointer, which it
    // uses to call ruralUse() when triggered, after construction.
    f.menu.push_back({QStringLiteral("abelasdeApoio1"), QStringLiteral("Tabelas de Apoio"),
                      [tables = d.tables, form] { openTables(tables, form->ruralUse()); }, {}});
    f.menu.push_back(
        {QStringLiteral("MduloSuporte1"), QStringLiteral("Módulo Suporte"), SupportMenuActions::ShowSupportModuleMenu, {}});
    f.toolBarWidth = PanelLeft + PanelWidth;
    f.toolBarColour = Colors::skyBlue;
    f.tools = workTools(d.toolButtonNames);
    f.guide = d.guide;
    // The heading slides into view at every activation.
    f.heading.rect = {PanelLeft, 31, PanelWidth, 41};
    f.heading.box = d.headerBorder;
    f.heading.lines = {{QStringLiteral("Label8"), d.header, Font::arial(d.headerPx).bold(), {-1, -1}}};
    f.heading.everyActivation = true;
    // Directly under the 41-pixel heading, from y 74; buildLayout starts the next block after this
    // height plus a gap.
    f.identification.rect = {PanelLeft, 31 + 41 + Gap, PanelWidth, d.identificationHeight};
    f.identification.colour = Colors::skyBlue;
    f.identification.font = identificationFont();
    f.identification.headingFont = headingFont();
    f.identification.headingFieldFont = fieldFont();
    f.identification.fields = d.identification;
    return f;
}

} // namespace

// The order matters. The layout creates every named control, and the selectors need the area and
// cost rows and their headings. The defaults need the selectors to set the starting counts.
// Handlers are connected last, so the texts and counts set by the defaults reach none of this
// form's handlers.
CostMethodForm::CostMethodForm(const CostFormDescriptor& descriptor) : MethodForm(frameOf(descriptor, this)), d_(descriptor)
{
    FunesdeApoio1 = menuAction(QStringLiteral("FunesdeApoio1"));
    AnexoFotogrfico1 = menuAction(QStringLiteral("AnexoFotogrfico1"));
    abelasdeApoio1 = menuAction(QStringLiteral("abelasdeApoio1"));
    MduloSuporte1 = menuAction(QStringLiteral("MduloSuporte1"));
    buildLayout();
    buildSelectors();
    applyDefaults();
    installKeyFilters();
    bindStoredWork({[this] { return storedWorkKind(); }, [this] { return storedRecord(); },
                    [this](const StoredWork::Record& r) { restore(r); }, [this] { resetToFresh(); },
                    [this](const StoredWork::Place& p) { return storedControl(p); }});
    connectHandlers();
}

CostMethodForm::~CostMethodForm() = default;

// Searches all descendants by object name and returns the first match, or null when none has that
// name; defaults and hints rely on that null to skip names this form lacks.
QWidget* CostMethodForm::control(const QString& name) const
{
    return findChild<QWidget*>(name);
}

void CostMethodForm::buildLayout()
{
    buildToolBar();
    Panel1 = buildHeading();
    Label8 = Panel1->findChild<Label*>(QStringLiteral("Label8"));
    // The identification block's place is fixed by frameOf, so the blocks below start after it
    // whether it is built now or last. With the default height 130, top = 31 + 41 + 2 + 130 + 2 =
    // 206.
    int top = 31 + 41 + Gap + d_.identificationHeight + Gap;
    if (!d_.identificationLast)
        buildIdentificationBlock();

    buildEnterprise(top);
    top += Panel7->height() + Gap;
    buildDepreciation(top);
    top += Panel8->height() + Gap;
    buildPredominantArea(top);
    top += Panel3->height() + Gap;
    buildOtherAreas(top);
    top += Panel4->height() + Gap;
    buildCosts(top);
    top += Panel6->height() + Gap;
    buildCalculateBar(top);
    // Building it after the calculate bar changes only its place in the focus chain, not where it
    // appears.
    if (d_.identificationLast)
        buildIdentificationBlock();
    updateScrollRange();
}

void CostMethodForm::buildIdentificationBlock()
{
    buildIdentification();
    Panel2 = identificationPanel();
    // Editable combos lose their completer and are held to the field's maxLength while typing;
    // list-only combos such as grade and state stay as built. For example, the report type takes
    // at most 26 typed characters.
    for (const IdentificationField& f : d_.identification)
        if (auto* c = qobject_cast<QComboBox*>(identificationControl(f.name)); c && c->isEditable()) {
            c->setCompleter(nullptr);
            installTypingLimit(c, f.maxLength);
        }
    Ed1 = Panel2->findChild<QLineEdit*>(QStringLiteral("Ed1"));
    MaskEdit1 = Panel2->findChild<QLineEdit*>(QStringLiteral("MaskEdit1"));
    CBox3 = Panel2->findChild<QComboBox*>(QStringLiteral("CBox3"));
    CBox2 = Panel2->findChild<QComboBox*>(QStringLiteral("CBox2"));
    CBox1 = Panel2->findChild<QComboBox*>(QStringLiteral("CBox1"));
}

void CostMethodForm::buildEnterprise(int top)
{
    Panel7 = block(client(), QStringLiteral("Panel7"), top,
                   d_.landHidden ? EnterpriseHeightWithoutLand : EnterpriseHeight);
    label(Panel7, QStringLiteral("Label24"), {8, 8}, QStringLiteral("2) ENTRADA DE DADOS:"), headingFont());
    label(Panel7, QStringLiteral("Label25"), {8, 36}, d_.enterpriseHeading, headingFont());
    struct Line {
        QLineEdit** edit;
        QString name;
        const char* label;
        QString words;
        const char* unit;
        int maxLength;
        bool land;
    };
    // The first two lines belong to the land: the land value, under the descriptor's control name,
    // label and hint, and its financial cost.
    const Line lines[] = {
        {&LandInput, d_.landControl, "Label36", d_.landLabel, "( R$ ):", 15, true},
        {&E1B, QStringLiteral("E1B"), "Label35",
         QStringLiteral("Percentual total relativo ao custo financeiro do terreno durante o período da construção"),
         "( % ):", 5, true},
        {&E1, QStringLiteral("E1"), "Label29", QStringLiteral("Prazo estimado para conclusão da obra"), "( meses ):", 5,
         false},
        {&E4, QStringLiteral("E4"), "Label28", QStringLiteral("Taxa de administração da obra"), "( % ):", 5, false},
        {&E3, QStringLiteral("E3"), "Label27",
         QStringLiteral("Percentual total relativo aos custos financeiros da obra durante o período da construção"),
         "( % ):", 5, false},
        {&E2, QStringLiteral("E2"), "Label26", QStringLiteral("Lucro ou remuneração da construtora sobre as construções"),
         "( % ):", 5, false},
    };
    int y = 66;
    for (const Line& line : lines) {
        // A hidden line is parked at y 0 and does not advance y, so the lines after it move up.
        // With land, E1 sits at 66 + 2 × 34 = 134; without land, at 66.
        const bool hidden = line.land && d_.landHidden;
        // Labels sit 2 pixels below their edits' top and end at x 660, four pixels before the
        // edits at 664, which end at 765 inside the 775-wide block.
        Label* l = dotLabel(Panel7, QString::fromLatin1(line.label), {8, hidden ? 0 : y + 2}, line.words,
                            QString::fromUtf8(line.unit), 652);
        *line.edit = inputEdit(Panel7, line.name, {664, hidden ? 0 : y, 101, 21}, line.maxLength);
        (*line.edit)->setAlignment(Qt::AlignRight);
        if (hidden) {
            l->hide();
            (*line.edit)->hide();
        } else {
            y += 34;
        }
    }
}

void CostMethodForm::buildDepreciation(int top)
{
    Panel8 = block(client(), QStringLiteral("Panel8"), top, DepreciationHeight);
    int y = 8;
    // An empty property heading leaves no label and lifts the depreciation heading and all three
    // groups by 28 pixels.
    if (!d_.propertyHeading.isEmpty()) {
        label(Panel8, QStringLiteral("Label30"), {8, y}, d_.propertyHeading, headingFont());
        y += 28;
    }
    label(Panel8, QStringLiteral("Label34"), {8, y}, d_.depreciationHeading, headingFont());
    y += 28;
    // With both headings, groupsTop is 64, so the Ross-Heidecke group is 404 - 64 - 8 = 332 high.
    // Without the property heading, groupsTop is 36 and the group is 360 high.
    const int groupsTop = y;

    // Created in tab order: the straight line, Ross-Heidecke, then the method choice.
    GB1 = groupBox(Panel8, QStringLiteral("GB1"), {8, groupsTop + 84, 340, 124},
                   QStringLiteral("1) Depreciação - Método da Linha Reta:"), fieldFont());
    setColors(GB1, QColor(), Colors::blue);
    struct Line {
        QLineEdit** edit;
        const char* name;
        const char* label;
        const char* words;
        const char* unit;
    };
    const Line straight[] = {{&E4A, "E4A", "Label31", "Idade aparente", "( anos ):"},
                             {&E4B, "E4B", "Label32", "Previsão de vida útil total", "( anos ):"},
                             {&E4C, "E4C", "Label33", "Residual", "( % ):"}};
    int ly = 26;
    for (const Line& line : straight) {
        dotLabel(GB1, QString::fromLatin1(line.label), {10, ly + 2}, QString::fromUtf8(line.words),
                 QString::fromUtf8(line.unit), 248);
        *line.edit = inputEdit(GB1, QString::fromLatin1(line.name), {264, ly, 66, 21}, 5);
        (*line.edit)->setAlignment(Qt::AlignRight);
        ly += 32;
    }

    Gb2 = groupBox(Panel8, QStringLiteral("Gb2"), {356, groupsTop, 411, DepreciationHeight - groupsTop - 8},
                   QStringLiteral("2) Depreciação - Método de Ross - Heidecke"), fieldFont());
    setColors(Gb2, QColor(), Colors::red);
    const Line ross[] = {{&EDT1, "EDT1", "Label40", "Idade Real (Ia)", "(anos):"},
                         {&EDT2, "EDT2", "Label41", "Previsão de vida útil total (Na)", "(anos):"}};
    ly = 26;
    for (const Line& line : ross) {
        dotLabel(Gb2, QString::fromLatin1(line.label), {10, ly + 2}, QString::fromUtf8(line.words),
                 QString::fromUtf8(line.unit), 318);
        *line.edit = inputEdit(Gb2, QString::fromLatin1(line.name), {334, ly, 66, 21}, 5);
        (*line.edit)->setAlignment(Qt::AlignRight);
        ly += 30;
    }
    // After two lines at 30-pixel steps ly is 86, so this label stands at 88 and the nine state
    // radios run from 112 to 304 in 24-pixel steps.
    label(Gb2, QStringLiteral("Label42"), {10, ly + 2},
          QStringLiteral("Para o estado da construção, selecione uma das opções:"), fieldFont());
    ly += 26;
    // One radio for each of the first nine entries of RossHeideckeStateTable, captioned from that
    // entry.
    for (int i = 0; i < 9; ++i) {
        RX[i] = radio(Gb2, QStringLiteral("RX%1").arg(i + 1), {14, ly + 24 * i, 390, 21},
                      QString::fromUtf8(Depreciation::RossHeideckeStateTable[i].caption), fieldFont());
        setHint(RX[i], QStringLiteral("Clique para selecionar o parâmetro \"C\""));
    }

    GroupBox3 = groupBox(Panel8, QStringLiteral("GroupBox3"), {8, groupsTop, 340, 76},
                         QStringLiteral("Selecione uma das opções:"), fieldFont());
    // Created before RB1D although it sits below it, which puts it first in the focus chain.
    RB2D = radio(GroupBox3, QStringLiteral("RB2D"), {12, 48, 320, 21}, QStringLiteral("2) Método de Ross - Heidecke"),
                 Font::arial(12).bold());
    RB1D = radio(GroupBox3, QStringLiteral("RB1D"), {12, 24, 320, 21}, QStringLiteral("1) Método da Linha Reta"),
                 Font::arial(12).bold());
    setColors(RB1D, QColor(), Colors::blue);
    setColors(RB2D, QColor(), Colors::red);
    // The straight-line method is the starting choice, so the Ross-Heidecke group starts disabled.
    RB1D->setChecked(true);
    Gb2->setEnabled(false);
}

void CostMethodForm::buildPredominantArea(int top)
{
    Panel3 = block(client(), QStringLiteral("Panel3"), top, 118);
    label(Panel3, QStringLiteral("Label4"), {8, 8}, d_.predominantHeading, headingFont());
    label(Panel3, QStringLiteral("Label9"), {8, 40}, QStringLiteral("Fonte CUB ( Custo Unitário Básico ):"), fieldFont());
    E5 = inputEdit(Panel3, QStringLiteral("E5"), {240, 38, 240, 21}, 26);
    label(Panel3, QStringLiteral("Label37"), {520, 40}, QStringLiteral("Data de referência:"), fieldFont());
    MaskEdit2 = maskEdit(Panel3, QStringLiteral("MaskEdit2"), {640, 38, 90, 21}, QStringLiteral("90/90/0000;1;_"),
                         fieldFont());
    setColors(MaskEdit2, Colors::cream, Colors::black);
    label(Panel3, QStringLiteral("Label5"), {8, 68}, QStringLiteral("Padrão de Acabamento:"), fieldFont());
    label(Panel3, QStringLiteral("Label1"), {260, 68}, QStringLiteral("Área ( m2 ):"), fieldFont());
    label(Panel3, QStringLiteral("Label6"), {420, 68}, QStringLiteral("CUB ( R$/m2):"), fieldFont());
    CBox4 = inputCombo(Panel3, QStringLiteral("CBox4"), {8, 86, 230, 21}, CostForm::FinishStandards());
    installTypingLimit(CBox4, 12);
    E7 = inputEdit(Panel3, QStringLiteral("E7"), {260, 86, 140, 21}, 12);
    E8 = inputEdit(Panel3, QStringLiteral("E8"), {420, 86, 140, 21}, 12);
    for (QLineEdit* e : {E7, E8})
        e->setAlignment(Qt::AlignRight);
}

void CostMethodForm::buildOtherAreas(int top)
{
    Panel4 = block(client(), QStringLiteral("Panel4"), top, 322);
    label(Panel4, QStringLiteral("Label10"), {8, 8}, d_.otherAreasHeading, headingFont());
    label(Panel4, QStringLiteral("Label19"), {8, 40}, QStringLiteral("Nº de áreas diferentes da área padrão:"),
          fieldFont());
    // Ten radios, 0 to 9, 46 pixels apart and ending at 290 + 414 + 40 = 744. Radio 0 is RB0a and
    // radio 2 takes the descriptor's name; the others are RB1 and RB3 to RB9.
    for (int n = 0; n <= 9; ++n) {
        const QString name = n == 0   ? QStringLiteral("RB0a")
                             : n == 2 ? d_.twoAreasRadio
                                      : QStringLiteral("RB%1").arg(n);
        AreaCountRadios[n] = radio(Panel4, name, {290 + 46 * n, 38, 40, 21}, QString::number(n), Font::arial(12).bold());
        setHint(AreaCountRadios[n], QStringLiteral("Selecione uma das opções"));
    }
    const int columns[] = {8, 50, 292, 500, 640};
    label(Panel4, QStringLiteral("Label17"), {columns[0], 68}, QStringLiteral("Nº:"), fieldFont());
    label(Panel4, QStringLiteral("Label11"), {columns[1], 68}, QStringLiteral("Identificação:"), fieldFont());
    label(Panel4, QStringLiteral("Label12"), {columns[2], 68}, QStringLiteral("Padrão de Acabamento:"), fieldFont());
    label(Panel4, QStringLiteral("Label13"), {columns[3], 68}, QStringLiteral("Área ( m2 ):"), fieldFont());
    label(Panel4, QStringLiteral("Label14"), {columns[4], 68}, QStringLiteral("CUB ( R$/m2):"), fieldFont());
    // Each row names its controls in fours from E9: row i owns E(9 + 4i) for the number, then the
    // identification, area and CUB. Row i = 1 is E13, E14, E15, E16 with CBox6; row 0 uses E10a
    // for its identification, and the last row ends at E44.
    for (int i = 0; i < 9; ++i) {
        const int y = 88 + 25 * i;
        const int base = 9 + 4 * i;
        AreaRow& row = Areas[i];
        row.identification = inputEdit(Panel4, i == 0 ? QStringLiteral("E10a") : QStringLiteral("E%1").arg(base + 1),
                                       {columns[1], y, 230, 21}, 21);
        setHint(row.identification, QStringLiteral("Digite a identificação da área diferente da padrão"));
        row.finish = inputCombo(Panel4, QStringLiteral("CBox%1").arg(5 + i), {columns[2], y, 196, 21},
                                CostForm::FinishStandards());
        installTypingLimit(row.finish, 12);
        setHint(row.finish, QStringLiteral("Digite ou selecione uma das opções"));
        row.area = inputEdit(Panel4, QStringLiteral("E%1").arg(base + 2), {columns[3], y, 128, 21}, 12);
        setHint(row.area, QStringLiteral("Digite a área diferente da padrão > 0"));
        row.cub = inputEdit(Panel4, QStringLiteral("E%1").arg(base + 3), {columns[4], y, 126, 21}, 12);
        setHint(row.cub, QStringLiteral("Digite o CUB diferente do padrão > 0"));
        row.area->setAlignment(Qt::AlignRight);
        row.cub->setAlignment(Qt::AlignRight);
    }
    // The number cells come after the rows in the tab order.
    for (int i = 0; i < 9; ++i) {
        Areas[i].number = numberCell(Panel4, QStringLiteral("E%1").arg(9 + 4 * i), {columns[0], 88 + 25 * i, 34, 21}, i + 1);
        // Only the numbers listed in the descriptor are enabled; with the default {1, 2}, rows 1
        // and 2 have their number enabled and rows 3 to 9 do not.
        Areas[i].number->setEnabled(d_.enabledAreaNumbers.count(i + 1) > 0);
    }
}

void CostMethodForm::buildCosts(int top)
{
    Panel6 = block(client(), QStringLiteral("Panel6"), top, 446);
    label(Panel6, QStringLiteral("Label7"), {8, 8}, d_.costsHeading, headingFont());
    label(Panel6, QStringLiteral("Label3"), {8, 40}, QStringLiteral("Selecione o nº de itens não incluídos no CUB:"),
          fieldFont());
    // m = 10 stands under radio 1 at x 374 and m = 18 under radio 9 at x 726; the top line ends at
    // 330 + 44 × 9 + 42 = 768.
    for (int m = 0; m <= 18; ++m) {
        // "10" to "18" stand on a second line, each under the radio of its last digit.
        const int column = m <= 9 ? m : m - 9;
        const int y = m <= 9 ? 38 : 60;
        CostCountRadios[m] = radio(Panel6, QStringLiteral("Rbt%1").arg(m), {330 + 44 * column, y, 42, 21},
                                   QString::number(m), Font::arial(12).bold());
        setHint(CostCountRadios[m], QStringLiteral("Selecione uma das opções"));
    }
    struct Column {
        int number, item, value;
    };
    // The left and right halves of the table, each giving the x of its number, item and value
    // columns.
    const Column sides[2] = {{8, 44, 226}, {394, 430, 612}};
    const char* heads[2][3] = {{"Label15", "Label16", "Label20"}, {"Label18", "Label21", "Label22"}};
    for (int s = 0; s < 2; ++s) {
        label(Panel6, QString::fromLatin1(heads[s][0]), {sides[s].number, 90}, QStringLiteral("Nº:"), fieldFont());
        label(Panel6, QString::fromLatin1(heads[s][1]), {sides[s].item, 90}, QStringLiteral("Identificação:"),
              fieldFont());
        label(Panel6, QString::fromLatin1(heads[s][2]), {sides[s].value, 90}, QStringLiteral("Total ( R$ ):"),
              fieldFont());
    }
    // Row j goes to the left half for j < 9 and to the right for j ≥ 9, nine rows a side, 25
    // pixels apart from y 110; j = 10 is the second right-hand row, at y 135.
    const auto place = [&](int j) {
        const Column& side = sides[j / 9];
        return std::pair<const Column&, int>(side, 110 + 25 * (j % 9));
    };
    for (int j = 0; j < 18; ++j) {
        const auto [side, y] = place(j);
        // The cost rows name their controls in twos from E45: row j has E(45 + 2j) for the number,
        // E(46 + 2j) for the value and CBox(14 + j) for the item. Row 0 takes the descriptor's
        // names and row 7 is spelt Cbox21. The last row, j = 17, ends at E80 and CBox31.
        const QString itemName = j == 0   ? d_.firstCostItem
                                 : j == 7 ? QStringLiteral("Cbox21")
                                          : QStringLiteral("CBox%1").arg(14 + j);
        const QString valueName = j == 0 ? d_.firstCostValue : QStringLiteral("E%1").arg(46 + 2 * j);
        CostRow& row = Costs[j];
        row.item = inputCombo(Panel6, itemName, {side.item, y, 176, 21}, d_.costItems);
        installTypingLimit(row.item, 14);
        setHint(row.item, QStringLiteral("Digite ou selecione uma das opções"));
        // side.number is 8 only on the left, so left values are 150 wide and right ones 155,
        // ending at 767.
        row.value = inputEdit(Panel6, valueName, {side.value, y, side.number == 8 ? 150 : 155, 21}, 15);
        row.value->setAlignment(Qt::AlignRight);
        setHint(row.value, QStringLiteral("Digite o valor total não incluídos no CUB >= 0"));
    }
    for (int j = 0; j < 18; ++j) {
        const auto [side, y] = place(j);
        Costs[j].number = numberCell(Panel6, QStringLiteral("E%1").arg(45 + 2 * j), {side.number, y, 32, 21}, j + 1);
        Costs[j].number->setEnabled(d_.enabledCostNumbers.count(j + 1) > 0);
    }

    label(Panel6, QStringLiteral("Label23"), {8, 342}, QStringLiteral("Observações gerais:"), fieldFont());
    RE1 = richEdit(Panel6, QStringLiteral("RE1"), {8, 362, 759, 66}, fieldFont());
    // Uses the descriptor's note colour when it is valid, else the same cream as the inputs.
    setColors(RE1, d_.noteColour.isValid() ? d_.noteColour : Colors::cream, Colors::black);

    // Three edits share one rect, all hidden, each limited to 67 characters.
    for (int i = 0; i < 3; ++i) {
        HiddenLines[i] = edit(Panel6, QStringLiteral("Edit%1").arg(i + 1), {8, 430, 500, 21}, fieldFont());
        HiddenLines[i]->setMaxLength(67);
        setHint(HiddenLines[i], QStringLiteral("Máximo 67 caracteres"));
        HiddenLines[i]->hide();
    }
    // CBoxApoio is created only when the descriptor asks for it.
    if (d_.hiddenRuralItems) {
        CBoxApoio = combo(Panel6, QStringLiteral("CBoxApoio"), {8, 430, 176, 21}, CostForm::RuralCostItems(),
                          ComboKind::Editable, fieldFont());
        CBoxApoio->hide();
    }
}

void CostMethodForm::buildCalculateBar(int top)
{
    Panel5 = block(client(), QStringLiteral("Panel5"), top, 48, Colors::navy);
    // Centred in the block: (775 - 180) / 2 = 297.
    BtnCalcular = button(Panel5, QStringLiteral("BtnCalcular"), {(PanelWidth - 180) / 2, 8, 180, 32},
                         QStringLiteral("Calcular"), Font::arial(15).bold());
    BtnCalcular->setCursor(Qt::PointingHandCursor);
    setHint(BtnCalcular, QStringLiteral("Clique aqui para calcular"));
}

void CostMethodForm::buildSelectors()
{
    areaCount_ = new ItemCountSelector(this);
    // Both radio lists start at count 0, matching their captions: 0 to 9 for areas, 0 to 18 for
    // costs.
    areaCount_->setRadios(0, {AreaCountRadios.begin(), AreaCountRadios.end()});
    for (const AreaRow& row : Areas)
        areaCount_->addRow({row.identification, row.finish, row.area, row.cub}, d_.rowColours);
    areaCount_->addHeadings(1, {control(QStringLiteral("Label17")), control(QStringLiteral("Label11")),
                                control(QStringLiteral("Label12")), control(QStringLiteral("Label13")),
                                control(QStringLiteral("Label14"))});
    areaCount_->setFirstFocus(Areas[0].identification);

    costCount_ = new ItemCountSelector(this);
    costCount_->setRadios(0, {CostCountRadios.begin(), CostCountRadios.end()});
    for (const CostRow& row : Costs)
        costCount_->addRow({row.value, row.item}, d_.rowColours); // emptied value first
    costCount_->addHeadings(1, {control(QStringLiteral("Label15")), control(QStringLiteral("Label16")),
                                control(QStringLiteral("Label20"))});
    // The right-hand headings go with row 10, the first row that place() puts on the right (j =
    // 9).
    costCount_->addHeadings(10, {control(QStringLiteral("Label18")), control(QStringLiteral("Label21")),
                                 control(QStringLiteral("Label22"))});
    costCount_->setFirstFocus(Costs[0].item);
}

void CostMethodForm::applyDefaults()
{
    std::map<QString, QString> texts = modelDefaults();
    // The model's names of the first land input and the first cost row stand for this form's.
    const auto rename = [&](const char* model, const QString& own) {
        auto it = texts.find(QString::fromLatin1(model));
        if (it != texts.end() && own != it->first) {
            texts[own] = it->second;
            texts.erase(it);
        }
    };
    // The renames run before the descriptor's defaults, so an entry in d_.defaults for the same
    // control wins.
    rename("E1A", d_.landControl);
    rename("CBox14", d_.firstCostItem);
    rename("E46", d_.firstCostValue);
    for (const auto& [name, text] : d_.defaults)
        texts[name] = text;
    for (const auto& [name, text] : texts) {
        // Names with no control, or whose control is none of the three kinds, are skipped.
        QWidget* w = control(name);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(text);
        else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // findText gives -1 for a text not in the list, which clears the selection. An
            // editable combo still shows the text through setEditText, while a list-only combo
            // stays empty. For example, "Normal / Baixo" is item 5 of the finish standards.
            c->setCurrentIndex(c->findText(text));
            if (c->isEditable())
                c->setEditText(text);
        } else if (auto* t = qobject_cast<QTextEdit*>(w))
            t->setPlainText(text);
    }

    std::map<QString, QString> hints = modelHints();
    // The land hint is keyed by the land control's own name, so it reaches that input whatever it
    // is called, hidden or not; the descriptor's hints are applied over it.
    hints[d_.landControl] = d_.landHint;
    for (const auto& [name, hint] : d_.hints)
        hints[name] = hint;
    for (const auto& [name, hint] : hints)
        if (QWidget* w = control(name))
            setHint(w, hint);

    // The starting counts: chosen now (no reaction, the form is not modified) or, in a form
    // that chooses them when it is shown, only their rows in use.
    areaCount_->setRowsInUse(d_.areaCount, false);
    costCount_->setRowsInUse(d_.costCount, false);
    if (!d_.countsChosenOnShow) {
        for (ItemCountSelector* s : {areaCount_, costCount_}) {
            QRadioButton* r = s->radio(s == areaCount_ ? d_.areaCount : d_.costCount);
            // Blocks the radio's signals, including any connection the selector made to it, so
            // checking it starts nothing; the blocker is released at the end of each pass.
            const QSignalBlocker quiet(r);
            r->setChecked(true);
        }
    }
}
