// The five income forms: checks and their order, what sets "Gravar" and what empties a result,
// Enter and Page Down, the cases of the special businesses, closing, printing, stored work, and
// the walk from the income menu to each result in words.
#include "app/UnitPrincipal.h"
#include "app/UnitPrincipalRD.h"
#include "app/UnitPrincipalSP.h"
#include "calc/Numbers.h"
#include "common/HowToUseForm.h"
#include "common/UCalendario.h"
#include "common/UFoto.h"
#include "common/UFuncao.h"
#include "common/SheetPrintDialog.h"
#include "income/UCParticulares.h"
#include "income/UFComercio.h"
#include "income/ULocativo.h"
#include "income/UPontoComercial.h"
#include "income/UVenal.h"
#include "tests/support/FormTest.h"
#include "tests/support/PrintTestSupport.h"
#include "tests/support/StoredWorkFiles.h"

#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace testing_support;

namespace {

// Exercises the five income forms against a table of one valid calculation per case: each form,
// its case, its inputs by object name, its calculate button and where the value and its words
// appear. make and open build and show a form by Kind, fill types the shared identification and
// the calculation's inputs, and discard closes without saving, answering the close question only
// when one is asked. Tests cover the order of checks and where they leave the focus, which changes
// mark work unsaved and which empty the result, keys, the special businesses' case panels,
// closing, Novo, printing, storing and reopening work, damaged files, and the walk from the income
// menu.
const QString Choose = QStringLiteral("Campo de preenchimento obrigatório\rSelecione uma das opções");
const QString Required = QStringLiteral("Campo de preenchimento obrigatório");
const QString Question = QStringLiteral("Deseja gravar antes de sair?");
const QString Invalid = QStringLiteral("Arquivo inválido ou corrompido.");
const QString Hotel = QStringLiteral("1 - Hotéis, Motéis, Pousadas e afins");
const QString CarPark = QStringLiteral("2 - Estacionamento de Veículos e afins");
const QString Cinema = QStringLiteral("3 - Cinemas, Teatros, Casas de Shows e afins");
const QString Petrol = QStringLiteral("4 - Posto de Gasolina e Serviços");

// The order matters: the print test indexes its dialog names by Kind, from Rental to KeyMoney.
enum Kind { Rental, Tax, Special, Goodwill, KeyMoney };

// One calculation of one form: how to make the form, the case to choose first, valid inputs,
// the button, the result edit and its words memo, and what they show.
struct Calculation {
    const char* name;
    Kind kind;
    // Empty for every form but the special businesses' car park and cinema; the hotel is the case
    // a fresh form already shows.
    QString chosenCase;
    // Control object name and text, typed in this order by fill.
    std::vector<std::pair<const char*, const char*>> inputs;
    const char* calculate;
    const char* result;
    const char* words;
    const char* shown;
    // Several rows share BbtnParticular, as the three special businesses open the same form.
    const char* button; // the income menu's button that opens the form
};

// Names must be unique, as calculation() returns the first match. The rental and tax rows mirror
// each other: 240000 gives 1.200,00, and 1200 gives back 240.000,00.
const Calculation Calculations[] = {
    {"rental value", Rental, {}, {{"E1", "240000"}, {"E2", "6"}}, "BtnCalcular", "E3", "Memo1", "1.200,00",
     "BBtnLocativo"},
    {"tax value", Tax, {}, {{"E1", "1200"}, {"E2", "0,5"}}, "BtnCalcular", "E3", "Memo1", "240.000,00", "BbtnVenal"},
    {"hotel", Special, {}, {{"E1", "100"}, {"E2", "10"}, {"E3", "5"}, {"E4", "50"}, {"E5", "20"}},
     "BtnCalcularHotel", "E6", "M1", "6.000,00", "BbtnParticular"},
    {"car park", Special, CarPark, {{"E1A", "5"}, {"E2A", "12"}, {"E3A", "26"}, {"E4A", "40"}, {"E5A", "60"}, {"E6A", "25"}},
     "BtnCalcularVeiculo", "E7A", "M1A", "9.360,00", "BbtnParticular"},
    {"cinema", Special, Cinema, {{"E1B", "20"}, {"E2B", "200"}, {"E3B", "30"}, {"E4B", "40"}, {"E5B", "10"}},
     "BtnCalcularCinema", "E6B", "M1B", "4.800,00", "BbtnParticular"},
    {"goodwill", Goodwill, {},
     {{"E1", "120000"}, {"E2", "1"}, {"E3", "120000"}, {"E4", "1"}, {"E5", "120000"}, {"E6", "1"}}, "BtnCalcular", "E7",
     "Memo1", "301.075,05", "BbtnPonto"},
    {"key money", KeyMoney, {}, {{"E1", "1000"}, {"E2", "2"}, {"E3", "12"}}, "BtnCalcular", "E4", "Memo1", "10.575,34",
     "BBtnPComercial"},
};

const Calculation& calculation(const char* name)
{
    // A linear search by name; a misspelt name throws logic_error carrying that name, so a bad
    // table row fails loudly instead of reading another row.
    for (const Calculation& c : Calculations)
        if (std::string(c.name) == name)
            return c;
    throw std::logic_error(name);
}

std::unique_ptr<IncomeForm> make(Kind kind)
{
    switch (kind) {
    case Rental: return std::make_unique<TFormLocativo>();
    case Tax: return std::make_unique<TFormVenal>();
    case Special: return std::make_unique<TFormCParticulares>();
    case Goodwill: return std::make_unique<TFormFComercio>();
    case KeyMoney: return std::make_unique<TFormPontoComercial>();
    }
    // Reached only for a value outside the five Kinds, as every enumerator returns above.
    return nullptr;
}

// The identification, the case and the inputs of c, as the user fills them.
void fill(IncomeForm& f, const Calculation& c)
{
    // The case is chosen before anything is typed, because a case change empties the panel inputs
    // it replaces, as the special businesses' test shows.
    if (!c.chosenCase.isEmpty())
        choose(&f, QStringLiteral("CBox4"), c.chosenCase);
    f.Ed1->setText(QStringLiteral("Laudo 7"));
    f.MaskEdit1->setText(QStringLiteral("14/12/2026"));
    choose(&f, QStringLiteral("CBox2"), QStringLiteral("Laudo completo"));
    f.Ed2->setText(QStringLiteral("Maria da Silva"));
    f.Ed3->setText(QStringLiteral("Rua das Acácias"));
    f.Ed7->setText(QStringLiteral("Campinas"));
    choose(&f, QStringLiteral("CBox1"), QStringLiteral("São Paulo"));
    // The inputs go in after the identification and the state, so the result they lead to is
    // computed from a fully filled form.
    for (const auto& [name, text] : c.inputs)
        find<QLineEdit>(&f, QString::fromLatin1(name))->setText(QString::fromLatin1(text));
}

class IncomeFormsTest : public FormTest {
protected:
    // A form on screen, activated, as its opener shows it.
    std::unique_ptr<IncomeForm> open(Kind kind)
    {
        std::unique_ptr<IncomeForm> f = make(kind);
        f->show();
        // Lets the show and activation handlers run, so the form starts as its opener leaves it,
        // with the focus in Ed1.
        drainEvents();
        return f;
    }

    // Closes f without saving whatever it holds.
    void discard(IncomeForm& f)
    {
        // An answer is queued only when the form holds unsaved work, since closing asks only then.
        if (f.isModified())
            host.answerNext(false);
        f.close();
    }

    // One temporary directory per test, holding saved work and PDFs, removed with the fixture.
    QTemporaryDir dir;
};

// ===== CALCULATION

TEST_F(IncomeFormsTest, EachCalculationWritesItsValueAndItsWords)
{
    for (const Calculation& c : Calculations) {
        SCOPED_TRACE(c.name);
        auto f = open(c.kind);
        fill(*f, c);
        click(f.get(), QString::fromLatin1(c.calculate));
        // Valid inputs must produce no message at all.
        EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
        EXPECT_EQ(textOf(f.get(), QString::fromLatin1(c.result)), QString::fromLatin1(c.shown));
        // Dropping the thousands dots leaves "1200,00", which StrToFloat reads back as the value
        // that AmountInWords spells out.
        const double value = Calc::StrToFloat(QString::fromLatin1(c.shown).remove(u'.'));
        // The memo holds the words without the surrounding spaces AmountInWords may add.
        EXPECT_EQ(textOf(f.get(), QString::fromLatin1(c.words)), UFuncao::AmountInWords(value).trimmed());
        discard(*f);
    }
}

TEST_F(IncomeFormsTest, ChecksStopAtTheFirstFaultWithTheFocusOnIt)
{
    const struct {
        const char* calculation;
        std::vector<std::pair<const char*, const char*>> spoil; // control, text put there
        const char* message;
        // An empty focus means the check leaves the focus where the test put it, in Ed1.
        const char* focus; // "": where it was (Ed1)
        // Value checks write the result before complaining, so the edit can show "0" or an
        // out-of-range number while the words stay empty.
        const char* result; // what the result edit shows afterwards
    } rows[] = {
        {"rental value", {{"CBox2", ""}, {"CBox1", ""}}, "Campo de preenchimento obrigatório\rSelecione uma das opções",
         "CBox2", ""},
        {"rental value", {{"CBox1", ""}, {"E1", ""}}, "Campo de preenchimento obrigatório\rSelecione uma das opções",
         "CBox1", ""},
        {"rental value", {{"E1", ""}, {"E2", ""}}, "Campo de preenchimento obrigatório", "E1", ""},
        {"rental value", {{"E2", ""}}, "Campo de preenchimento obrigatório", "E2", ""},
        {"rental value", {{"E1", ","}}, "',' não é um valor numérico válido", "", ""},
        {"rental value", {{"E2", "0"}}, "Valor Locativo < = ZERO!!!!", "", "0"},
        {"rental value", {{"E1", "999999999999999"}, {"E2", "99999"}}, "Valor Locativo > 999999999999999,99!!!!", "",
         "8,33324999999999E16"},
        {"tax value", {{"E2", "0"}}, "Valor inválido\rTaxa de renda mensal > 0", "E2", ""},
        {"tax value", {{"E1", "10000000000000"}, {"E2", "1"}}, "Valor Venal > 999999999999999,99!!!!", "", "1E15"},
        {"tax value", {{"E1", "0"}}, "Valor Venal < = ZERO!!!!", "", "0"},
        {"hotel", {{"E3", ""}, {"E5", ""}}, "Campo de preenchimento obrigatório", "E3", ""},
        {"hotel", {{"E2", "0"}, {"E3", "0"}}, "Valor Locativo < = ZERO!!!!", "", "0"},
        {"car park", {{"E5A", ""}}, "Campo de preenchimento obrigatório", "E5A", ""},
        {"cinema", {{"CBox2", ""}}, "Campo de preenchimento obrigatório\rSelecione uma das opções", "CBox2", ""},
        {"goodwill", {{"E6", ""}}, "Campo de preenchimento obrigatório", "E6", ""},
        {"goodwill", {{"E4", "0"}, {"E6", "0"}}, "Valor inválido\rTaxa de juros média mensal > 0", "E4", ""},
        {"goodwill", {{"E1", "0"}, {"E3", "0"}, {"E5", "0"}}, "Valor Fundo de Comércio < = ZERO!!!!", "", "0"},
        {"key money", {{"E3", "12,5"}}, "'12,5' não é um valor inteiro válido", "", ""},
        {"key money", {{"E2", "0"}}, "Valor inválido\rTaxa de desconto mensal > 0", "E2", ""},
        {"key money", {{"E3", "0"}}, "Valor do Ponto Comercial < = ZERO!!!!", "", "0"},
    };
    for (const auto& r : rows) {
        const Calculation& c = calculation(r.calculation);
        SCOPED_TRACE(std::string(r.calculation) + " " + r.message);
        auto f = open(c.kind);
        fill(*f, c);
        for (const auto& [name, text] : r.spoil) {
            // A combo is emptied by index -1, and its edit text as well when editable, whatever
            // the row's text; only line edits take the text.
            if (auto* combo = f->findChild<QComboBox*>(QString::fromLatin1(name))) {
                combo->setCurrentIndex(-1);
                if (combo->isEditable())
                    combo->setEditText(QString());
            } else {
                find<QLineEdit>(f.get(), QString::fromLatin1(name))->setText(QString::fromUtf8(text));
            }
        }
        // Set here so rows whose check moves no focus can expect Ed1.
        f->Ed1->setFocus();
        // Cleared after fill so exactly one message proves the checks stop at the first fault;
        // where a row spoils two controls, the first one named is the one reported.
        host.errors.clear();
        click(f.get(), QString::fromLatin1(c.calculate));
        EXPECT_EQ(host.errors, QStringList{QString::fromUtf8(r.message)});
        EXPECT_EQ(focusName(f.get()), *r.focus ? QString::fromLatin1(r.focus) : QStringLiteral("Ed1"));
        EXPECT_EQ(textOf(f.get(), QString::fromLatin1(c.result)), QString::fromLatin1(r.result));
        EXPECT_TRUE(textOf(f.get(), QString::fromLatin1(c.words)).isEmpty());
        discard(*f);
    }
}

// ===== "GRAVAR" AND THE RESULT

TEST_F(IncomeFormsTest, EveryStoredChangeIsUnsavedWorkAndEveryInputEmptiesTheResult)
{
    // A change of each control named, after a result that was saved.
    const struct {
        const char* calculation;
        std::vector<const char*> changed;
    } rows[] = {
        {"rental value", {"Ed1", "MaskEdit1", "CBox2", "Ed7", "RE1", "CBox1", "E1", "E2"}},
        {"tax value", {"CBox1", "E1", "E2", "RE1"}},
        {"hotel", {"Ed1", "CBox1", "E3", "RE1"}},
        {"car park", {"E2A", "E6A", "RE1A"}},
        {"goodwill", {"Ed4", "CBox1", "E1", "E6", "RE1"}},
        {"key money", {"CBox1", "E1", "E3", "RE1", "Ed6"}},
    };
    // Combos flip between index 0 and 1, notes get fresh text, MaskEdit1 another valid date, and
    // other line edits get "1" appended, so each change really alters the stored value.
    const auto change = [](IncomeForm& f, const char* name) {
        QWidget* w = find<QWidget>(&f, QString::fromLatin1(name));
        if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
        else if (auto* note = qobject_cast<QTextEdit*>(w))
            note->setPlainText(QStringLiteral("Observação"));
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(e == f.MaskEdit1 ? QStringLiteral("01/01/2027") : e->text() + QStringLiteral("1"));
    };
    int saved = 0;
    for (const auto& r : rows) {
        const Calculation& c = calculation(r.calculation);
        SCOPED_TRACE(r.calculation);
        auto f = open(c.kind);
        fill(*f, c);
        click(f.get(), QString::fromLatin1(c.calculate));
        // A hard stop, because every change below assumes a calculated result to start from.
        ASSERT_EQ(textOf(f.get(), QString::fromLatin1(c.result)), QString::fromLatin1(c.shown));
        EXPECT_TRUE(f->isModified());

        for (const char* name : r.changed) {
            SCOPED_TRACE(name);
            // Refilled and recalculated each round, since the previous change may have emptied the
            // result.
            fill(*f, c);
            click(f.get(), QString::fromLatin1(c.calculate));
            // A distinct file per save, renda1, renda2 and so on, so each save is a fresh file.
            host.nextSaveFileName(dir.filePath(QStringLiteral("renda%1").arg(++saved)));
            click(f.get(), QStringLiteral("TbSalvar"));
            // Saving must leave nothing unsaved, so the next checks see only what the change
            // itself did.
            ASSERT_FALSE(f->isModified());
            change(*f, name);
            EXPECT_TRUE(f->isModified());
            EXPECT_TRUE(f->TbSalvar->isEnabled());
            // Only the calculation's own inputs empty the result and its words; for rental, a
            // change to E1 empties them while one to Ed1 or CBox1 keeps 1.200,00.
            const bool input = std::any_of(c.inputs.begin(), c.inputs.end(),
                                           [&](const auto& in) { return std::string(in.first) == name; });
            EXPECT_EQ(textOf(f.get(), QString::fromLatin1(c.result)).isEmpty(), input);
            EXPECT_EQ(textOf(f.get(), QString::fromLatin1(c.words)).isEmpty(), input);
        }
        discard(*f);
    }
}

// ===== KEYS

TEST_F(IncomeFormsTest, EnterAndPageDownGoWhereEachFormSends)
{
    const struct {
        Kind kind;
        const char* from;
        Qt::Key key;
        const char* to;
        int scrolled; // the scroll position afterwards, from 0
    } rows[] = {
        {Rental, "E1", Qt::Key_Return, "E2", 0},
        {Rental, "E2", Qt::Key_Return, "BtnCalcular", 0},
        {Rental, "Ed7", Qt::Key_Return, "CBox1", 0},
        {Rental, "CBox1", Qt::Key_Return, "E1", 0},
        {Rental, "E1", Qt::Key_PageDown, "E1", 0},
        {Tax, "CBox1", Qt::Key_Return, "E1", 0},
        {Tax, "E2", Qt::Key_Return, "BtnCalcular", 0},
        {Special, "E5", Qt::Key_Return, "E6", 0},
        {Special, "E6", Qt::Key_Return, "RE1", 0},
        {Special, "CBox1", Qt::Key_Return, "CBox1", 0},
        {Goodwill, "CBox1", Qt::Key_Return, "CBox1", 0},
        {Goodwill, "E3", Qt::Key_PageDown, "E3", 10},
        {KeyMoney, "CBox1", Qt::Key_Return, "E4", 0},
        {KeyMoney, "E4", Qt::Key_Return, "RE1", 0},
        {KeyMoney, "E3", Qt::Key_Return, "Ed1", 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.from) + " in form " + std::to_string(r.kind));
        auto f = open(r.kind);
        // Called after open so whatever FormShow sets up is in place before the key is pressed.
        f->FormShow();
        find<QWidget>(f.get(), QString::fromLatin1(r.from))->setFocus();
        // Starting from the top, so a Page Down row's scroll position is read from 0; the goodwill
        // form moves to 10 while keeping the focus on E3.
        f->setScrollPosition(0);
        press(f.get(), r.key);
        EXPECT_EQ(focusName(f.get()), QString::fromLatin1(r.to));
        if (r.key == Qt::Key_PageDown)
            EXPECT_EQ(f->scrollPosition(), r.scrolled);
        discard(*f);
    }

    // A wheel notch moves the special businesses by 66 pixels.
    auto special = open(Special);
    // One wheel notch from the top of the special businesses lands at 66 pixels.
    special->setScrollPosition(0);
    special->scrollLines(1);
    EXPECT_EQ(special->scrollPosition(), 66);
    special->close();

    // Enter on the focused "Calcular" presses it.
    auto f = open(Rental);
    fill(*f, calculation("rental value"));
    // From E2, the first Enter moves the focus to BtnCalcular, as the table above expects; the
    // second presses it and yields 1.200,00.
    f->findChild<QWidget*>(QStringLiteral("E2"))->setFocus();
    press(f.get(), Qt::Key_Return);
    press(f.get(), Qt::Key_Return);
    EXPECT_EQ(textOf(f.get(), QStringLiteral("E3")), QStringLiteral("1.200,00"));
    discard(*f);
}

// ===== THE SPECIAL BUSINESSES' CASES

TEST_F(IncomeFormsTest, ACaseTakesTheHotelPanelsPlaceAndKeepsTheIdentification)
{
    auto f = open(Special);
    // P1 to P3 are looked up once, and their visibility is checked after each case change.
    auto* P1 = find<QWidget>(f.get(), QStringLiteral("P1"));
    auto* P2 = find<QWidget>(f.get(), QStringLiteral("P2"));
    auto* P3 = find<QWidget>(f.get(), QStringLiteral("P3"));
    // A fresh form shows the first case, without the case change having run.
    EXPECT_EQ(f->CBox4->currentText(), Hotel);
    EXPECT_TRUE(P1->isVisible());
    EXPECT_FALSE(P2->isVisible());
    EXPECT_FALSE(P3->isVisible());
    EXPECT_FALSE(f->isModified());
    EXPECT_EQ(focusName(f.get()), QStringLiteral("Ed1"));

    fill(*f, calculation("hotel"));
    click(f.get(), QStringLiteral("BtnCalcularHotel"));
    // Disabled before each case change so the later check sees what the change itself does to the
    // unsaved state.
    f->TbSalvar->setEnabled(false);
    choose(f.get(), QStringLiteral("CBox4"), CarPark);
    EXPECT_TRUE(P2->isVisible());
    EXPECT_FALSE(P1->isVisible());
    // The new panel takes the same position for each case, P2 here and P3 below.
    EXPECT_EQ(P2->pos(), QPoint(1, 358));
    EXPECT_EQ(focusName(f.get()), QStringLiteral("E1A"));
    EXPECT_TRUE(f->isModified());
    EXPECT_EQ(f->Ed1->text(), QStringLiteral("Laudo 7"));
    EXPECT_EQ(f->Ed7->text(), QStringLiteral("Campinas"));
    EXPECT_EQ(f->CBox1->currentText(), QStringLiteral("São Paulo"));
    // The hotel panel's first input, its result and its words are emptied by the switch.
    for (const char* emptied : {"E1", "E6", "M1"})
        EXPECT_TRUE(textOf(f.get(), QString::fromLatin1(emptied)).isEmpty()) << emptied;

    f->findChild<QLineEdit*>(QStringLiteral("E1A"))->setText(QStringLiteral("5"));
    f->TbSalvar->setEnabled(false);
    // Car park and petrol share panel P2, so switching between them keeps E1A's text.
    choose(f.get(), QStringLiteral("CBox4"), Petrol);
    EXPECT_TRUE(P2->isVisible());
    EXPECT_EQ(textOf(f.get(), QStringLiteral("E1A")), QStringLiteral("5"));
    EXPECT_TRUE(f->isModified());

    choose(f.get(), QStringLiteral("CBox4"), Cinema);
    EXPECT_TRUE(P3->isVisible());
    EXPECT_EQ(P3->pos(), QPoint(1, 358));
    EXPECT_EQ(focusName(f.get()), QStringLiteral("E1B"));
    // Moving to cinema empties P2's input E1A.
    EXPECT_TRUE(textOf(f.get(), QStringLiteral("E1A")).isEmpty());
    discard(*f);
}

// ===== CLOSING, "NOVO" AND PRINTING

TEST_F(IncomeFormsTest, ClosingAsksOnlyOverUnsavedWorkAndSavesOnSim)
{
    for (const Calculation& c : Calculations) {
        SCOPED_TRACE(c.name);
        auto f = open(c.kind);
        // A form with nothing typed closes without a question.
        f->close();
        EXPECT_TRUE(host.questions.isEmpty()) << "nothing to save";

        f = open(c.kind);
        fill(*f, c);
        click(f.get(), QString::fromLatin1(c.calculate));
        const QString file = dir.filePath(QString::fromLatin1(c.name));
        // Answers Sim and names the file, so closing saves the work before the form is emptied.
        host.answerNext(true);
        host.nextSaveFileName(file);
        f->close();
        EXPECT_EQ(host.questions, QStringList{Question});
        host.questions.clear();
        // The saved file gets the form's stored work type as its extension.
        EXPECT_TRUE(QFile::exists(file + u'.' + f->descriptor().storedWorkType));
        // After saving on close, the identification and the result are emptied.
        EXPECT_TRUE(f->Ed1->text().isEmpty());
        EXPECT_TRUE(textOf(f.get(), QString::fromLatin1(c.result)).isEmpty());
    }
}

TEST_F(IncomeFormsTest, NovoAsksThenClearsAsClosingDoes)
{
    auto f = open(Special);
    fill(*f, calculation("cinema"));
    click(f.get(), QStringLiteral("BtnCalcularCinema"));
    host.answerNext(false);
    // Novo asks the same question, and answering no still clears the form back to the hotel case
    // and panel P1.
    click(f.get(), QStringLiteral("TbNovo"));
    EXPECT_EQ(host.questions, QStringList{Question});
    EXPECT_FALSE(f->isModified());
    EXPECT_TRUE(f->Ed1->text().isEmpty());
    EXPECT_TRUE(textOf(f.get(), QStringLiteral("E1B")).isEmpty());
    EXPECT_EQ(f->CBox4->currentText(), Hotel);
    EXPECT_TRUE(find<QWidget>(f.get(), QStringLiteral("P1"))->isVisible());
    // The special businesses keep the date, the report type and the state.
    EXPECT_EQ(f->CBox1->currentText(), QStringLiteral("São Paulo"));
    EXPECT_EQ(f->CBox2->currentText(), QStringLiteral("Laudo completo"));

    auto g = open(Rental);
    fill(*g, calculation("rental value"));
    host.answerNext(false);
    click(g.get(), QStringLiteral("TbNovo"));
    // Unlike the special businesses, the rental form's Novo also empties the state and the report
    // type.
    EXPECT_TRUE(g->CBox1->currentText().isEmpty());
    EXPECT_TRUE(g->CBox2->currentText().isEmpty());
    EXPECT_FALSE(g->isModified());
}

TEST_F(IncomeFormsTest, EachFormPrintsOneA4PageThroughItsOwnDialog)
{
    const char* const dialogs[] = {"FormImpVLocativo", "FormImpVVenal", "FormImpCParticulares", "FormImpFComercio",
                                   "FormImpPontoComercial"};
    for (const Calculation& c : Calculations) {
        SCOPED_TRACE(c.name);
        auto f = open(c.kind);
        fill(*f, c);
        click(f.get(), QString::fromLatin1(c.calculate));
        const QString pdf = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        host.onModal<SheetPrintDialog>([&](SheetPrintDialog& d) {
            // dialogs is indexed by Kind, so its order must follow the enum.
            EXPECT_EQ(d.objectName(), QString::fromLatin1(dialogs[c.kind]));
            printToPdf(host, d, pdf);
        });
        // The car park and cinema panels have no print button of their own.
        click(f.get(), c.chosenCase.isEmpty() ? QStringLiteral("Button1") : QStringLiteral("TbImprimir"));
        EXPECT_EQ(pdfPageCount(pdf), 1);
        EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
        discard(*f);
    }
}

// ===== STORED WORK

TEST_F(IncomeFormsTest, StoredWorkComesBackWhole)
{
    for (const char* name : {"rental value", "tax value", "cinema", "goodwill", "key money"}) {
        const Calculation& c = calculation(name);
        SCOPED_TRACE(name);
        auto f = open(c.kind);
        fill(*f, c);
        click(f.get(), QString::fromLatin1(c.calculate));
        // The cinema keeps its note in RE1B and the other forms in RE1; the text has a line break,
        // a tab and accents so the round trip covers them.
        find<QTextEdit>(f.get(), c.kind == Special ? QStringLiteral("RE1B") : QStringLiteral("RE1"))
            ->setPlainText(QStringLiteral("Primeira linha\n\tsegunda, com acentuação"));
        // The record is taken before saving so the reopened form can be compared field by field.
        const StoredWork::Record saved = f->storedRecord();
        const QString file = dir.filePath(QString::fromLatin1(name)) + u'.' + f->descriptor().storedWorkType;
        host.nextSaveFileName(file);
        click(f.get(), QStringLiteral("TbSalvar"));
        EXPECT_FALSE(f->isModified());
        discard(*f);

        auto g = open(c.kind);
        host.nextOpenFileName(file);
        click(g.get(), QStringLiteral("TbAbrir"));
        EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
        // Beyond the fields, the result, its words and the mask date must show as before, with
        // nothing unsaved.
        EXPECT_EQ(g->storedRecord().fields, saved.fields);
        EXPECT_EQ(textOf(g.get(), QString::fromLatin1(c.result)), QString::fromLatin1(c.shown));
        EXPECT_FALSE(textOf(g.get(), QString::fromLatin1(c.words)).isEmpty());
        EXPECT_EQ(g->MaskEdit1->text(), QStringLiteral("14/12/2026"));
        EXPECT_FALSE(g->isModified());
        // For the special businesses, the stored case must come back chosen with its panel shown.
        if (c.kind == Special) {
            EXPECT_EQ(g->CBox4->currentText(), Cinema);
            EXPECT_TRUE(find<QWidget>(g.get(), QStringLiteral("P3"))->isVisible());
        }
        discard(*g);
    }
}

// A result's words kept by an earlier version ("um mil, duzentos reais") open, and show as the
// form writes them today; the work is not taken for changed.
TEST_F(IncomeFormsTest, WordsKeptByAnEarlierVersionOpenWrittenAsToday)
{
    const Calculation& c = calculation("rental value");
    auto f = open(c.kind);
    fill(*f, c);
    click(f.get(), QString::fromLatin1(c.calculate));
    ASSERT_EQ(textOf(f.get(), QStringLiteral("Memo1")), QStringLiteral("um mil e duzentos reais"));
    const StoredWork::Record today = f->storedRecord();
    const auto& fields = f->descriptor().storedFields;
    // The words field's position in storedFields, used to replace just that field in the record
    // written below.
    const int words = static_cast<int>(
        std::find_if(fields.begin(), fields.end(), [](const char* n) { return std::string(n) == "Memo1"; }) -
        fields.begin());
    const QString name = dir.filePath(QStringLiteral("anterior.VLC"));
    // Writes the record with the older comma phrasing in place of the words this version produced.
    writeUncheckedStoredWork(f->storedWorkKind(), name, withField(today, words, QStringLiteral("um mil, duzentos reais")));
    discard(*f);

    auto g = open(c.kind);
    host.nextOpenFileName(name);
    click(g.get(), QStringLiteral("TbAbrir"));
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    EXPECT_EQ(textOf(g.get(), QStringLiteral("E3")), QStringLiteral("1.200,00"));
    // On opening, the words are written the current way, and the rewrite does not count as a
    // change.
    EXPECT_EQ(textOf(g.get(), QStringLiteral("Memo1")), QStringLiteral("um mil e duzentos reais"));
    EXPECT_FALSE(g->isModified());
    discard(*g);
}

TEST_F(IncomeFormsTest, ADamagedFileChangesNothing)
{
    auto f = open(Special);
    fill(*f, calculation("car park"));
    click(f.get(), QStringLiteral("BtnCalcularVeiculo"));
    const StoredWork::Record good = f->storedRecord();
    // Returns a field's position in storedFields, or the field count when the name is absent.
    const auto index = [&](const char* name) {
        const auto& fields = f->descriptor().storedFields;
        return static_cast<int>(std::find_if(fields.begin(), fields.end(),
                                             [&](const char* n) { return std::string(n) == name; }) -
                                fields.begin());
    };
    const struct {
        const char* name;
        StoredWork::Record record;
    } files[] = {
        {"letters in an input", withField(good, index("E2A"), QStringLiteral("12a"))},
        {"a result its inputs do not give", withField(good, index("E7A"), QStringLiteral("9.999,00"))},
        {"words of another value", withField(good, index("M1A"), QStringLiteral("nove mil reais"))},
        {"words without a result", withField(withField(good, index("E7A"), QString()), index("M1A"), QStringLiteral("x"))},
        {"nan as a result", withField(good, index("E7A"), QStringLiteral("nan"))},
        {"a case shown that is not the one chosen", withField(good, index("#case"), QStringLiteral("1"))},
        {"a case out of range", withField(good, index("#case"), QStringLiteral("4"))},
        {"a case not in the list", withField(good, index("CBox4"), QStringLiteral("5 - Outros"))},
        {"an identification too long", withField(good, index("Ed1"), QString(22, u'x'))},
        {"a date of letters", withField(good, index("MaskEdit1"), QStringLiteral("ab/cd/efgh"))},
    };
    auto g = open(Special);
    g->Ed1->setText(QStringLiteral("Em andamento"));
    // The record of a different form holding unfinished work; every damaged open must leave it as
    // it was.
    const StoredWork::Record before = g->storedRecord();
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        // The same file name is rewritten for each damaged record.
        const QString name = dir.filePath(QStringLiteral("ruim.CPT"));
        writeUncheckedStoredWork(g->storedWorkKind(), name, file.record);
        host.errors.clear();
        // g holds unsaved text, so opening asks first; no keeps it as it is.
        host.answerNext(false); // the work in progress is not saved first
        host.nextOpenFileName(name);
        click(g.get(), QStringLiteral("TbAbrir"));
        // Exactly one message, starting with the invalid-file text, and the form's fields
        // unchanged.
        ASSERT_EQ(host.errors.size(), 1);
        EXPECT_TRUE(host.errors[0].startsWith(Invalid)) << host.errors[0].toStdString();
        EXPECT_EQ(g->storedRecord().fields, before.fields);
    }
    // f still holds the calculated car park work, so it is discarded too.
    discard(*f);
    discard(*g);
}

// ===== FROM THE INCOME MENU

class IncomeWalkTest : public WithStartupForms {};

TEST_F(IncomeWalkTest, TheMenuOpensEachFormThatWritesItsValueInWordsAndShowsItsGuide)
{
    for (const Calculation& c : Calculations) {
        SCOPED_TRACE(c.name);
        // The handlers nest outermost first: BbtnRendaClick opens the menu, the menu's button
        // opens the form, and the form's buttons and actions open the guide, calendar, photos and
        // support menu, each scripted before its click.
        host.onModal<TFormPrincipalRD>([&](TFormPrincipalRD& menu) {
            host.onModal<IncomeForm>([&](IncomeForm& f) {
                EXPECT_EQ(focusName(&f), QStringLiteral("Ed1"));
                fill(f, c);
                click(&f, QString::fromLatin1(c.calculate));
                EXPECT_EQ(textOf(&f, QString::fromLatin1(c.result)), QString::fromLatin1(c.shown));
                EXPECT_FALSE(textOf(&f, QString::fromLatin1(c.words)).isEmpty());
                host.onModal<HowToUseForm>([&](HowToUseForm& guide) {
                    // The guide shown is the one the form's descriptor names, and its text is not
                    // empty.
                    EXPECT_EQ(guide.guide(), f.descriptor().guide);
                    EXPECT_FALSE(guide.Memo1->toPlainText().isEmpty());
                });
                click(&f, QStringLiteral("TbUtilizar"));
                // The other forms it opens; the focus comes back to the identification.
                host.onModal<TFormCalendario>([](TFormCalendario&) {});
                click(&f, QStringLiteral("TbCalendario"));
                host.onModal<TFormFoto>([](TFormFoto&) {});
                f.AnexoFotogrfico1->trigger();
                // The support menu is left with its own exit so control returns to the form.
                host.onModal<TFormPrincipalSP>([](TFormPrincipalSP& menu) { menu.BBtnSairClick(); });
                f.MduloSuporte1->trigger();
                EXPECT_EQ(focusName(&f), QStringLiteral("Ed1"));
                // The calculated work is unsaved, so leaving through the descriptor's exit button
                // asks, and no closes without saving.
                host.answerNext(false);
                click(&f, QString::fromLatin1(f.descriptor().exitName));
            });
            click(&menu, QString::fromLatin1(c.button));
            // Leaving the menu ends this round, so the next calculation starts again from the main
            // window.
            menu.BBtnSairClick();
        });
        FormPrincipal->BbtnRendaClick();
        EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    }
}

} // namespace
