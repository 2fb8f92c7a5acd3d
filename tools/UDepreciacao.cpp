/*
 * Builds and drives the three pages of the depreciation tool. The straight-line and Kuentzle pages
 * come from one builder, buildAgePage. It lays out three labelled inputs, a result edit and a
 * command row, and registers them with a ResultGroup. The Ross-Heidecke page has its own builder,
 * which adds eight state radio buttons. Each Calcular handler checks its required edits, reads
 * them as numbers and passes them to ConservationFactor; the page's ResultGroup then shows the
 * result. Leaving any page clears that page's group, and closing the tool makes the straight-line
 * page active again.
 */
#include "tools/UDepreciacao.h"

#include "calc/ConservationFactor.h"
#include "calc/RossHeideckeStateTable.h"
#include "common/ResultGroup.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/PageControl.h"
#include "tools/ToolControls.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace platform;
namespace TC = ToolControls;

TFormDepreciacao* FormDepreciacao = nullptr;

namespace {

// The headings and command rows are centred against this width, and the age pages' panels are this
// wide too.
constexpr int PageWidth = 762;
constexpr int EditWidth = 100;
constexpr int EditHeight = 21;
constexpr int ButtonsTop = 350;
// This is the limit passed to ToolControls::input for the three age-page inputs; the Ross-Heidecke
// inputs get RossMaxTyped.
constexpr int AgeMaxTyped = 10;
constexpr int RossMaxTyped = 5;

Font captionFont()
{
    return Font::arial(12).bold();
}

// "FATOR DE CONSERVAÇÃO" over the method's subtitle, centred on the page.
void pageHeading(QWidget* page, const QString& subtitle)
{
    Label* heading = label(page, page->objectName() + QStringLiteral("Heading"), {0, 10},
                           QStringLiteral("FATOR DE CONSERVAÇÃO"), Font::arial(19).bold(), Colors::navy);
    // The heading is first placed at x 0 so that its text size is known, then moved to (762 − text
    // width) / 2. A heading 300 pixels wide lands at x 231.
    heading->place({(PageWidth - heading->textSize().width()) / 2, heading->placed().y()});
    Label* sub = label(page, page->objectName() + QStringLiteral("Subtitle"), {0, 38}, subtitle,
                       Font::arial(13).bold(), Colors::navy);
    sub->place({(PageWidth - sub->textSize().width()) / 2, sub->placed().y()});
}

// "Calcular", "Limpar" and "Sair" side by side, centred on the page, with their hints.
void commandRow(QWidget* page, const std::array<const char*, 3>& names, QPushButton** buttons)
{
    constexpr int Width = 90;
    constexpr int Gap = 24;
    // Three 90-pixel buttons with two 24-pixel gaps span 318 pixels, so left = (762 − 318) / 2 =
    // 222. The buttons start at 222, 336 and 450.
    const int left = (PageWidth - 3 * Width - 2 * Gap) / 2;
    static const char* const hints[] = {"Calcular", "Limpar", "Sair"};
    static const TC::Command commands[] = {TC::Command::Calcular, TC::Command::Limpar, TC::Command::Sair};
    // names, hints and commands are paired by index, and the caller's buttons array must hold
    // three entries.
    for (int i = 0; i < 3; ++i)
        buttons[i] = TC::command(page, names[i], {left + i * (Width + Gap), ButtonsTop, Width, 25}, commands[i],
                                 hints[i]);
}

// The state chosen on the Ross-Heidecke page, as an index of RossHeideckeStateTable; -1: none.
int chosenState(const std::array<QRadioButton*, 8>& states)
{
    // The first checked button wins. Its position in RB matches the row of RossHeideckeStateTable,
    // because buildRossPage captions RB[i] from row i.
    for (int i = 0; i < static_cast<int>(states.size()); ++i)
        if (states[i]->isChecked())
            return i;
    return -1;
}

} // namespace

TFormDepreciacao::TFormDepreciacao() : SupportTool(toolFrame("FormDepreciacao"))
{
    PageControl1 = pageControl(client(), QStringLiteral("PageControl1"),
                               {0, bodyTop(), client()->width(), client()->height() - bodyTop()},
                               Font::arial(12).bold());
    // Pages are added in display order, so TabSheet3 (Ross-Heidecke) sits between the other two
    // despite its name.
    TabSheet1 = PageControl1->addPage(QStringLiteral("TabSheet1"), QStringLiteral("Método da Linha Reta"));
    TabSheet3 = PageControl1->addPage(QStringLiteral("TabSheet3"), QStringLiteral("Método de Ross - Heidecke"));
    TabSheet2 = PageControl1->addPage(QStringLiteral("TabSheet2"), QStringLiteral("Método de Kuentzle"));

    // buildAgePage fills these arrays with the three inputs, then the result edit at index 3, then
    // Calcular, Limpar and Sair. The members are copied out of the arrays so the handlers and
    // connections below can reach them.
    QLineEdit* lineEdits[4];
    QPushButton* lineButtons[3];
    buildAgePage(TabSheet1, "Panel4", QStringLiteral("(Depreciação - Método da Linha Reta)"),
                 {"Ed7", "Ed9", "Ed10", "Ed11", "BtnCalcular2", "BtnLimpar2", "BtnSair2"}, lineEdits, lineButtons,
                 straightLine_);
    Ed7 = lineEdits[0];
    Ed9 = lineEdits[1];
    Ed10 = lineEdits[2];
    Ed11 = lineEdits[3];
    BtnCalcular2 = lineButtons[0];
    BtnLimpar2 = lineButtons[1];
    BtnSair2 = lineButtons[2];
    // The panel is found by the name buildAgePage gave it, so the formula label becomes the
    // panel's child rather than the page's.
    label(TabSheet1->findChild<QFrame*>(QStringLiteral("Panel4")), QStringLiteral("Label5"), {60, 250},
          QStringLiteral("d = 1 - (ia x (1 - r / 100) / n)"), Font::arial(16).bold(), Colors::maroon);

    // This sets EDT1 to EDT4, RB and Button1 to Button3, which the connections below use.
    buildRossPage();

    QLineEdit* kEdits[4];
    QPushButton* kButtons[3];
    buildAgePage(TabSheet2, "Panel5", QStringLiteral("(Depreciação - Método de Kuentzle)"),
                 {"E1", "E2", "E3", "E4", "CalcularK", "LimparK", "SairK"}, kEdits, kButtons, kuentzle_);
    E1 = kEdits[0];
    E2 = kEdits[1];
    E3 = kEdits[2];
    E4 = kEdits[3];
    CalcularK = kButtons[0];
    LimparK = kButtons[1];
    SairK = kButtons[2];
    // The formula, the squares of ia and n written as raised figures of the text itself.
    label(TabSheet2->findChild<QFrame*>(QStringLiteral("Panel5")), QStringLiteral("Label13"), {60, 250},
          QStringLiteral("d = 1 - ((1 - r / 100 ) . ia² / ( n² ))"), Font::arial(16).bold(), Colors::maroon);

    // Connections are made only after all three pages are built, because the button members are
    // set by the builders.
    onClick(BtnCalcular2, this, &TFormDepreciacao::BtnCalcular2Click);
    onClick(CalcularK, this, &TFormDepreciacao::CalcularKClick);
    onClick(Button1, this, &TFormDepreciacao::Button1Click);
    onClick(BtnLimpar2, this, &TFormDepreciacao::BtnLimpar2Click);
    onClick(LimparK, this, &TFormDepreciacao::LimparKClick);
    onClick(Button2, this, &TFormDepreciacao::Button2Click);
    // All three Sair buttons share the base tool's Sair.
    for (QPushButton* b : {BtnSair2, SairK, Button3})
        onClick(b, this, &TFormDepreciacao::Sair);

    // The Kuentzle page has no show handler, so showing it does not move the focus.
    PageControl1->onShow(TabSheet1, [this] { TabSheet1Show(); });
    PageControl1->onShow(TabSheet3, [this] { TabSheet3Show(); });
    PageControl1->onLeave(TabSheet1, [this] { TabSheet1Exit(); });
    PageControl1->onLeave(TabSheet3, [this] { TabSheet3Exit(); });
    PageControl1->onLeave(TabSheet2, [this] { TabSheet2Exit(); });
    // When the page control itself is left, only the straight-line group is cleared.
    PageControl1->onExit([this] { PageControl1Exit(); });
}

// Builds one age-based page inside a panel named panelName. names lists, in order, the three input
// names, the result's name and the three button names. edits receives four widgets and buttons
// three. group is created here and handed back through the reference.
void TFormDepreciacao::buildAgePage(QWidget* page, const char* panelName, const QString& subtitle,
                                    const std::array<const char*, 7>& names, QLineEdit** edits,
                                    QPushButton** buttons, ResultGroup*& group)
{
    QFrame* body = panel(page, QString::fromLatin1(panelName), {0, 0, PageWidth, 400}, Colors::face);
    pageHeading(body, subtitle);

    struct Row {
        const char* label;
        const char* hint;
    };
    static const Row rows[] = {
        {"Idade aparente da Edificação/Benfeitoria (ia).......(anos):", "Digite a Idade Aparente do Imóvel Avaliando"},
        {"Vida útil (n)............................................................(anos):",
         "Digite a Vida útil do Imóvel Avaliando"},
        {"Residual (r).................................................................(%):", "Digite o Residual"},
    };
    constexpr int LabelLeft = 60;
    constexpr int EditLeft = 520;
    group = new ResultGroup(this);
    for (int i = 0; i < 3; ++i) {
        // Rows sit at 90, 124 and 158, and each label is 3 pixels lower so its text lines up with
        // the edit beside it.
        const int top = 90 + 34 * i;
        label(body, QStringLiteral("%1Label%2").arg(QLatin1String(panelName)).arg(i + 1), {LabelLeft, top + 3},
              QString::fromUtf8(rows[i].label), captionFont());
        // Each input is registered with the group in the order ia, n, r.
        edits[i] = group->addInput(TC::input(body, names[i], {EditLeft, top, EditWidth, EditHeight}, AgeMaxTyped));
        setHint(edits[i], QString::fromUtf8(rows[i].hint));
    }
    label(body, QStringLiteral("%1Label4").arg(QLatin1String(panelName)), {LabelLeft, 201},
          QStringLiteral("Fator de depreciação (d)..................................(decimal):"), captionFont());
    label(body, QStringLiteral("%1Note").arg(QLatin1String(panelName)), {LabelLeft, 300},
          QStringLiteral("Obs: A depreciação é em relação à benfeitoria nova."), Font::arial(12).bold(),
          Colors::maroon);
    commandRow(body, {names[4], names[5], names[6]}, buttons);
    // The result edit is created after the command row and registered last. It is the group's
    // single result, with a four-decimal mask.
    edits[3] = TC::result(body, names[3], {EditLeft, 198, EditWidth, EditHeight});
    group->addResult(edits[3], QString::fromLatin1(ResultMask::FourDecimals));
}

// Lays out the Ross-Heidecke page directly on TabSheet3, with no panel. The page holds a box with
// the age and life inputs, a box of eight states, the command row and a box with the results K and
// Fa, all registered with ross_.
void TFormDepreciacao::buildRossPage()
{
    QWidget* page = TabSheet3;
    pageHeading(page, QStringLiteral("(Depreciação - Método de Ross - Heidecke)"));
    ross_ = new ResultGroup(this);

    // A smaller caption than the age pages', so that two groups and the states fit side by side.
    const Font rowFont = Font::arial(11).bold();
    constexpr int EditLeft = 356;
    QGroupBox* GroupBox2 = groupBox(page, QStringLiteral("GroupBox2"), {8, 76, 436, 100},
                                    QStringLiteral("1) Dados da Edificação/Benfeitoria:"), rowFont);
    label(GroupBox2, QStringLiteral("Label7"), {10, 33},
          QStringLiteral("Idade Real do avaliando (Ia)...................................(anos):"), rowFont);
    EDT1 = ross_->addInput(TC::input(GroupBox2, "EDT1", {EditLeft, 30, 70, EditHeight}, RossMaxTyped));
    setHint(EDT1, QStringLiteral("Digite a Idade Real do Imóvel Avaliando"));
    label(GroupBox2, QStringLiteral("Label8"), {10, 67},
          QStringLiteral("Vida útil total do avaliando (Na)..............................(anos):"), rowFont);
    EDT2 = ross_->addInput(TC::input(GroupBox2, "EDT2", {EditLeft, 64, 70, EditHeight}, RossMaxTyped));
    setHint(EDT2, QStringLiteral("Digite a Vida útil provável do Imóvel Avaliando"));

    QGroupBox* GroupBox3 = groupBox(page, QStringLiteral("GroupBox3"), {452, 76, 304, 258},
                                    QStringLiteral("2) Para o estado da construção, selecione uma das opções:"),
                                    Font::arial(10).bold());
    QFont stateFont = Font::arial(11);
    stateFont.setBold(false); // not the group's bold caption
    // RB has 8 entries, so RossHeideckeStateTable needs at least 8 rows. The buttons are 28 pixels
    // apart from y 26, so the last sits at 222, inside the 258-pixel box.
    for (int i = 0; i < static_cast<int>(RB.size()); ++i) {
        RB[i] = radio(GroupBox3, QStringLiteral("RB%1").arg(i + 1), {10, 26 + 28 * i, 290, 22},
                      QString::fromUtf8(Depreciation::RossHeideckeStateTable[i].caption), stateFont);
        ross_->addInput(RB[i]);
    }
    // The first state is checked from the start, so chosenState begins at 0 rather than −1.
    RB[0]->setChecked(true);

    QPushButton* buttons[3];
    commandRow(page, {"Button1", "Button2", "Button3"}, buttons);
    Button1 = buttons[0];
    Button2 = buttons[1];
    Button3 = buttons[2];

    QGroupBox* GroupBox4 = groupBox(page, QStringLiteral("GroupBox4"), {8, 190, 436, 100}, QString(), rowFont);
    label(GroupBox4, QStringLiteral("Label9"), {10, 25},
          QStringLiteral("K para o avaliando ( Ross-Heidecke )...................................:"),
          rowFont);
    // The two results are registered in the order K then Fa, both with three decimals.
    EDT3 = ross_->addResult(TC::result(GroupBox4, "EDT3", {EditLeft, 22, 70, EditHeight}),
                            QString::fromLatin1(ResultMask::ThreeDecimals));
    label(GroupBox4, QStringLiteral("Label10"), {10, 63},
          QStringLiteral("Fator de depreciação (Fa) em relação à benfeitoria nova....:"), rowFont);
    EDT4 = ross_->addResult(TC::result(GroupBox4, "EDT4", {EditLeft, 60, 70, EditHeight}),
                            QString::fromLatin1(ResultMask::ThreeDecimals));
}

// Requires ia, n and r. It reads them in that order and shows the straight-line factor through
// straightLine_, whose only result is Ed11.
void TFormDepreciacao::BtnCalcular2Click()
{
    TC::requireFilled({Ed7, Ed9, Ed10});
    const std::vector<double> v = TC::read({Ed7, Ed9, Ed10});
    straightLine_->show(ConservationFactor::byAge(ConservationFactor::AgeMethod::StraightLine, v[0], v[1], v[2]));
}

void TFormDepreciacao::CalcularKClick()
{
    TC::requireFilled({E1, E2, E3});
    const std::vector<double> v = TC::read({E1, E2, E3});
    // The same three inputs and the same byAge call as the straight line; only the method differs.
    kuentzle_->show(ConservationFactor::byAge(ConservationFactor::AgeMethod::Kuentzle, v[0], v[1], v[2]));
}

void TFormDepreciacao::Button1Click()
{
    // This page passes its own warning text instead of the default one.
    TC::requireFilled({EDT1, EDT2}, QStringLiteral("Atenção !!!\rCampo de Preenchimento Obrigatório!!!!"));
    const std::vector<double> v = TC::read({EDT1, EDT2});
    // The index of the chosen state goes along with Ia and Na.
    ross_->show(ConservationFactor::rossHeidecke(v[0], v[1], chosenState(RB)));
}

void TFormDepreciacao::BtnLimpar2Click()
{
    // The focus stays on the button.
    straightLine_->clearAll();
}

// Unlike the straight-line Limpar, this one also moves the focus back to the first input.
void TFormDepreciacao::LimparKClick()
{
    kuentzle_->clearAll();
    E1->setFocus(Qt::OtherFocusReason);
}

// Besides clearing, this puts the state back on the first option, which leaving the page does not
// do.
void TFormDepreciacao::Button2Click()
{
    ross_->clearAll();
    RB[0]->setChecked(true);
    EDT1->setFocus(Qt::OtherFocusReason);
}

void TFormDepreciacao::TabSheet1Show()
{
    Ed7->setFocus(Qt::OtherFocusReason);
}

void TFormDepreciacao::TabSheet3Show()
{
    EDT1->setFocus(Qt::OtherFocusReason);
}

void TFormDepreciacao::TabSheet1Exit()
{
    straightLine_->clearAll();
}

// Leaving the Ross-Heidecke page empties its group, as the other two pages do on leaving.
void TFormDepreciacao::TabSheet3Exit()
{
    // The state chosen stays.
    ross_->clearAll();
}

void TFormDepreciacao::TabSheet2Exit()
{
    kuentzle_->clearAll();
}

void TFormDepreciacao::PageControl1Exit()
{
    straightLine_->clearAll();
}

// The next time the tool shows, it opens on the straight-line page.
void TFormDepreciacao::FormClose()
{
    PageControl1->setActivePage(TabSheet1);
}

void OpenFormDepreciacao()
{
    createShowFree(FormDepreciacao);
}
