// The financial and B.D.I. tools: opened from the support menu, their worked numbers, each
// check in order (message, focus, nothing written), the worked examples against their panels,
// the results emptied on change, by "Limpar" and on closing, and the activation on every return.
#include "app/UnitPrincipalSP.h"
#include "common/HowToUseForm.h"
#include "common/UCalendario.h"
#include "tests/support/FormTest.h"
#include "tools/UBDI.h"
#include "tools/UFinanceiro.h"
#include "tools/WorkedExample.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <vector>

using namespace testing_support;

namespace {

// Uses FormTest's host to collect messages and to script modal forms; it adds nothing of its own.
class FinancialAndBdiTools : public FormTest {};

const char* const Required = "Atenção !!!! \rCampo de Preenchimento Obrigatório";

// One "Calcular": the inputs' texts set, then the result shown, or the message and the focus
// with the result left empty.
struct Case {
    // inputs and texts are parallel lists. run reads texts[i] for each input, so texts needs at
    // least as many entries as inputs.
    std::vector<const char*> inputs; // names
    std::vector<const char*> texts;
    const char* button;
    const char* result; // name
    const char* shown;  // nullptr: refused
    const char* message = nullptr;
    const char* focus = nullptr; // nullptr: stays on the button
};

// Runs each case in order on the same form, so a case starts from the texts the previous one left.
// The button gets the focus before the click, which lets a refusal that leaves the focus alone be
// told apart. A shown case must add no message. A refused case must add exactly one; the ASSERT
// stops the test otherwise. The refused case must also match the message and the focus, and leave
// the result empty. Every case needs shown or message set, because the trace text is built from
// one of the two.
void run(ScriptedHost& host, QWidget& form, const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + (c.shown ? c.shown : c.message));
        for (std::size_t i = 0; i < c.inputs.size(); ++i)
            find<QLineEdit>(&form, QString::fromLatin1(c.inputs[i]))->setText(QString::fromUtf8(c.texts[i]));
        find<QWidget>(&form, QString::fromLatin1(c.button))->setFocus();
        const auto errorsBefore = host.errors.size();
        click(&form, QString::fromLatin1(c.button));
        if (c.shown) {
            EXPECT_EQ(host.errors.size(), errorsBefore);
            EXPECT_EQ(textOf(&form, QString::fromLatin1(c.result)).toStdString(), c.shown);
            continue;
        }
        ASSERT_EQ(host.errors.size(), errorsBefore + 1);
        EXPECT_EQ(host.errors.last().toStdString(), c.message);
        EXPECT_EQ(focusName(&form).toStdString(), c.focus ? c.focus : c.button);
        EXPECT_EQ(textOf(&form, QString::fromLatin1(c.result)), QString());
    }
}

// ---------------------------------------------------------------- financial mathematics

std::vector<const char*> simple = {"Ed1", "Ed2", "Ed3"};
std::vector<const char*> compound = {"Ed7", "Ed8", "Ed9"};
std::vector<const char*> present = {"Ed17", "Ed18", "Ed19"};
std::vector<const char*> accumulated = {"Ed21", "Ed22", "Ed23"};
std::vector<const char*> gradient = {"LbPg", "LbTaxa", "LbTempo"};

TEST_F(FinancialAndBdiTools, FinancialPanelsGiveTheWorkedNumbersAndRunTheirChecksInOrder)
{
    TFormFinanceiro form;
    form.show();
    const char* const Overflow =
        "Atenção !!!! \rO resultado passa do maior valor que o programa calcula: reduza a taxa ou o tempo.";
    // The expected figures are plain arithmetic. Simple interest: 1000 × (1 + 0,02 × 12) = 1240.
    // Compound interest: 1000 × 1,02¹² ≈ 1268,24. A time of 1,5 gives 1000 × 1,02^1,5 ≈ 1030,15.
    // Present value: 50000 × (1 − 1,01⁻⁶) / 0,01 ≈ 289773,82. Accumulated value: 40000 × (1,01⁵ −
    // 1) / 0,01 ≈ 204040,20. Gradient: 1000 / 0,12 × ((1,12⁴ − 1) / 0,12 − 4) ≈ 6494,40.
    run(host, form,
        {
            {simple, {"1000", "2", "12"}, "BtnCalcularJSimples", "Ed4", "1.240,00"},
            {simple, {"1000", "2", "0"}, "BtnCalcularJSimples", "Ed4", "1.000,00"},
            {simple, {"1000", "0", "12"}, "BtnCalcularJSimples", "Ed4", "1.000,00"},
            {compound, {"1000", "2", "12"}, "BtnCalculaJComposto", "Ed10", "1.268,24"},
            {compound, {"1000", "2", "0"}, "BtnCalculaJComposto", "Ed10", "1.000,00"},
            {compound, {"1000", "2", "1,5"}, "BtnCalculaJComposto", "Ed10", "1.030,15"},
            {{"Ed5"}, {"1"}, "BtnCalcularTSimples1", "Ed6", "12,000"},
            {{"Ed15"}, {"12"}, "Button1", "Ed16", "1,000"},
            {{"Ed11"}, {"1"}, "BtnCalcularTComposta1", "Ed12", "12,683"},
            {{"Ed13"}, {"12"}, "BtnCalcularTComposta2", "Ed14", "0,949"},
            {present, {"50000", "1", "6"}, "BtnCalcularDesc", "Ed20", "289.773,82"},
            {accumulated, {"40000", "1", "5"}, "BtnCalcularAcum", "Ed24", "204.040,20"},
            {gradient, {"1000", "12", "4"}, "BtnCalcularGrad", "LbMontante", "6.494,40"},
            // Empty first, in the table's order, before anything is read.
            {simple, {",", "", "12"}, "BtnCalcularJSimples", "Ed4", nullptr, Required, "Ed2"},
            {{"Ed13"}, {""}, "BtnCalcularTComposta2", "Ed14", nullptr, Required, "Ed13"},
            {simple, {"1,0,0", "2", "12"}, "BtnCalcularJSimples", "Ed4", nullptr,
             "'1,0,0' não é um valor numérico válido"},
            // Above zero, in the order instalment or payment, rate, time.
            {present, {"0", "0", "6"}, "BtnCalcularDesc", "Ed20", nullptr, "Atenção !!!! \rO valor da Parcela > 0",
             "Ed17"},
            {present, {"50000", "0", "6"}, "BtnCalcularDesc", "Ed20", nullptr, "Atenção !!!! \rO valor da Taxa > 0",
             "Ed18"},
            {accumulated, {"40000", "1", "0"}, "BtnCalcularAcum", "Ed24", nullptr,
             "Atenção !!!! \rO Nº de Períodos > 0", "Ed23"},
            {gradient, {"0", "0", "0"}, "BtnCalcularGrad", "LbMontante", nullptr,
             "Atenção !!!! \rO valor da Pagamento > 0", "LbPg"},
            // Too large for the computer: refused, nothing written.
            {compound, {"1000", "100", "2000"}, "BtnCalculaJComposto", "Ed10", nullptr, Overflow},
            {present, {"1000", "100", "2000"}, "BtnCalcularDesc", "Ed20", nullptr, Overflow},
        });
}

// Each panel's results depend only on its own inputs. A change in one panel leaves the others'
// results alone.
TEST_F(FinancialAndBdiTools, FinancialChangeEmptiesOnlyItsPanelAndLimparKeepsTheFocus)
{
    TFormFinanceiro form;
    form.show();
    run(host, form,
        {{compound, {"1000", "2", "12"}, "BtnCalculaJComposto", "Ed10", "1.268,24"},
         {gradient, {"1000", "12", "4"}, "BtnCalcularGrad", "LbMontante", "6.494,40"},
         {simple, {"1000", "2", "12"}, "BtnCalcularJSimples", "Ed4", "1.240,00"}});
    // Ed8 belongs to the compound panel. Changing it empties only Ed10.
    type(&form, "Ed8", "5");
    EXPECT_EQ(textOf(&form, "Ed10"), QString());
    EXPECT_EQ(textOf(&form, "LbMontante"), "6.494,40");
    EXPECT_EQ(textOf(&form, "Ed4"), "1.240,00");
    type(&form, "LbTaxa", "1");
    EXPECT_EQ(textOf(&form, "LbMontante"), QString());

    // "Limpar" empties its panel's inputs and result, and nothing else.
    find<QWidget>(&form, "Ed2")->setFocus();
    click(&form, "LimparJSimples");
    for (const char* name : {"Ed1", "Ed2", "Ed3", "Ed4"})
        EXPECT_EQ(textOf(&form, name), QString()) << name;
    EXPECT_EQ(focusName(&form), "Ed2");
    EXPECT_EQ(textOf(&form, "Ed7"), "1000");

    // Closing empties every panel.
    form.close();
    for (const auto& c : form.calculators()) {
        for (QLineEdit* e : c.inputs)
            EXPECT_EQ(e->text(), QString()) << e->objectName().toStdString();
        EXPECT_EQ(c.result->text(), QString());
    }
}

TEST_F(FinancialAndBdiTools, FinancialInputsTakeTheTabOrderPanelByPanelAndTheSheetScrolls)
{
    TFormFinanceiro form;
    form.show();
    QStringList order;
    // Follows the focus chain from Ed1 until it comes back round to Ed1. Only line edits that take
    // Tab focus are recorded. The null test ends the walk if the chain is not circular.
    QWidget* w = find<QWidget>(&form, "Ed1");
    do {
        if (qobject_cast<QLineEdit*>(w) && (w->focusPolicy() & Qt::TabFocus))
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w->objectName() != QLatin1String("Ed1"));
    // The panels follow one another in the order simple, rates, compound, present, accumulated and
    // gradient.
    EXPECT_EQ(order.join(u' '), "Ed1 Ed2 Ed3 Ed5 Ed15 Ed7 Ed8 Ed9 Ed11 Ed13 Ed17 Ed18 Ed19 Ed21 Ed22 Ed23 "
                                "LbPg LbTaxa LbTempo");
    // Enter moves on from the last input of a panel to its "Calcular".
    find<QWidget>(&form, "Ed3")->setFocus();
    press(&form, Qt::Key_Return);
    EXPECT_EQ(focusName(&form), "BtnCalcularJSimples");
    // The panels are taller than the window.
    EXPECT_GT(form.scrollArea()->verticalScrollBar()->maximum(), 0);
}

TEST_F(FinancialAndBdiTools, FinancialFocusReturnsToEd1AfterEachWindowOverItButNotAfterAnError)
{
    TFormFinanceiro form;
    // Moving the focus to Ed9 before each window shows that the return to Ed1 comes from the
    // window closing, not from where the focus was before.
    host.onModal<TFormFinanceiro>([&](TFormFinanceiro& f) {
        EXPECT_EQ(focusName(&f), "Ed1");
        const auto move = [&] { find<QWidget>(&f, "Ed9")->setFocus(); };
        move();
        host.onModal<TFormCalendario>([](TFormCalendario&) {});
        click(&f, "ToolButton6");
        EXPECT_EQ(focusName(&f), "Ed1");
        move();
        host.onModal<HowToUseForm>([](HowToUseForm&) {});
        click(&f, "ToolButton8");
        EXPECT_EQ(focusName(&f), "Ed1");
        move();
        host.onModal<WorkedExampleForm>([](WorkedExampleForm&) {});
        click(&f, "BTnExemploAcum");
        EXPECT_EQ(focusName(&f), "Ed1");
        // An error box is no return: the focus stays on the field it names.
        click(&f, "BtnCalcularDesc");
        EXPECT_EQ(host.errors.last(), Required);
        EXPECT_EQ(focusName(&f), "Ed17");
        click(&f, "ToolButton2");
    });
    form.showModal();
}

TEST_F(FinancialAndBdiTools, EachExampleAnswerIsWhatItsPanelComputesFromItsData)
{
    // focusOnClose says whether the example window opens with the focus on its close button. The
    // gradient example does not.
    const struct {
        const char* button;
        const char* formName;
        const char* closeName;
        bool focusOnClose;
        std::vector<const char*> inputs;
        const char* calcular;
        const char* result;
    } rows[] = {
        {"BTnExemploDesc", "FormExDesc", "BtnFechar2", true, present, "BtnCalcularDesc", "Ed20"},
        {"BTnExemploAcum", "FormExAcum", "BtnFechar1", true, accumulated, "BtnCalcularAcum", "Ed24"},
        {"BtnExGradiente", "FormGradiente", "BtnFechar1", false, gradient, "BtnCalcularGrad", "LbMontante"},
    };
    TFormFinanceiro form;
    form.show();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.formName);
        QString text;
        // Captures the example's text and closes it with its own button. The form must be hidden
        // once the click returns.
        host.onModal<WorkedExampleForm>([&](WorkedExampleForm& ex) {
            EXPECT_EQ(ex.objectName(), row.formName);
            EXPECT_EQ(ex.closeButton()->objectName(), row.closeName);
            EXPECT_EQ(focusName(&ex) == row.closeName, row.focusOnClose);
            EXPECT_TRUE(ex.memo()->isReadOnly());
            text = ex.memo()->toPlainText();
            click(&ex, row.closeName);
            EXPECT_FALSE(ex.isVisible());
        });
        click(&form, row.button);
        // The data lines: "... = R$ 50.000,00", "Taxa = 1% a.m.", "Tempo = 6 meses", then the answer.
        const QRegularExpression data(
            QStringLiteral("\n\n (?:Parcela|Pagamento) = R\\$ ([\\d.,]+)\n\n Taxa = ([\\d,]+)% a\\.[ma]\\.\n\n "
                           "Tempo = ([\\d,]+) (?:meses|anos)\n\n Resposta: .*R\\$ ([\\d.,]+)\n$"),
            QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch m = data.match(text);
        ASSERT_TRUE(m.hasMatch()) << text.toStdString();
        for (int i = 0; i < 3; ++i)
            find<QLineEdit>(&form, QString::fromLatin1(row.inputs[i]))->setText(m.captured(i + 1).remove(u'.'));
        click(&form, row.calcular);
        EXPECT_EQ(textOf(&form, row.result), m.captured(4));
    }
}

TEST_F(FinancialAndBdiTools, FromTheMenuFinancialAndBdiGiveTheirFiguresAndReopenEmpty)
{
    TFormPrincipalSP menu;
    // The menu itself runs modally, and every tool is opened from inside its handler. Each
    // reopening gets a fresh handler.
    host.onModal<TFormPrincipalSP>([&](TFormPrincipalSP& m) {
        host.onModal<TFormFinanceiro>([&](TFormFinanceiro& f) {
            EXPECT_EQ(FormFinanceiro, &f);
            EXPECT_EQ(f.caption(), "Quintor 6.0 - Avaliação de Imóveis");
            type(&f, "Ed17", "50000");
            type(&f, "Ed18", "1");
            type(&f, "Ed19", "6");
            click(&f, "BtnCalcularDesc");
            EXPECT_EQ(textOf(&f, "Ed20"), "289.773,82");
            host.onModal<WorkedExampleForm>([](WorkedExampleForm& ex) {
                EXPECT_TRUE(ex.memo()->toPlainText().contains(QStringLiteral("Resposta: R$ 289.773,82")));
            });
            click(&f, "BTnExemploDesc");
            click(&f, "ToolButton2");
        });
        click(&m, "BbtnFinanceiro");
        // Once the tool is closed, the global pointer is null again. The second opening then finds
        // every field empty.
        EXPECT_EQ(FormFinanceiro, nullptr);
        host.onModal<TFormFinanceiro>([&](TFormFinanceiro& f) {
            for (const char* name : {"Ed17", "Ed18", "Ed19", "Ed20"})
                EXPECT_EQ(textOf(&f, name), QString()) << name;
        });
        click(&m, "BbtnFinanceiro");

        host.onModal<TFormBDI>([&](TFormBDI& f) {
            EXPECT_EQ(FormBDI, &f);
            const char* texts[] = {"8", "4", "3", "1", "1", "2", "10", "12"};
            const char* names[] = {"EdAdmO", "EdAdmC", "EdRisco", "EdSeguro", "EdGarantia", "EdFinanceiro",
                                   "EdTributo", "EdLucro"};
            for (int i = 0; i < 8; ++i)
                type(&f, names[i], texts[i]);
            click(&f, "BtnCalcularBDI");
            // 48,51 fits (1,17 × 1,02 × 1,12) / (1 − 0,10) − 1. Here 1,17 is 1 plus 8 + 4 + 3 + 1
            // + 1 percent, 1,02 is the 2%, 1,12 the 12% and 0,10 the 10%.
            EXPECT_EQ(textOf(&f, "EdBdi"), "48,51");
            click(&f, "BtnSairBDI");
        });
        click(&m, "BtnBDI");
        // As with the financial tool, closing the B.D.I. tool clears the global pointer, and the
        // next opening shows no values.
        EXPECT_EQ(FormBDI, nullptr);
        host.onModal<TFormBDI>([&](TFormBDI& f) {
            EXPECT_EQ(textOf(&f, "EdAdmO"), QString());
            EXPECT_EQ(textOf(&f, "EdBdi"), QString());
        });
        click(&m, "BtnBDI");
    });
    menu.showModal();
}

// ---------------------------------------------------------------- B.D.I.

std::vector<const char*> bdiRows = {"EdAdmO",   "EdAdmC",   "EdRisco", "EdSeguro", "EdGarantia",
                                    "EdFinanceiro", "EdTributo", "EdLucro", "EdVenda"};

// Builds a case over all nine rows. texts must have nine entries, and the result is always EdBdi.
Case bdi(std::vector<const char*> texts, const char* shown, const char* message = nullptr,
         const char* focus = nullptr)
{
    return {bdiRows, std::move(texts), "BtnCalcularBDI", "EdBdi", shown, message, focus};
}

TEST_F(FinancialAndBdiTools, BdiGivesTheWorkedNumbersUnderEachOptionAndChecksInOrder)
{
    TFormBDI form;
    form.show();
    EXPECT_TRUE(find<QRadioButton>(&form, "Rb1")->isChecked());
    // First option: row 9 is set to "0", whatever it held.
    run(host, form,
        {
            bdi({"8", "4", "3", "1", "1", "2", "10", "12", ""}, "48,51"),
            bdi({"0", "0", "0", "0", "0", "0", "0", "0", "7"}, "0,00"),
            bdi({"8", "4", "3", "1", "1", "2", "100", "12", ""}, nullptr, "Atenção !!!! \rPt < 100", "EdTributo"),
            bdi({"8", "4", "3", "1", "1", "2", "150", "12", ""}, nullptr, "Atenção !!!! \rPt < 100", "EdTributo"),
            bdi({"8", "4", "3", "1", "", "", "10", "12", ""}, nullptr, Required, "EdGarantia"),
            bdi({"8", "4", "3", "1", "1", "2", "10", "", ""}, nullptr, Required, "EdLucro"),
            bdi({"8", "4", "3", "1", "-1", "-2", "10", "12", ""}, nullptr,
                "O valor de Paf é inválido: Paf >= 0 !!!!", "EdFinanceiro"),
            bdi({"8", "4", "3", "1", "-1", "2", "10", "12", ""}, nullptr, "O valor de Pg é inválido: Pg >= 0 !!!!",
                "EdGarantia"),
            bdi({"8", ",", "3", "1", "1", "2", "10", "12", ""}, nullptr, "',' não é um valor numérico válido"),
        });
    // The first option has written "0" into row nine, replacing the "7" typed there earlier.
    EXPECT_EQ(textOf(&form, "EdVenda"), "0");
    // Choosing the second option empties row nine, so it has to be filled before a calculation.
    click(&form, "Rb2");
    EXPECT_EQ(textOf(&form, "EdVenda"), QString());
    // The second option's figures fit 1,17 × 1,02 / (1 − 0,10 − 0,12 − Pv) − 1. With Pv 0 this
    // gives 53,00, and with Pv 5 it gives 63,48. With Pv 78 the sum is 12 + 10 + 78 = 100, so "Pl
    // + Pt + Pv < 100" refuses it.
    run(host, form,
        {
            bdi({"8", "4", "3", "1", "1", "2", "10", "12", ""}, nullptr, Required, "EdVenda"),
            bdi({"8", "4", "3", "1", "1", "2", "10", "12", "0"}, "53,00"),
            bdi({"8", "4", "3", "1", "1", "2", "10", "12", "5"}, "63,48"),
            bdi({"0", "0", "0", "0", "0", "0", "0", "0", "0"}, "0,00"),
            bdi({"8", "4", "3", "1", "1", "2", "10", "12", "78"}, nullptr, "Atenção !!!! \rPl + Pt + Pv < 100",
                "EdTributo"),
            bdi({"8", "4", "3", "1", "1", "2", "10", "12", "-5"}, nullptr, "O valor de Pv é inválido: Pv >= 0 !!!!",
                "EdVenda"),
        });
}

// The dot leaders of the nine rows and of the result end together, so their "(%):" stand in a
// column before the edits (within a dot's width: a leader is whole dots).
TEST_F(FinancialAndBdiTools, BdiLeadersEndInOneColumn)
{
    // The form is never shown here. The positions checked are the labels' geometry as built.
    TFormBDI form;
    QList<int> ends;
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label12",
                             "Label9"}) {
        const auto* caption = find<QLabel>(&form, name);
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(caption->text().endsWith(QStringLiteral("....(%):"))) << name;
        ends << caption->geometry().right();
    }
    const int dot = QFontMetrics(find<QLabel>(&form, "Label1")->font()).horizontalAdvance(u'.');
    // The right edges may differ by at most one dot's width. All of them must lie left of the
    // first edit.
    EXPECT_LE(*std::max_element(ends.begin(), ends.end()) - *std::min_element(ends.begin(), ends.end()), dot);
    EXPECT_LT(*std::max_element(ends.begin(), ends.end()), form.EdAdmO->x());
}

// Label10 is visible under the first option and Label11 under the second. Row nine's edit and its
// caption, Label12, are hidden and shown together.
TEST_F(FinancialAndBdiTools, BdiOptionsSwitchRowNineAndTheFormulaAndEnterSkipsHiddenRows)
{
    TFormBDI form;
    form.show();
    const auto visible = [&](const char* name) { return find<QWidget>(&form, name)->isVisible(); };
    EXPECT_FALSE(visible("EdVenda"));
    EXPECT_FALSE(visible("Label12"));
    EXPECT_TRUE(visible("Label10"));
    EXPECT_FALSE(visible("Label11"));
    // Under the first option, Enter from the last visible row skips the hidden EdVenda and goes
    // straight to "Calcular".
    find<QWidget>(&form, "EdLucro")->setFocus();
    press(&form, Qt::Key_Return);
    EXPECT_EQ(focusName(&form), "BtnCalcularBDI");

    run(host, form, {bdi({"8", "4", "3", "1", "1", "2", "10", "12", ""}, "48,51")});
    click(&form, "Rb2");
    EXPECT_TRUE(visible("EdVenda"));
    EXPECT_TRUE(visible("Label12"));
    EXPECT_FALSE(visible("Label10"));
    EXPECT_TRUE(visible("Label11"));
    // Switching the option empties the result that was shown.
    EXPECT_EQ(textOf(&form, "EdBdi"), QString());
    find<QWidget>(&form, "EdLucro")->setFocus();
    press(&form, Qt::Key_Return);
    EXPECT_EQ(focusName(&form), "EdVenda");

    // "Limpar" empties the result alone; a change of any input empties it too.
    run(host, form, {bdi({"8", "4", "3", "1", "1", "2", "10", "12", "5"}, "63,48")});
    // "Limpar" empties only the result. Row nine keeps its 5.
    click(&form, "BtnLimparBDI");
    EXPECT_EQ(textOf(&form, "EdBdi"), QString());
    EXPECT_EQ(textOf(&form, "EdVenda"), "5");
    run(host, form, {bdi({"8", "4", "3", "1", "1", "2", "10", "12", "5"}, "63,48")});
    type(&form, "EdRisco", "1");
    EXPECT_EQ(textOf(&form, "EdBdi"), QString());

    // Back to the first option: row 9 hidden, its text kept.
    run(host, form, {bdi({"8", "4", "3", "1", "1", "2", "10", "12", "5"}, "63,48")});
    // Going back to the first option hides row nine but leaves its "5" in place. It also empties
    // the result.
    click(&form, "Rb1");
    EXPECT_FALSE(visible("EdVenda"));
    EXPECT_EQ(textOf(&form, "EdVenda"), "5");
    EXPECT_EQ(textOf(&form, "EdBdi"), QString());

    run(host, form, {bdi({"8", "4", "3", "1", "1", "2", "10", "12", ""}, "48,51")});
    // Closing empties the result but keeps the inputs, unlike the financial tool, which also
    // empties its inputs on closing.
    form.close();
    EXPECT_EQ(textOf(&form, "EdBdi"), QString());
    EXPECT_EQ(textOf(&form, "EdAdmO"), "8");
}

TEST_F(FinancialAndBdiTools, BdiComesBackToTheFirstOptionAfterTheGuideButNotAfterAnError)
{
    TFormBDI form;
    host.onModal<TFormBDI>([&](TFormBDI& f) {
        EXPECT_EQ(focusName(&f), "Rb1");
        click(&f, "Rb2");
        // A refusal leaves the second option checked, with the focus on the field it names.
        run(host, f, {bdi({"8", "4", "3", "1", "1", "2", "10", "12", ""}, nullptr, Required, "EdVenda")});
        EXPECT_TRUE(f.Rb2->isChecked());
        EXPECT_EQ(focusName(&f), "EdVenda");
        run(host, f, {bdi({"8", "4", "3", "1", "1", "2", "10", "12", "5"}, "63,48")});
        host.onModal<HowToUseForm>([](HowToUseForm&) {});
        // Once the guide closes, the form is back under the first option: the focus is on Rb1, the
        // result is empty and row nine is hidden.
        click(&f, "ToolButton4");
        EXPECT_TRUE(f.Rb1->isChecked());
        EXPECT_EQ(focusName(&f), "Rb1");
        EXPECT_EQ(textOf(&f, "EdBdi"), QString());
        EXPECT_FALSE(f.EdVenda->isVisible());
        EXPECT_TRUE(f.Label10->isVisible());
        EXPECT_FALSE(f.Label11->isVisible());
        click(&f, "ToolButton3");
    });
    form.showModal();
}

} // namespace
