// The improvements cost lists, urban and rural, from one table of tests run on both: the rows'
// names and places, the count of rows in use, the keys, "Calcular" on the form, clearing, the
// cipher walks, stored work and printing.
#include "common/ItemCountSelector.h"
#include "common/UImPFoto.h"
#include "cost/UCusto1R.h"
#include "cost/UCusto2.h"
#include "platform/CaptionClock.h"
#include "platform/Controls.h"
#include "tests/support/FormTest.h"
#include "tests/support/PrintTestSupport.h"
#include "tests/support/StoredWorkFiles.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace testing_support;

namespace {

struct ListKind {
    const char* name;
    std::function<std::unique_ptr<ImprovementsCostList>()> make;
    bool rural;
};

const ListKind Urban{"urbana", [] { return std::make_unique<TFormCusto2>(); }, false};
const ListKind Rural{"rural", [] { return std::make_unique<TFormCusto1R>(); }, true};

// Expected background colors, compared through background(): InUse for each entry field of a row
// in use, ValueInUse for the value cell of a row in use, and OutOfUse for every field of a row out
// of use.
const QColor InUse(166, 202, 240);
const QColor ValueInUse(0, 255, 255);
const QColor OutOfUse(180, 180, 180);

// Always reads the Disabled color group, whether the widget is enabled or not, so the check sees
// the color the form writes into that group. Line edits and combos paint their Base role and other
// widgets their Window role, which is why the role is chosen by type.
QColor background(const QWidget* w)
{
    const bool base = qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w);
    return w->palette().color(QPalette::Disabled, base ? QPalette::Base : QPalette::Window);
}

// Each parameterized test gets a fresh form from the kind's factory. It is shown and its events
// are drained before the body runs, so activation has already moved the focus when a test starts.
// The host, click, press, type, choose and focusName helpers used below belong to FormTest.
class ImprovementsCostLists : public FormTest, public ::testing::WithParamInterface<ListKind> {
public:
    void SetUp() override
    {
        form = GetParam().make();
        form->show();
        // Draining after show lets the activation work, the heading sliding in and the initial
        // focus, finish before any expectation reads the form.
        drainEvents();
    }

    // A header that passes the checks.
    void fillHeader()
    {
        // Picks the grade "1", the report type and the state "Paraná", so the header checks in
        // Calcular pass. The "grade" failure case later sets CBox3 back to index -1 to break
        // exactly this.
        form->CBox3->setCurrentIndex(form->CBox3->findText(QStringLiteral("1")));
        form->CBox2->setEditText(QStringLiteral("Laudo completo"));
        form->CBox1->setCurrentIndex(form->CBox1->findText(QStringLiteral("Paraná")));
    }

    // n is 1-based, so fillRow(1, …) fills Rows[0]. Only the five inputs are set; the value cell
    // is left for Calcular to fill.
    void fillRow(int n, const QString& q, const QString& u, const QString& d, const QString& item = "Muro",
                 const QString& unit = "m")
    {
        ImprovementRow& r = form->Rows[n - 1];
        r.identification->setEditText(item);
        r.unit->setEditText(unit);
        r.quantity->setText(q);
        r.unitValue->setText(u);
        r.depreciation->setText(d);
    }

    // The radio index equals the count, from Rbt[0] to Rbt[25]. click() is used rather than
    // setChecked so the form's own handler runs.
    void chooseCount(int n) { form->Rbt[n]->click(); }

    // Row 1's identification combo is the only one whose name depends on the kind: "CBox14" on the
    // rural list, "CBox14a" on the urban one.
    QString rowOneIdentification() const { return GetParam().rural ? "CBox14" : "CBox14a"; }

    std::unique_ptr<ImprovementsCostList> form;
};

// ===== LAYOUT

TEST_P(ImprovementsCostLists, RowsFollowOneRuleOfNamesAndPlaces)
{
    for (int n = 1; n <= 25; ++n) {
        SCOPED_TRACE(n);
        const ImprovementRow& r = form->Rows[n - 1];
        // Worked names for n = 1: number E45, quantity EQ46, unit value EU46, depreciation E46,
        // value ET46, unit CBox54. For n = 25: E93, EQ94, EU94, E94, ET94, CBox78. Row 8's
        // identification breaks the pattern as "Cbox21".
        const QString identification = n == 1 ? rowOneIdentification() : n == 8 ? "Cbox21" : QString("CBox%1").arg(13 + n);
        EXPECT_EQ(r.number->objectName(), QString("E%1").arg(43 + 2 * n));
        EXPECT_EQ(r.identification->objectName(), identification);
        EXPECT_EQ(r.unit->objectName(), QString("CBox%1").arg(53 + n));
        EXPECT_EQ(r.quantity->objectName(), QString("EQ%1").arg(44 + 2 * n));
        EXPECT_EQ(r.unitValue->objectName(), QString("EU%1").arg(44 + 2 * n));
        EXPECT_EQ(r.depreciation->objectName(), QString("E%1").arg(44 + 2 * n));
        EXPECT_EQ(r.value->objectName(), QString("ET%1").arg(44 + 2 * n));
        // Rows sit 24 pixels apart, from y = 180 for row 1 to 756 for row 25.
        EXPECT_EQ(r.quantity->y(), 180 + 24 * (n - 1));
        EXPECT_EQ(r.number->text(), QString::number(n));
        // The number cell is enabled only in row 1 of the urban list.
        EXPECT_EQ(r.number->isEnabled(), n == 1 && !GetParam().rural);
        // Row 1 has its own input limits (12 and 5), and every other row shares 11 and 10.
        EXPECT_EQ(r.unitValue->maxLength(), n == 1 ? 12 : 11);
        EXPECT_EQ(r.depreciation->maxLength(), n == 1 ? 5 : 10);
    }
    EXPECT_EQ(form->Rbt[0]->objectName(), GetParam().rural ? "Rbt0A" : "Rbt0a");
    EXPECT_EQ(form->Rbt[3]->objectName(), GetParam().rural ? "Rbt3A" : "Rbt3a");
    EXPECT_EQ(form->Rbt[4]->objectName(), GetParam().rural ? "Rbt4" : "Rbt4a");
    EXPECT_EQ(form->Rbt[25]->objectName(), "Rbt25");
    // The bottom edge of Panel3 differs by kind, 1328 on the rural list and 1344 on the urban one,
    // and only the urban list has Button1.
    EXPECT_EQ(form->Panel3->y() + form->Panel3->height(), GetParam().rural ? 1328 : 1344);
    EXPECT_EQ(form->Button1 != nullptr, !GetParam().rural);

    // Tab order: the five inputs of each row, the notes, the numbers, the values, the words, the
    // total, then the count radios.
    QStringList chain;
    // Walks the focus chain from row 25's depreciation (E94), keeping only tab-focusable widgets
    // until five names are collected. The start counts as one, so after it come the notes and then
    // the number cells of rows 1 to 3.
    for (QWidget* w = form->Rows[24].depreciation; chain.size() < 5; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w->objectName();
    EXPECT_EQ(chain, QStringList({"E94", "RE1", "E45", "E47", "E49"}));
    chain.clear();
    // From row 25's value (ET94) the chain goes to the words (Memo1), the total (Ed12) and then
    // the first count radio, whose name depends on the kind.
    for (QWidget* w = form->Rows[24].value; chain.size() < 4; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w->objectName();
    EXPECT_EQ(chain, QStringList({"ET94", "Memo1", "Ed12", form->Rbt[0]->objectName()}));
}

TEST_P(ImprovementsCostLists, OpensEmptyWithNoRowInUse)
{
    // Activated once on screen: the heading slides in, the focus is in the identification.
    EXPECT_TRUE(form->Panel1->isVisible());
    EXPECT_EQ(focusName(form.get()), "Ed1");
    // A fresh list has the zero radio checked, nothing to save, all 25 rows out of use and empty
    // headings.
    EXPECT_TRUE(form->Rbt[0]->isChecked());
    EXPECT_FALSE(form->TbSalvar->isEnabled());
    for (const ImprovementRow& r : form->Rows) {
        EXPECT_FALSE(r.quantity->isEnabled());
        EXPECT_EQ(background(r.value), OutOfUse);
    }
    for (QWidget* h : form->Headings)
        EXPECT_FALSE(h->isEnabled());
    EXPECT_EQ(form->Ed1->text(), QString());
    EXPECT_EQ(form->CBox3->currentText(), QString());
}

// ===== THE COUNT OF ROWS IN USE

TEST_P(ImprovementsCostLists, CountPutsRowsInAndOutOfUse)
{
    // For a count n, every field of rows 1..n must be enabled and colored, with the value cell in
    // ValueInUse. Rows past n must be disabled and gray. The headings are enabled whenever at
    // least one row is in use.
    const auto expectInUse = [&](int n) {
        for (int k = 1; k <= 25; ++k) {
            SCOPED_TRACE(k);
            const ImprovementRow& r = form->Rows[k - 1];
            for (QWidget* w : std::initializer_list<QWidget*>{r.identification, r.unit, r.quantity, r.unitValue,
                                                              r.depreciation, r.value}) {
                EXPECT_EQ(w->isEnabled(), k <= n) << w->objectName().toStdString();
                EXPECT_EQ(background(w), k > n ? OutOfUse : w == r.value ? ValueInUse : InUse)
                    << w->objectName().toStdString();
            }
        }
        for (QWidget* h : form->Headings)
            EXPECT_EQ(h->isEnabled(), n >= 1);
    };
    // The order covers growing, the maximum and falling back to zero. Save is disabled before each
    // choice, so seeing it enabled again proves every count change marks the list as changed.
    for (int n : {1, 12, 25, 0}) {
        SCOPED_TRACE(n);
        form->TbSalvar->setEnabled(false);
        form->Ed1->setFocus();
        chooseCount(n);
        expectInUse(n);
        EXPECT_TRUE(form->TbSalvar->isEnabled());
        // With rows in use the focus jumps to row 1's identification; with none it stays on Ed1,
        // where it was put just before.
        EXPECT_EQ(focusName(form.get()), n >= 1 ? rowOneIdentification() : QString("Ed1"));
    }

    // From 10 calculated rows to 3: rows 4 to 10 emptied, the total and the words with them.
    fillHeader();
    chooseCount(10);
    // Ten rows of 1 × 10 at 0 % make 10,00 each and 100,00 in total, with a comma for decimals and
    // a dot for thousands.
    for (int k = 1; k <= 10; ++k)
        fillRow(k, "1", "10", "0");
    click(form.get(), "BtnCalcular");
    ASSERT_EQ(form->Ed12->text(), "100,00");
    // Falling to 3 empties every text of rows 4 to 10 and voids the total and the words, while
    // rows 1 to 3 keep their inputs and results.
    chooseCount(3);
    expectInUse(3);
    for (int k = 4; k <= 10; ++k) {
        const ImprovementRow& r = form->Rows[k - 1];
        for (QString text : {r.identification->currentText(), r.unit->currentText(), r.quantity->text(),
                             r.unitValue->text(), r.depreciation->text(), r.value->text()})
            EXPECT_EQ(text, QString()) << k;
    }
    EXPECT_EQ(form->Rows[2].value->text(), "10,00");
    EXPECT_EQ(form->Rows[2].identification->currentText(), "Muro");
    EXPECT_EQ(form->Ed12->text(), QString());
    EXPECT_EQ(form->Memo1->toPlainText(), QString());

    // From 3 to 5: the new rows come empty, the results stay.
    click(form.get(), "BtnCalcular");
    ASSERT_EQ(form->Ed12->text(), "30,00");
    chooseCount(5);
    expectInUse(5);
    EXPECT_EQ(form->Ed12->text(), "30,00");
    EXPECT_FALSE(form->Memo1->toPlainText().isEmpty());
    EXPECT_EQ(form->Rows[4].quantity->text(), QString());

    // The radio already chosen changes nothing.
    const StoredWork::Record before = form->storedRecord();
    chooseCount(5);
    EXPECT_EQ(form->storedRecord().fields, before.fields);
    EXPECT_EQ(form->Ed12->text(), "30,00");
}

// ===== KEYS

TEST_P(ImprovementsCostLists, KeysMoveOnAndKeepTheirRules)
{
    // With two rows in use, Return from row 2's depreciation skips rows 3 to 25 and lands on the
    // notes. The next Return goes to a field that depends on the kind, as it also does from the
    // notes with no rows in use.
    chooseCount(2);
    form->Rows[1].depreciation->setFocus();
    press(form.get(), Qt::Key_Return);
    EXPECT_EQ(focusName(form.get()), "RE1"); // the rows out of use are skipped
    press(form.get(), Qt::Key_Return);
    EXPECT_EQ(focusName(form.get()), GetParam().rural ? "ET46" : "E45");
    chooseCount(0);
    form->RE1->setFocus();
    press(form.get(), Qt::Key_Return);
    EXPECT_EQ(focusName(form.get()), GetParam().rural ? "Memo1" : "E45");

    chooseCount(1);
    // Typing "1.5a" into row 1's quantity leaves "1,5": the period is taken as the decimal comma
    // and the letter is dropped.
    type(form.get(), "EQ46", "1.5a");
    EXPECT_EQ(form->Rows[0].quantity->text(), "1,5");

    // Typing stops at 15 in row 1's identification; an entry of the list shows whole.
    const QString longItem = GetParam().rural ? "Instalação Especial" : "Sistema de Segurança";
    QComboBox* first = form->Rows[0].identification;
    // An entry picked from the list may be longer than 15 characters (19 or 20 here) and is shown
    // whole. Typing 19 letters after clearing it stops at 15.
    first->setCurrentIndex(first->findText(longItem));
    EXPECT_EQ(first->currentText(), longItem);
    first->setEditText(QString());
    type(form.get(), rowOneIdentification(), "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(first->currentText(), "ABCDEFGHIJKLMNO");

    // The notes keep three lines: the next key removes a fourth one and is not typed.
    form->RE1->setPlainText("um\ndois\ntres\nquatro");
    form->RE1->setFocus();
    type(form.get(), "RE1", "x");
    EXPECT_EQ(form->RE1->toPlainText(), "um\ndois\ntres");
}

TEST_P(ImprovementsCostLists, ChangesVoidTheirRowsResultsOnly)
{
    fillHeader();
    // Four rows of 2 × 150 at 10 %: 300 less 30 is 270,00 each, and 4 × 270 is 1.080,00.
    chooseCount(4);
    for (int k = 1; k <= 4; ++k)
        fillRow(k, "2", "150", "10");
    click(form.get(), "BtnCalcular");
    ASSERT_EQ(form->Ed12->text(), "1.080,00");
    EXPECT_EQ(form->Memo1->toPlainText(), "um mil e oitenta reais");
    // Editing row 3's quantity clears row 3's value, the total and the words, but rows 2 and 4
    // keep 270,00.
    form->Rows[2].quantity->setText("3");
    EXPECT_EQ(form->Rows[2].value->text(), QString());
    EXPECT_EQ(form->Rows[1].value->text(), "270,00");
    EXPECT_EQ(form->Rows[3].value->text(), "270,00");
    EXPECT_EQ(form->Ed12->text(), QString());
    EXPECT_EQ(form->Memo1->toPlainText(), QString());

    // A heading field changes no result.
    click(form.get(), "BtnCalcular");
    form->Ed7->setText("Londrina");
    EXPECT_EQ(form->Ed12->text(), "1.215,00");

    // Choosing a grade moves to the report type; choosing a report type to the requester.
    choose(form.get(), "CBox3", "2");
    EXPECT_EQ(focusName(form.get()), "CBox2");
    choose(form.get(), "CBox2", "Laudo simplificado");
    EXPECT_EQ(focusName(form.get()), "Ed2");
}

// ===== CALCULATING ON THE FORM

TEST_P(ImprovementsCostLists, CalculateShowsWhatItGotToAndFocusesTheFailure)
{
    // Each case starts from three valid rows of 1 × 100 at 0 % and breaks one thing. message is
    // compared exactly, including its \r and double spaces. focus is where the failure puts the
    // cursor, and total is Ed12 after the click.
    const struct {
        const char* name;
        std::function<void(ImprovementsCostLists&)> setUp;
        const char* message;
        const char* focus; // nullptr: stays on Ed7
        const char* total; // Ed12 afterwards
    } cases[] = {
        {"grade", [](auto& t) { t.form->CBox3->setCurrentIndex(-1); },
         "Campo de preenchimento obrigatório\rSelecione uma das opções", "CBox3", ""},
        {"count 0", [](auto& t) { t.chooseCount(0); }, "Selecione um  Nº de itens diferente de ZERO", nullptr, ""},
        {"row 3 unit value", [](auto& t) { t.form->Rows[2].unitValue->clear(); },
         "Campo de preenchimento obrigatório\rEntre com o valor unitário >= 0", "EU50", ""},
        {"depreciation 150", [](auto& t) { t.form->Rows[0].depreciation->setText("150"); },
         "Valor inválido\rPercentual de Depreciação <= 100", "E46", ""},
        {"quantity not a number", [](auto& t) { t.form->Rows[1].quantity->setText("1,,2"); },
         "'1,,2' não é um valor numérico válido", nullptr, ""},
        {"total zero", [](auto& t) { for (int k = 0; k < 3; ++k) t.form->Rows[k].quantity->setText("0"); },
         "Valor total das benfeitorias inválido < = ZERO!!!!", nullptr, "0,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fillHeader();
        chooseCount(3);
        for (int k = 1; k <= 3; ++k)
            fillRow(k, "1", "100", "0");
        c.setUp(*this);
        form->Memo1->setPlainText("antes");
        form->Ed7->setFocus();
        // Counting the host's errors before the click checks that each failure reports exactly one
        // message.
        const auto before = host.errors.size();
        click(form.get(), "BtnCalcular");
        ASSERT_EQ(host.errors.size(), before + 1);
        EXPECT_EQ(host.errors.last().toStdString(), c.message);
        EXPECT_EQ(focusName(form.get()).toStdString(), c.focus ? c.focus : "Ed7");
        EXPECT_EQ(form->Ed12->text().toStdString(), c.total);
        EXPECT_EQ(form->Memo1->toPlainText(), QString("antes")); // the words never change on a failure
    }

    // 2 x 1500,5 at 10 %.
    chooseCount(1);
    fillRow(1, "2", "1500,5", "10");
    click(form.get(), "BtnCalcular");
    EXPECT_EQ(form->Rows[0].value->text(), "2.700,90");
    EXPECT_EQ(form->Ed12->text(), "2.700,90");
    EXPECT_EQ(form->Memo1->toPlainText(), "dois mil e setecentos reais e noventa centavos");
}

// ===== CLEARING, THE CIPHER WALKS

TEST_P(ImprovementsCostLists, CriptografiaOfAnEmptyListAndBack)
{
    // Enciphering a fresh list must leave a 184-field sequence. Each number cell becomes 4
    // characters for a one-digit number and 6 for a two-digit one, while the empty Ed1 stays
    // empty.
    form->Criptografia();
    const std::vector<QWidget*> sequence = form->fieldSequence();
    ASSERT_EQ(sequence.size(), 184u);
    for (int n = 1; n <= 25; ++n) {
        const QString cipher = form->Rows[n - 1].number->text();
        EXPECT_EQ(cipher.size(), n < 10 ? 4 : 6) << n;
    }
    EXPECT_EQ(form->Ed1->text(), QString());
    // isModified compares the shown texts with those the list started from. It is true while they
    // are enciphered and false once deciphering restores them.
    EXPECT_TRUE(form->isModified()); // the list shows other texts
    form->Descriptografia();
    for (int n = 1; n <= 25; ++n)
        EXPECT_EQ(form->Rows[n - 1].number->text(), QString::number(n));
    EXPECT_FALSE(form->isModified()); // and back to those it started with

    // A plain form does not decipher: nothing changes.
    form->Ed1->setText("ABC");
    // Deciphering plain text throws, and the form must keep "ABC" and the number "1" unchanged.
    EXPECT_ANY_THROW(form->Descriptografia());
    EXPECT_EQ(form->Ed1->text(), "ABC");
    EXPECT_EQ(form->Rows[0].number->text(), "1");

    // Enciphered and back, list-only combos included.
    fillHeader();
    chooseCount(1);
    fillRow(1, "2", "150", "10");
    // The list-only combo CBox1 shows an enciphered text and comes back to "Paraná" with 27
    // entries, and the grade and the row-1 input return as typed.
    form->Criptografia();
    EXPECT_NE(form->CBox1->currentText(), "Paraná");
    form->Descriptografia();
    EXPECT_EQ(form->CBox1->currentText(), "Paraná");
    EXPECT_EQ(form->CBox1->count(), 27);
    EXPECT_EQ(form->CBox3->currentText(), "1");
    EXPECT_EQ(form->Rows[0].unitValue->text(), "150");
}

TEST_P(ImprovementsCostLists, LimparKeepsRowsNovoEmptiesEverything)
{
    fillHeader();
    form->Ed1->setText("Casa 01");
    form->RE1->setPlainText("nota");
    chooseCount(1);
    fillRow(1, "2", "150", "10");
    click(form.get(), "BtnCalcular");
    // Limpar empties the header, the state and the notes, but leaves the rows and the results, and
    // puts the focus in Ed1.
    form->Limpar();
    EXPECT_EQ(form->Ed1->text(), QString());
    EXPECT_EQ(form->CBox1->currentText(), QString());
    EXPECT_EQ(form->RE1->toPlainText(), QString());
    EXPECT_EQ(form->Rows[0].quantity->text(), "2");
    EXPECT_EQ(form->Ed12->text(), "270,00");
    EXPECT_EQ(focusName(form.get()), "Ed1");

    // Answers "no" to the single save question Novo asks. Novo then resets the count to zero,
    // empties the rows and results, and leaves nothing to save.
    host.answerNext(false); // "Deseja gravar antes de sair?"
    click(form.get(), "TbNovo");
    EXPECT_TRUE(form->Rbt[0]->isChecked());
    EXPECT_EQ(form->Rows[0].quantity->text(), QString());
    EXPECT_EQ(form->Ed12->text(), QString());
    EXPECT_EQ(form->Memo1->toPlainText(), QString());
    EXPECT_FALSE(form->TbSalvar->isEnabled());
    EXPECT_EQ(host.questions.size(), 1);
}

// ===== STORED WORK

TEST_P(ImprovementsCostLists, StoredWorkRoundTripAndRefusals)
{
    // The file name uses the descriptor's stored-work type as its extension, so the open and save
    // dialogs, answered by the host, match that list kind.
    QTemporaryDir dir;
    const QString type = form->descriptor().storedWorkType;
    const QString file = dir.filePath("lista." + type);
    fillHeader();
    form->Ed1->setText("Casa 01");
    form->MaskEdit1->setText("14/12/2026");
    form->Ed2->setText("Maria");
    form->RE1->setPlainText("linha 1\nlinha 2");
    chooseCount(25);
    for (int k = 1; k <= 25; ++k)
        fillRow(k, QString::number(k), "10,5", "5");
    // Row 1 takes the long list entry, so the round trip also covers an identification longer than
    // what typing allows.
    form->Rows[0].identification->setCurrentIndex(form->Rows[0].identification->findText(
        GetParam().rural ? "Instalação Especial" : "Sistema de Segurança"));
    click(form.get(), "BtnCalcular");
    ASSERT_TRUE(host.errors.isEmpty()) << host.errors.join('|').toStdString();
    // The record is taken before saving. Saving then clears the changed state and disables
    // TbSalvar.
    const StoredWork::Record saved = form->storedRecord();
    host.nextSaveFileName(file);
    click(form.get(), "TbSalvar");
    EXPECT_FALSE(form->TbSalvar->isEnabled());

    // Reopened by a fresh list: identical, results included, and nothing left to save.
    auto other = GetParam().make();
    other->show();
    host.nextOpenFileName(file);
    click(other.get(), "TbAbrir");
    EXPECT_EQ(other->storedRecord().fields, saved.fields);
    EXPECT_EQ(other->Ed12->text(), form->Ed12->text());
    EXPECT_FALSE(other->TbSalvar->isEnabled());
    EXPECT_TRUE(other->Rows[24].quantity->isEnabled());

    // Damaged, altered or of the other kind: refused, the list as it was.
    const StoredWork::FileKind kind = form->storedWorkKind();
    // A throwaway list of the other kind is built only to read its file kind for the "other kind"
    // case.
    const StoredWork::FileKind otherKind = (GetParam().rural ? Urban : Rural).make()->storedWorkKind();
    const struct {
        const char* name;
        std::function<void(const QString&)> write;
    } bad[] = {
        {"altered total", [&](const QString& f) { writeUncheckedStoredWork(kind, f, withField(saved, 186, "1,00")); }},
        {"altered row value", [&](const QString& f) { writeUncheckedStoredWork(kind, f, withField(saved, 13, "9,99")); }},
        {"number cell", [&](const QString& f) { writeUncheckedStoredWork(kind, f, withField(saved, 7, "2")); }},
        {"count below the rows", [&](const QString& f) { writeUncheckedStoredWork(kind, f, withField(saved, 185, "24")); }},
        {"state outside the list", [&](const QString& f) { writeUncheckedStoredWork(kind, f, withField(saved, 6, "Texas")); }},
        {"identification too long",
         [&](const QString& f) { writeUncheckedStoredWork(kind, f, withField(saved, 15, "ABCDEFGHIJKLMNOPQRST")); }},
        {"other kind", [&](const QString& f) { writeUncheckedStoredWork(otherKind, f, saved); }},
        {"cut short",
         [&](const QString& f) {
             QFile out(f);
             ASSERT_TRUE(out.open(QIODevice::WriteOnly));
             out.write(StoredWork::fileText(kind, saved).toUtf8().chopped(40));
         }},
    };
    // The list is changed first, so each open asks to save; answering no lets the open go on to
    // its refusal. The record after the change is what every refusal must leave.
    other->Ed1->setText("alterado");
    const StoredWork::Record before = other->storedRecord();
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        const QString badFile = dir.filePath(QString::fromLatin1(b.name) + "." + type);
        b.write(badFile);
        host.answerNext(false); // the change is not saved first
        host.nextOpenFileName(badFile);
        const auto errors = host.errors.size();
        click(other.get(), "TbAbrir");
        ASSERT_EQ(host.errors.size(), errors + 1);
        EXPECT_TRUE(host.errors.last().startsWith("Arquivo inválido ou corrompido.")) << host.errors.last().toStdString();
        EXPECT_EQ(other->storedRecord().fields, before.fields);
    }

    // Leaving with unsaved changes asks first.
    other->Ed3->setText("Rua 2");
    host.answerNext(false);
    other->close();
    EXPECT_EQ(host.questions.size(), std::size(bad) + 1);
}

// Every test runs once per kind and is named by the rural flag as Urban or Rural.
INSTANTIATE_TEST_SUITE_P(Lists, ImprovementsCostLists, ::testing::Values(Urban, Rural),
                         [](const auto& info) { return std::string(info.param.rural ? "Rural" : "Urban"); });

} // namespace
