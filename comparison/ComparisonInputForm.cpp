// The layout of a comparison input form: fixed controls, top to bottom, in tab order.
#include "comparison/ComparisonInputForm.h"

#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/Icons.h"
#include "platform/TextFit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace platform;

namespace {

// Every full-width panel and strip of the form uses this left edge and width.
const int PanelLeft = 2;
const int PanelWidth = 839;

QFont formFont()
{
    return Font::standard().bold();
}

QFont headingFont()
{
    return Font::arial(12).bold();
}

// A borderless line of underscores across the form.
QString underscores(int count)
{
    return QString(count, u'_');
}

// Turns the descriptor into the frame that MethodForm builds: the window and its caption and clock
// title, the menu, the toolbar, the guide, the banner and the identification block's fields and
// fonts.
MethodFrame frameOf(const ComparisonInputDescriptor& d)
{
    MethodFrame f = MethodFrame::window(d.formName, d.caption, d.clockTitle, d.outerSize, formFont());
    f.menu = d.menu;
    // Across the client, leaving room for the scroll bar the table brings.
    f.tools = workTools({QStringLiteral("TbNovo"), QStringLiteral("TbSair"), QStringLiteral("TbAbrir"),
                        QStringLiteral("TbSalvar"), QStringLiteral("TbCalculadora"),
                        QStringLiteral("TbCalendario"), QStringLiteral("ToolButton4")});
    f.guide = d.guide;
    // The banner slides into view when the form is activated.
    f.heading.rect = {PanelLeft, 32, PanelWidth, d.bannerHeight};
    // Banner lines are named Label8, Label9 and so on, in descriptor order. A centred line passes
    // -1 as its x and keeps only its y.
    for (std::size_t i = 0; i < d.banner.size(); ++i) {
        const BannerLine& line = d.banner[i];
        f.heading.lines.push_back({QStringLiteral("Label") + QString::number(8 + i), line.text,
                                   Font::arial(line.pixelSize).bold(),
                                   line.centred ? QPoint(-1, line.pos.y()) : line.pos});
    }
    f.heading.everyActivation = d.bannerEveryActivation;
    f.identification.rect = d.identificationRect;
    f.identification.font = formFont();
    f.identification.headingFont = headingFont();
    f.identification.fields = d.identification;
    return f;
}

} // namespace

// Requires descriptor.data to be non-null, because it is dereferenced into data_. The table is
// created after the fixed layout, so it comes after that layout on the client. Handlers are
// connected only after every control, the table, the optional result pages and the stored-work
// binding exist.
ComparisonInputForm::ComparisonInputForm(const ComparisonInputDescriptor& descriptor)
    : MethodForm(frameOf(descriptor)), d_(descriptor), data_(*descriptor.data)
{
    const ControlBatch batch(this);
    buildLayout();
    table_ = std::make_unique<SampleTable>(client(), d_.table);
    if (d_.resultPages)
        pages_ = d_.resultPages();

    installKeyFilters();
    bindStoredWork({[this] { return storedWorkKind(); }, [this] { return storedRecord(); },
                    [this](const StoredWork::Record& r) { restore(r); }, [this] { resetToFresh(); },
                    [this](const StoredWork::Place& p) { return storedControl(p); }});
    connectHandlers();
}

ComparisonInputForm::~ComparisonInputForm() = default;

// Replaces any pages made from the descriptor's factory; the previous pages object is destroyed
// here.
void ComparisonInputForm::setResultPages(std::unique_ptr<ComparisonResultPages> pages)
{
    pages_ = std::move(pages);
}

// Does nothing until stored work has been bound and stored_ is set.
void ComparisonInputForm::storedWorkChanged()
{
    if (stored_)
        stored_->changed();
}

// Builds the controls top to bottom, so creation order gives the tab order. The identification
// fields are built in two passes. Those not marked last come first, and those marked last come
// after the markers, so they close the tab order.
void ComparisonInputForm::buildLayout()
{
    buildToolBar();
    Panel1 = buildHeading();
    // Label8 is the first banner line as named in frameOf. It is null when the descriptor has no
    // banner.
    Label8 = d_.banner.empty() ? nullptr : Panel1->findChild<Label*>(QStringLiteral("Label8"));

    buildIdentificationFields(false);
    Panel2 = identificationPanel();
    buildCounts();
    if (d_.limitsAndMode)
        buildHomogenisation();
    buildButtons();
    buildFactorNaming();
    buildMarkers();
    buildIdentificationFields(true);
}

// Only fields whose last flag matches lastOnes are picked up in this pass. A name not listed below
// is left without a member pointer. A control of the other type casts to null.
void ComparisonInputForm::buildIdentificationFields(bool lastOnes)
{
    buildIdentification(lastOnes);
    for (const IdentificationField& f : d_.identification) {
        if (f.last != lastOnes)
            continue;
        QWidget* control = identificationControl(f.name);
        const auto is = [&](const char* name) { return f.name == QLatin1String(name); };
        auto* asEdit = qobject_cast<QLineEdit*>(control);
        auto* asCombo = qobject_cast<QComboBox*>(control);
        if (is("Ed11")) Ed11 = asEdit;
        else if (is("MaskEdit1")) MaskEdit1 = asEdit;
        else if (is("Ed13")) Ed13 = asEdit;
        else if (is("Ed14")) Ed14 = asEdit;
        else if (is("Ed15")) Ed15 = asEdit;
        else if (is("Ed16")) Ed16 = asEdit;
        else if (is("Ed17")) Ed17 = asEdit;
        else if (is("Ed18")) Ed18 = asEdit;
        else if (is("CBox1")) CBox1 = asCombo;
        else if (is("CBox2")) CBox2 = asCombo;
        else if (is("CBox3")) CBox3 = asCombo;
    }
}

// The sample-count list runs from sampleListFirst to sampleListLast. The factor-count list is
// fixed at 1 to 10.
void ComparisonInputForm::buildCounts()
{
    Panel3 = panel(client(), QStringLiteral("Panel3"), {PanelLeft, d_.countsTop, PanelWidth, 55}, QColor(),
                   Bevel::Raised);
    label(Panel3, QStringLiteral("Label1"), {8, 21}, QStringLiteral("2) ENTRADA DE DADOS:"), headingFont(),
          Colors::navy);
    label(Panel3, QStringLiteral("Label2"), {234, 3}, QStringLiteral("Nº de Amostras:"), formFont());
    label(Panel3, QStringLiteral("Label6"), {514, 3}, QStringLiteral("Nº de Fatores de Homogeneização:"),
          formFont());
    // Editable so that a count stays shown when the grade narrows the list; the key filter
    // keeps them choose-only.
    const auto countCombo = [&](const char* name, int left, const QStringList& items, const char* hint) {
        QComboBox* cb = combo(Panel3, QString::fromLatin1(name), {left, 19, 195, 21}, items, ComboKind::Editable,
                              formFont());
        cb->lineEdit()->setReadOnly(true);
        setColors(cb, Colors::white, Colors::black);
        setHint(cb, QString::fromUtf8(hint));
        return cb;
    };
    Ed20 = countCombo("Ed20", 234, GradeLimits::SampleCountItems(d_.sampleListFirst, d_.sampleListLast),
                      "Selecione o Nº de Amostras");
    QStringList factorCounts;
    for (int k = 1; k <= 10; ++k)
        factorCounts << QString::number(k);
    Ed21 = countCombo("Ed21", 514, factorCounts, "Selecione o Nº de Fatores de Homogeneização");
}

// The homogenisation heading is built hidden. modeGroupFirst decides which group is created first
// and therefore which comes first in the tab order.
void ComparisonInputForm::buildHomogenisation()
{
    Panel6A = panel(client(), QStringLiteral("Panel6A"), {PanelLeft, d_.homogenisationTop, PanelWidth, 178}, QColor(),
                    Bevel::Raised);
    Label3 = label(Panel6A, QStringLiteral("Label3"), {8, 8}, QStringLiteral("3) HOMOGENEIZAÇÃO DAS AMOSTRAS:"),
                   headingFont(), Colors::navy);
    Label3->hide();
    if (d_.modeGroupFirst) {
        buildModeGroup();
        buildLimitsGroup();
    } else {
        buildLimitsGroup();
        buildModeGroup();
    }
}

// Builds four rows, each with a minimum and a maximum edit. LimitEdits is filled min, max, row by
// row, so indices 0 to 7 are EG1, EG2, EF1, EF2, EC1, EC2, EE1 and EE2.
void ComparisonInputForm::buildLimitsGroup()
{
    GroupBox2 = groupBox(Panel6A, QStringLiteral("GroupBox2"), {16, 29, 393, 137},
                         QStringLiteral("Parâmetros limites adotados:"), formFont());
    label(GroupBox2, QStringLiteral("Label11"), {289, 11}, QStringLiteral("Mín."), formFont());
    label(GroupBox2, QStringLiteral("Label12"), {346, 11}, QStringLiteral("Máx."), formFont());
    CheckBox1 = checkBox(GroupBox2, QStringLiteral("CheckBox1"), {8, 48, 130, 17}, QStringLiteral("Restaurar Padrões"),
                         Font::standard().bold().italic());
    setHint(CheckBox1, QStringLiteral("Clique para restaurar os padrões da NBR 14653"));

    struct Row {
        const char* caption;
        const char* minName;
        const char* maxName;
        int top;
    };
    const Row rows[] = {
        {"Número de Amostras (ud):", "EG1", "EG2", 27},
        {"FATOR (decimal):", "EF1", "EF2", 54},
        {"CONJUNTO (Multiplicação) DE FATORES (decimal):", "EC1", "EC2", 81},
        {"VALOR HOMOG. / VALOR UNIT (decimal):", "EE1", "EE2", 108},
    };
    int i = 0;
    for (const Row& r : rows) {
        // i counts the edits made before this row, so i / 2 + 1 numbers the captions 1 to 4. For
        // example, the third row has i = 4 and is named LabelLimite3.
        Label* caption = label(GroupBox2, QStringLiteral("LabelLimite") + QString::number(i / 2 + 1), {0, r.top + 4},
                               QString::fromUtf8(r.caption), Font::standard());
        // Right-aligns the caption so that it ends at x 274, four pixels before the minimum edit
        // at 278.
        caption->place({274 - caption->textSize().width(), r.top + 4});
        for (int side = 0; side < 2; ++side) {
            QLineEdit* e = edit(GroupBox2, QString::fromLatin1(side == 0 ? r.minName : r.maxName),
                                {side == 0 ? 278 : 334, r.top, 49, 23}, Font::arial(12).bold());
            // Each limit holds at most four characters.
            e->setMaxLength(4);
            setColors(e, side == 0 ? Colors::navy : Colors::black, Colors::yellow);
            LimitEdits[i++] = e;
        }
    }
    EG1 = LimitEdits[0];
    EG2 = LimitEdits[1];
    EF1 = LimitEdits[2];
    EF2 = LimitEdits[3];
    EC1 = LimitEdits[4];
    EC2 = LimitEdits[5];
    EE1 = LimitEdits[6];
    EE2 = LimitEdits[7];
}

// Two radios choose the mode. The formula labels Label5, Label14 and Label15 are built hidden.
void ComparisonInputForm::buildModeGroup()
{
    GroupBox1 = groupBox(Panel6A, QStringLiteral("GroupBox1"), {424, 29, 399, 137},
                         QStringLiteral("Selecione uma das opções:"), formFont());
    RBMA = radio(GroupBox1, QStringLiteral("RBMA"), {12, 26, 168, 17}, QStringLiteral("Multiplicação de Fatores"),
                 formFont());
    Label10 = label(GroupBox1, QStringLiteral("Label10"), {182, 26}, d_.abntLabel, Font::arial(12).bold().underline(),
                    Colors::blue);
    // Label10 turns grey when it is disabled.
    QPalette greyed = Label10->palette(); // disabled with the mode it stands beside
    greyed.setColor(QPalette::Disabled, QPalette::WindowText, Colors::gray);
    Label10->setPalette(greyed);
    RBS = radio(GroupBox1, QStringLiteral("RBS"), {252, 26, 142, 17}, QStringLiteral("Somatório de Fatores"),
                formFont());
    Label5 = label(GroupBox1, QStringLiteral("Label5"), {66, 62},
                   QStringLiteral("Sendo: V.Hom(i) = V.Unt.(i) x F1 x F2 x ......x F(k)"), formFont(), Colors::navy);
    Label14 = label(GroupBox1, QStringLiteral("Label14"), {21, 62},
                    QStringLiteral("Sendo: V.Hom(i) = V.Unt.(i) x F1 x {1+ [( F2 - 1 ) + ......+ ( F(k) - 1 )]}"),
                    formFont(), Colors::navy);
    Label15 = label(GroupBox1, QStringLiteral("Label15"), {125, 112}, QStringLiteral("onde: F1 = Fator de Oferta"),
                    formFont(), Colors::navy);
    Label5->hide();
    Label14->hide();
    Label15->hide();
}

// The four panel buttons are 135 wide and sit 180 apart, at x 79, 259, 439 and 619.
void ComparisonInputForm::buildButtons()
{
    Panel4 = panel(client(), QStringLiteral("Panel4"), {PanelLeft, d_.buttonsTop, PanelWidth, 39}, Colors::navy,
                   Bevel::Raised);
    Panel4->setLineWidth(d_.buttonPanelBevel);
    const auto panelButton = [&](const char* name, int left, const char* caption) {
        return button(Panel4, QString::fromLatin1(name), {left, 5, 135, 25}, QString::fromUtf8(caption), formFont());
    };
    BtnAvancar = panelButton("BtnAvancar", 79, "Avançar");
    BtnCalcularVu = panelButton("BtnCalcularVu", 259, "Valor Unitário");
    BtnCalcularVh = panelButton("BtnCalcularVh", 439, "Valor Homogeneizado");
    BtnAvancar1 = panelButton("BtnAvancar1", 619, "Próxima");

    // A read-only, frameless strip of 140 underscores at a fixed y of 525, not taken from the
    // descriptor. It has no tab stop, so Tab never lands on it.
    LbFocoA = edit(client(), QStringLiteral("LbFocoA"), {PanelLeft, 525, PanelWidth, 15}, formFont());
    LbFocoA->setFrame(false);
    LbFocoA->setReadOnly(true);
    LbFocoA->setText(underscores(140));
    setTabStop(LbFocoA, false);
    setColors(LbFocoA, Colors::skyBlue, Colors::silver);
}

// All factor-name controls, the separator and the table buttons are built hidden, and the buttons
// are also disabled. Every position is measured from namingTop.
void ComparisonInputForm::buildFactorNaming()
{
    QWidget* c = client();
    const int top = d_.namingTop;
    Label4 = label(c, QStringLiteral("Label4"), {8, top}, d_.namingHeading, headingFont(), Colors::navy);
    Label4->hide();
    const int lefts[10] = {27, 196, 366, 536, 706, 27, 196, 366, 536, 704};
    // Created in their Enter order, each name's label just before it.
    for (int j : d_.factorNameOrder) {
        // Names 1 to 5 sit on the first row and names 6 to 10 on the second. For example, j = 6
        // gives "Lb7" and "F7:" on row top + 58, with its combo at x 196.
        const int row = j < 5 ? top + 20 : top + 58;
        const QString number = QString::number(j + 1);
        Lb[j] = label(c, QStringLiteral("Lb") + number, {0, row + 4}, QStringLiteral("F") + number + u':', formFont());
        // Right-aligns the label so that it ends three pixels before its combo.
        Lb[j]->place({lefts[j] - 3 - Lb[j]->textSize().width(), row + 4});
        FactorNames[j] = combo(c, QStringLiteral("Ed") + number, {lefts[j], row, 133, 23}, d_.factorNames,
                               ComboKind::Editable, formFont());
        // A typed factor name is cut at 17 characters.
        FactorNames[j]->lineEdit()->setMaxLength(17);
        setColors(FactorNames[j], Colors::cream, Colors::black);
        // Only Ed10 (j = 9) can take the descriptor's own hint, and only when that hint is
        // non-empty.
        setHint(FactorNames[j], j == 9 && !d_.lastFactorHint.isEmpty()
                                    ? d_.lastFactorHint
                                    : QStringLiteral("Digite ou selecione um dos itens"));
        Lb[j]->hide();
        FactorNames[j]->hide();
    }
    // As many underscores as the separator's width holds whole.
    Label7 = label(c, QStringLiteral("Label7"), {PanelLeft, top + 81},
                   fillTo(d_.separatorFont, QString(), u'_', QString(), d_.separatorWidth), d_.separatorFont,
                   Colors::silver);
    Label7->hide();

    struct Mark {
        QPushButton** button;
        const char* name;
        int left;
        int width;
        const char* caption;
    };
    const Mark marks[] = {
        {&BtnDesmarcar, "BtnDesmarcar", 6, 165, "Desmarcar Item Selecionado"},
        {&BtnValidar, "BtnValidar", 176, 162, "Excluir Amostra Selecionada"},
        {&BtnValidarFator, "BtnValidarFator", 343, 142, "Excluir Fator Selecionado"},
        {&BtnAcrescentarA, "BtnAcrescentarA", 490, 124, "Acrescentar Amostra"},
        {&BtnAcrescentarF, "BtnAcrescentarF", 619, 110, "Acrescentar Fator"},
        {&Button1, "Button1", 734, 105, "Criar Nova Tabela"},
    };
    // The six buttons share one row at top + 104. Each button's member pointer is written through
    // the table entry.
    for (const Mark& m : marks) {
        *m.button = button(c, QString::fromLatin1(m.name), {m.left, top + 104, m.width, 25},
                           QString::fromUtf8(m.caption), formFont());
        (*m.button)->setEnabled(false);
        (*m.button)->hide();
    }
}

// Builds 34 caption-less radios, all hidden. Cbx1 to Cbx24 mark samples at x 37. Cbx25 to Cbx34
// mark factors on the row at top + 146. Cbx[n - 1] holds marker n.
void ComparisonInputForm::buildMarkers()
{
    QWidget* c = client();
    const int top = d_.namingTop;
    LbE1 = label(c, QStringLiteral("LbE1"), {44, top + 140}, d_.markerHeading,
                 Font::standard().bold().underline(), Colors::navy);
    LbE2 = label(c, QStringLiteral("LbE2"), {43, top + 154}, QStringLiteral("l"), formFont(), Colors::navy);
    LBE3 = label(c, QStringLiteral("LBE3"), {43, top + 170}, QStringLiteral("l"), formFont(), Colors::navy);
    const int factorLefts[10] = {358, 393, 429, 464, 500, 535, 571, 606, 642, 678};
    for (int n = 1; n <= 34; ++n) {
        QString name = QStringLiteral("Cbx") + QString::number(n);
        QRect rect;
        if (n <= 24) {
            // Level with the sample rows of the table below.
            rect = {37, n == 1 ? top + 194 : top + 218 + 25 * (n - 2), 15, 17};
        } else {
            rect = {factorLefts[n - 25], top + 146, 15, 17};
            // Only the first factor marker takes its name from the descriptor; the others keep
            // "Cbx" plus their number.
            if (n == 25)
                name = d_.firstFactorMarker;
        }
        Cbx[n - 1] = radio(c, name, rect, QString());
        Cbx[n - 1]->hide();
    }
    LbE1->hide();
    LbE2->hide();
    LBE3->hide();
}
