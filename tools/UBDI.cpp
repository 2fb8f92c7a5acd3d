/*
 * Builds the B.D.I. tool: nine percentage rows with dot leaders, two profit options that each show
 * their own formula, and the calculation through Bdi::compute. The first option hides row 9 and
 * forces its value to 0. The second option shows row 9 and requires it to be filled. Results go
 * through a ResultGroup that holds every input and the single result.
 */
#include "tools/UBDI.h"

#include "common/ResultGroup.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/KeyFilters.h"
#include "platform/TextFit.h"
#include "tools/Bdi.h"
#include "tools/ToolControls.h"

#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace platform;
namespace TC = ToolControls;

TFormBDI* FormBDI = nullptr;

namespace {

constexpr int RowsLeft = 228;
constexpr int EditLeft = 668;
constexpr int EditWidth = 64;
constexpr int EditHeight = 21;
constexpr int FirstRow = 50;
constexpr int RowStep = 28;
constexpr int MaxTyped = 6;

int rowTop(int row)
{
    // Rows are 28 pixels apart from 50 down; row 8 is at 274, and the result row (index 9) is at
    // 302 + 10 = 312.
    return FirstRow + row * RowStep;
}

struct Row {
    const char* edit;
    const char* label; // its caption's name
    const char* caption; // before its dot leader and "(%):"
};

// The nine rows, top to bottom (also the tab order).
const Row Rows[] = {
    {"EdAdmO", "Label1", "1) Porcentagem da Administração da Obra (Pao)"},
    {"EdAdmC", "Label2", "2) Porcentagem da Administração Central (Pac)"},
    {"EdRisco", "Label3", "3) Porcentagem dos Riscos (Pr)"},
    {"EdSeguro", "Label4", "4) Porcentagem do Seguro (Ps)"},
    {"EdGarantia", "Label5", "5) Porcentagem da Garantia (Pg)"},
    {"EdFinanceiro", "Label6", "6) Porcentagem do Custo Financeiro (Pcf)"},
    {"EdTributo", "Label7", "7) Porcentagem dos Tributos (Federais+Estaduais+Municipais) (Pt)"},
    {"EdLucro", "Label8", "8) Porcentagem do Lucro (Pl)"},
    {"EdVenda", "Label12", "9) Porcentagem das Despesas com a Venda (Pv)"},
};

} // namespace

TFormBDI::TFormBDI() : SupportTool(toolFrame("FormBDI"))
{
    const int top = bodyTop();
    PanelBDI = panel(client(), QStringLiteral("PanelBDI"), {8, top + 8, client()->width() - 16, 450}, Colors::face,
                     Bevel::Raised);
    Label* title = label(PanelBDI, QStringLiteral("Label13"), {0, 12},
                         QStringLiteral("B.D.I. - Bonificação e Despesas Indiretas"),
                         Font::arial(19).bold().underline(), Colors::navy);
    // Centres the title across the panel using the width of its rendered text, keeping the
    // vertical position it was given.
    title->place({(PanelBDI->width() - title->textSize().width()) / 2, title->placed().y()});

    const Font caption = Font::arial(12).bold();
    // Every caption's dot leader ends at one place, a little before the edits, so the "(%):"
    // stand in a column; the longest keeps four dots.
    const QFontMetrics metrics(caption);
    const auto leadered = [&](const char* lead) {
        // Every caption is padded to 668 - 16 - 228 = 424 pixels, which ends 16 pixels before the
        // edits.
        return fillTo(metrics, QString::fromUtf8(lead), u'.', QStringLiteral("(%):"), EditLeft - 16 - RowsLeft, 4);
    };
    QLineEdit* edits[9];
    QWidget* labels[9];
    for (int i = 0; i < 9; ++i) {
        labels[i] = label(PanelBDI, QString::fromLatin1(Rows[i].label), {RowsLeft, rowTop(i) + 3},
                          leadered(Rows[i].caption), caption);
        edits[i] = TC::input(PanelBDI, Rows[i].edit, {EditLeft, rowTop(i), EditWidth, EditHeight}, MaxTyped);
    }
    EdAdmO = edits[0];
    EdAdmC = edits[1];
    EdRisco = edits[2];
    EdSeguro = edits[3];
    EdGarantia = edits[4];
    EdFinanceiro = edits[5];
    EdTributo = edits[6];
    EdLucro = edits[7];
    EdVenda = edits[8];
    // Only row 9's label is kept, because it is the only label the options show and hide.
    Label12 = labels[8];

    const int resultTop = rowTop(9) + 10;
    label(PanelBDI, QStringLiteral("Label9"), {RowsLeft, resultTop + 3}, leadered("B.D.I"), caption, Colors::blue);
    const int formulaTop = resultTop + 36;
    // Label10 and Label11 share one position; only one of them is visible at a time, chosen by the
    // option.
    Label10 = label(PanelBDI, QStringLiteral("Label10"), {16, formulaTop},
                    QStringLiteral("B.D.I. = {[(100 + Pao + Pac + Pr + Ps + Pg) x (100 + Pcf) x (100 + Pl)  / (100 - Pt) ] / 100 } - 100"),
                    caption);
    Label11 = label(PanelBDI, QStringLiteral("Label11"), {16, formulaTop},
                    QStringLiteral("B.D.I. = {[(100 + Pao + Pac + Pr + Ps + Pg) x (100 + Pcf) / (100 - (Pl + Pt + Pv)) ] } - 100"),
                    caption);

    // Tab order after the inputs: the button bar, the options, the result.
    QFrame* bar = panel(PanelBDI, QStringLiteral("Panel2"), {8, PanelBDI->height() - 64, PanelBDI->width() - 16, 56},
                        Colors::navy, Bevel::Raised);
    // Three 100-pixel buttons with 24-pixel gaps take 348 pixels, centred in the bar, so the lefts
    // are buttonsLeft, +124 and +248.
    const int buttonsLeft = (bar->width() - 3 * 100 - 2 * 24) / 2;
    BtnCalcularBDI = TC::command(bar, "BtnCalcularBDI", {buttonsLeft, 16, 100, 25}, TC::Command::Calcular);
    BtnLimparBDI = TC::command(bar, "BtnLimparBDI", {buttonsLeft + 124, 16, 100, 25}, TC::Command::Limpar);
    BtnSairBDI = TC::command(bar, "BtnSairBDI", {buttonsLeft + 248, 16, 100, 25}, TC::Command::Sair);

    GroupBox1 = groupBox(PanelBDI, QStringLiteral("GroupBox1"), {10, rowTop(3), 206, 84},
                         QStringLiteral("Selecione uma das opções:"), caption);
    Rb1 = radio(GroupBox1, QStringLiteral("Rb1"), {10, 24, 190, 20}, QStringLiteral("Lucro sobre o custo direto"));
    Rb2 = radio(GroupBox1, QStringLiteral("Rb2"), {10, 52, 190, 20}, QStringLiteral("Lucro sobre o preço de venda"));
    Rb1->setChecked(true);

    // The result: read-only, but a stop of the tab order whose Enter moves on.
    EdBdi = TC::result(PanelBDI, "EdBdi", {EditLeft, resultTop, EditWidth, EditHeight}, caption);
    // result() turns the tab stop off, and this turns it back on so the result is part of the tab
    // order.
    setTabStop(EdBdi, true);
    installEnterKeyAdvance(EdBdi);

    // The first option: row 9 and the second formula hidden.
    Label11->hide();
    Label12->hide();
    EdVenda->hide();

    group_ = new ResultGroup(this);
    // EdVenda is added even while hidden, so the group holds all nine inputs under either option.
    for (QLineEdit* e : edits)
        group_->addInput(e);
    group_->addResult(EdBdi, QString::fromLatin1(ResultMask::TwoDecimals));

    onClick(BtnCalcularBDI, this, &TFormBDI::BtnCalcularBDIClick);
    onClick(BtnLimparBDI, this, &TFormBDI::BtnLimparBDIClick);
    onClick(BtnSairBDI, this, &TFormBDI::Sair);
    onSelected(Rb1, this, &TFormBDI::Rb1Click);
    onSelected(Rb2, this, &TFormBDI::Rb2Click);
}

void TFormBDI::BtnCalcularBDIClick()
{
    // Row 9 is not required here, because under the first option it is hidden and filled in with 0
    // below.
    TC::requireFilled({EdAdmO, EdAdmC, EdRisco, EdSeguro, EdGarantia, EdFinanceiro, EdTributo, EdLucro});
    // With the profit on the direct cost there are no selling expenses.
    if (Rb1->isChecked())
        EdVenda->setText(QStringLiteral("0"));
    else
        TC::requireFilled({EdVenda});
    const std::vector<double> v =
        TC::read({EdAdmO, EdAdmC, EdRisco, EdSeguro, EdFinanceiro, EdTributo, EdGarantia, EdLucro, EdVenda});
    Bdi::Rates rates;
    rates.pao = v[0];
    rates.pac = v[1];
    rates.pr = v[2];
    rates.ps = v[3];
    rates.pcf = v[4];
    rates.pt = v[5];
    rates.pg = v[6];
    rates.pl = v[7];
    rates.pv = v[8];
    // The option chosen at calculation time picks the formula, the same one its label shows.
    group_->show(Bdi::compute(Rb1->isChecked() ? Bdi::Profit::OnDirectCost : Bdi::Profit::OnSellingPrice, rates));
}

void TFormBDI::BtnLimparBDIClick()
{
    group_->clearResults();
}

void TFormBDI::Rb1Click()
{
    Label12->hide();
    EdVenda->hide();
    Label10->show();
    Label11->hide();
    // The result is cleared because it came from the other option's formula.
    EdBdi->clear();
}

void TFormBDI::Rb2Click()
{
    Label12->show();
    EdVenda->show();
    // EdVenda is emptied so the 0 set under the first option is not reused; the user must type a
    // value.
    EdVenda->clear();
    Label10->hide();
    Label11->show();
    EdBdi->clear();
}

void TFormBDI::ToolActivate()
{
    Rb1->setFocus(Qt::OtherFocusReason);
    Rb1->setChecked(true); // from the second option this runs Rb1Click
    // These are set explicitly because Rb1Click does not run when Rb1 is already checked.
    Label10->show();
    Label11->hide();
    Label12->hide();
    EdVenda->hide();
}

void TFormBDI::FormClose()
{
    // Closing clears the results through the group, the same as "Limpar".
    BtnLimparBDIClick();
}

void OpenFormBDI()
{
    createShowFree(FormBDI);
}
