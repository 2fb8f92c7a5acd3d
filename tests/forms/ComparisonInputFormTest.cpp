// The urban full report's input form: "Avançar" and its table, the grade limits, "Próxima"
// with its stops and warnings, and the small handlers around them.
#include "comparison/UCom1.h"
#include "platform/CaptionClock.h"
#include "platform/Controls.h"
#include "platform/KeyFilters.h"
#include "tests/support/FormTest.h"
#include "tests/support/RecordingPages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

using namespace testing_support;

// Lets googletest print a QString in a failed expectation as its text in quotes; QString has no
// stream operator of its own, so without this a failure would show the value as raw bytes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The error expected when a required limit, price or factor is left empty at "Próxima".
const QString Required = QStringLiteral("Campo de preenchimento obrigatório.");

// Each test gets a new TFormComparativo1 whose result pages are a recorder writing into log. Host
// errors and messages are read from host in the base fixture. UrbanFullReport is global and
// outlives the form, as the closing test relies on, so it is reset before every new form.
class ComparisonInputFormTest : public FormTest {
protected:
    // The steps run in a fixed order: the data set is cleared before the form is made, the clock
    // is stopped and the recorder is installed before the form is shown, and the form's activation
    // is drained before it is made the active window.
    void SetUp() override
    {
        // The form reads and writes this global, so clearing it keeps one test's or one row's
        // counts and values out of the next.
        UrbanFullReport = ComparisonDataSet{};
        // Made here rather than in the constructor so that restart() can build a new one by
        // calling SetUp again.
        form = std::make_unique<TFormComparativo1>();
        // The caption keeps its first text until a test ticks the clock, however slow the run.
        form->Clock->timer()->stop();
        // Installed before show(), so every page call the form makes, from its first activation
        // on, is counted in log.
        form->setResultPages(std::make_unique<RecordingPages>(log));
        form->show();
        drainEvents(); // its activation, once on screen
        // The key presses the tests send and the focus they read have to belong to this window, so
        // it is made active after its own activation has been handled.
        QApplication::setActiveWindow(form.get());
    }
    // The form is destroyed first, while log and the base fixture are still in place, and only
    // then does FormTest tear down.
    void TearDown() override
    {
        // Closing and destroying the form can still call the recording pages, which write into
        // log, a member of this fixture.
        form.reset();
        FormTest::TearDown();
    }
    // A fresh form, host record and page log for the next row of a table.
    void restart()
    {
        // The old form goes before log is cleared, so whatever it records while being destroyed is
        // discarded with the rest of the previous row.
        form.reset();
        log = PagesLog{};
        // Host records are emptied only after the old form is gone, for the same reason.
        host.errors.clear();
        host.messages.clear();
        // Runs the whole of SetUp again, which also clears UrbanFullReport.
        SetUp();
    }

    // The form as a plain widget, which is what the shared typing and clicking helpers take.
    QWidget* f() { return form.get(); }
    QLineEdit* cell(const QString& name) { return find<QLineEdit>(f(), name); }
    // Writes with setText, so the key filters that typing goes through never see the text; that is
    // how the tests put malformed numbers such as "1,2," into a cell.
    void set(const QString& name, const QString& text) { cell(name)->setText(text); }

    // The header's required fields, the counts, the grade and the mode.
    void fillFirstScreen(int n, int k, Homogenisation::Mode mode = Homogenisation::Mode::Product,
                         const QString& grade = QStringLiteral("1"))
    {
        // Every field is filled by typing, choosing or clicking, so the form's own change handlers
        // run as they do for a user.
        type(f(), QStringLiteral("Ed11"), QStringLiteral("Laudo 7"));
        choose(f(), QStringLiteral("CBox2"), QStringLiteral("Laudo completo"));
        choose(f(), QStringLiteral("CBox1"), QStringLiteral("Bahia"));
        choose(f(), QStringLiteral("Ed20"), QString::number(n));
        choose(f(), QStringLiteral("Ed21"), QString::number(k));
        // The form starts at grade 1, so the grade is chosen only when a different one is asked
        // for.
        if (grade != form->CBox3->currentText())
            choose(f(), QStringLiteral("CBox3"), grade);
        // RBMA stands for the product mode and RBS for the sum mode, both here and in the tests
        // below.
        click(f(), mode == Homogenisation::Mode::Product ? QStringLiteral("RBMA") : QStringLiteral("RBS"));
    }

    // A built table, prices 100, 200, ... on area 1, every factor 1,00.
    void buildFilled(int n, int k, Homogenisation::Mode mode = Homogenisation::Mode::Product,
                     const QString& grade = QStringLiteral("1"))
    {
        // The first screen has to be complete, or "Avançar" stops with an error and builds no
        // table.
        fillFirstScreen(n, k, mode, grade);
        click(f(), QStringLiteral("BtnAvancar"));
        // A fatal assertion inside a void helper returns only from the helper; the calling test
        // goes on, and its own checks then fail.
        ASSERT_TRUE(form->table().isBuilt());
        // The table's accessors count from 1. Row i gets price 100 x i, so row 3 has 300, and area
        // 1 makes each unit value equal to its price.
        for (int i = 1; i <= n; ++i) {
            form->table().price(i)->setText(QString::number(100 * i));
            form->table().area(i)->setText(QStringLiteral("1"));
            for (int j = 1; j <= k; ++j)
                form->table().factor(i, j)->setText(QStringLiteral("1,00"));
        }
    }

    // What the recording pages saw: the pages shown and how many times each kind of clear was
    // asked for.
    PagesLog log;
    // Owned here so that restart() and the closing test can destroy the form and then check what
    // outlives it.
    std::unique_ptr<TFormComparativo1> form;
};

// Each row fills a complete first screen and then spoils one choice. The error, the focus and the
// unbuilt table show where "Avançar" stopped.
TEST_F(ComparisonInputFormTest, AvancarStopsAtTheFirstMissingChoice)
{
    const struct {
        const char* name;
        // Changes the form directly, without going through the change handlers that a user's edit
        // would trigger.
        std::function<void(TFormComparativo1&)> spoil;
        const char* message;
        const char* focus;
    } rows[] = {
        {"grade", [](TFormComparativo1& w) { w.CBox3->setCurrentIndex(-1); },
         "Campo de preenchimento obrigatório !!!\rSelecione uma das opções", "CBox3"},
        {"report type", [](TFormComparativo1& w) { w.CBox2->setEditText(QString()); },
         "Campo de preenchimento obrigatório\rPreencha o Campo ou Selecione uma das opções", "CBox2"},
        {"state", [](TFormComparativo1& w) { w.CBox1->setCurrentIndex(-1); },
         "Campo de preenchimento obrigatório\rSelecione uma das opções", "CBox1"},
        {"sample count", [](TFormComparativo1& w) { w.Ed20->setEditText(QString()); },
         "Campo de preenchimento obrigatório !!!\rEntre com o nº de amostras", "Ed20"},
        {"factor count", [](TFormComparativo1& w) { w.Ed21->setEditText(QString()); },
         "Campo de preenchimento obrigatório !!!\rEntre com o nº de fatores", "Ed21"},
        {"mode",
         [](TFormComparativo1& w) {
             // While auto-exclusive is on, Qt does not let the checked radio of a group be
             // unchecked, so it is switched off for the unchecking and then restored.
             w.RBMA->setAutoExclusive(false);
             w.RBMA->setChecked(false);
             w.RBMA->setAutoExclusive(true);
         },
         // The group passes the focus on to its first radio.
         "Selecione uma das opções:\rMultiplicação ou Somatório de Fatores !!!", "RBMA"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // A new form for every row, so the previous row's spoiled field and error cannot carry
        // over.
        restart();
        fillFirstScreen(5, 2);
        r.spoil(*form);
        // Filling the first screen may itself have raised errors; only what "Avançar" reports is
        // checked.
        host.errors.clear();
        click(f(), QStringLiteral("BtnAvancar"));
        // Exactly one message is expected: the first missing choice stops the check before the
        // next one is reached.
        EXPECT_EQ(host.errors, QStringList{QString::fromUtf8(r.message)});
        EXPECT_EQ(focusName(f()), QString::fromLatin1(r.focus));
        EXPECT_FALSE(form->table().isBuilt());
        // The identification reaches the data set even though "Avançar" fails afterwards.
        EXPECT_EQ(UrbanFullReport.Header.identification, QStringLiteral("Laudo 7")); // copied first
        EXPECT_TRUE(form->isModified());
        EXPECT_TRUE(form->BtnAvancar->isEnabled());
    }
}

// Each row builds a table for its counts and checks the cell layout, the Enter order and which
// markers and labels are shown. The three rows differ in which of the marker sets are visible.
TEST_F(ComparisonInputFormTest, AvancarBuildsTheTableAtItsPlaceInTabOrder)
{
    const struct {
        int n, k;
        bool rowMarkers, factorMarkers, marquee, marks;
    } rows[] = {
        {5, 1, false, false, false, false},
        {5, 3, false, true, true, false},
        {24, 10, true, true, true, true},
    };
    for (const auto& r : rows) {
        // The trace reads for example "24 x 10".
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(r.n).arg(r.k).toStdString());
        restart();
        fillFirstScreen(r.n, r.k);
        click(f(), QStringLiteral("BtnAvancar"));
        // On failure the errors are printed joined by "|".
        ASSERT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
        EXPECT_EQ(UrbanFullReport.SampleCount, r.n);
        EXPECT_EQ(UrbanFullReport.FactorCount, r.k);

        // The top of the last sample row; for n = 5 it is 724 + 25 x 4 = 824.
        const int lastTop = 724 + 25 * (r.n - 1);
        const int n = r.n, k = r.k;
        // Sample i's price is EdC(2i - 1) and its area is EdC(2i), so for n = 5 the last row holds
        // EdC9 and EdC10.
        EXPECT_EQ(cell(QStringLiteral("EdC%1").arg(2 * n - 1))->geometry(), QRect(85, lastTop, 85, 21));
        EXPECT_EQ(cell(QStringLiteral("EdC%1").arg(2 * n))->geometry(), QRect(171, lastTop, 85, 21));
        // EdE, EdRes, EdB and EdA count from 0, so the last sample's cells end in n - 1.
        EXPECT_EQ(cell(QStringLiteral("EdE%1").arg(n - 1))->geometry(), QRect(257, lastTop, 85, 21));
        // Factors are numbered row by row: sample i's factor j is EdD((i - 1) k + j). For k = 3
        // the last one sits at x = 348 + 72 = 420.
        EXPECT_EQ(cell(QStringLiteral("EdD%1").arg(n * k))->geometry(), QRect(348 + 36 * (k - 1), lastTop, 35, 21));
        // The result column follows the factor columns; for k = 3 it is at x = 354 + 108 = 462.
        EXPECT_EQ(cell(QStringLiteral("EdRes%1").arg(n - 1))->geometry(), QRect(354 + 36 * k, lastTop, 90, 21));
        // EdG0 sits one row step above the first sample row: 724 - 25 = 699.
        EXPECT_EQ(cell(QStringLiteral("EdG0"))->geometry(), QRect(354 + 36 * k, 699, 90, 21));
        // The row heads show sample numbers starting at 1, although the cell names start at 0.
        EXPECT_EQ(cell(QStringLiteral("EdB%1").arg(n - 1))->text(), QString::number(n));
        EXPECT_EQ(cell(QStringLiteral("EdA%1").arg(k - 1))->text(), QStringLiteral("F%1").arg(k));
        // The label sits 3 below where the next row would start; for n = 5 that is 724 + 125 + 3 =
        // 852.
        EXPECT_EQ(form->LbFocoA->y(), 724 + 25 * n + 3);
        EXPECT_EQ(cell(QStringLiteral("EdC1"))->maxLength(), 10);
        EXPECT_EQ(cell(QStringLiteral("EdD1"))->maxLength(), 4);
        EXPECT_TRUE(cell(QStringLiteral("EdE0"))->isReadOnly());

        // Enter walks prices and areas row by row, then the factors row by row.
        QStringList expected;
        // All prices and areas come first, in the order of their names, followed by all factors.
        for (int c = 1; c <= 2 * n; ++c)
            expected << QStringLiteral("EdC%1").arg(c);
        for (int c = 1; c <= n * k; ++c)
            expected << QStringLiteral("EdD%1").arg(c);
        // Focus starts on EdC1, which is why Enter is pressed only size - 1 times.
        QStringList walked{QStringLiteral("EdC1")};
        cell(QStringLiteral("EdC1"))->setFocus();
        for (int step = 1; step < expected.size(); ++step) {
            press(f(), Qt::Key_Return);
            walked << focusName(f());
        }
        EXPECT_EQ(walked, expected);

        // Markers Cbx1..CbxN and Cbx25..Cbx(24 + k) by the rule of the counts, no others.
        for (int m = 1; m <= 24; ++m)
            EXPECT_EQ(form->Cbx[m - 1]->isVisible(), r.rowMarkers && m <= n) << "Cbx" << m;
        // Factor markers take Cbx[24] to Cbx[33], named Cbx25 to Cbx34, after the 24 sample
        // markers.
        for (int j = 1; j <= 10; ++j)
            EXPECT_EQ(form->Cbx[24 + j - 1]->isVisible(), r.factorMarkers && j <= k) << "factor marker " << j;
        EXPECT_EQ(form->LbE1->isVisible(), r.marquee);
        EXPECT_EQ(form->LbE2->isVisible(), r.marks);
        EXPECT_EQ(form->LBE3->isVisible(), r.marks);
        // Only the first k factor name combos are shown.
        for (int j = 1; j <= 10; ++j)
            EXPECT_EQ(form->FactorNames[j - 1]->isVisible(), j <= k) << "Ed" << j;
        // Once the table is built, both counts are locked, opening is disabled and "Próxima"
        // becomes available.
        EXPECT_FALSE(form->Ed20->isEnabled());
        EXPECT_FALSE(form->Ed21->isEnabled());
        EXPECT_FALSE(form->TbAbrir->isEnabled());
        EXPECT_TRUE(form->BtnAvancar1->isEnabled());
        EXPECT_TRUE(form->BtnAvancar->isEnabled());
        EXPECT_FALSE(form->RBS->isEnabled());
    }
}

// A second "Avançar" replaces the table instead of adding to it: the number of line edits stays
// the same, and the one EdC1 left is empty even though the old one held 1000.
TEST_F(ComparisonInputFormTest, AvancarAfterBuildingFreesTheFirstTable)
{
    fillFirstScreen(6, 2, Homogenisation::Mode::Sum);
    click(f(), QStringLiteral("BtnAvancar"));
    // The name expected here for the first factor after building in sum mode.
    EXPECT_EQ(form->FactorNames[0]->currentText(), QStringLiteral("Oferta"));
    // Counted after the first build, so the second build must bring the count back to exactly
    // this.
    const int edits = form->findChildren<QLineEdit*>().size();
    set(QStringLiteral("EdC1"), QStringLiteral("1000"));
    click(f(), QStringLiteral("BtnAvancar"));
    EXPECT_EQ(form->findChildren<QLineEdit*>().size(), edits);
    EXPECT_EQ(form->findChildren<QLineEdit*>(QStringLiteral("EdC1")).size(), 1);
    EXPECT_TRUE(cell(QStringLiteral("EdC1"))->text().isEmpty());
}

// Each row ticks CheckBox1 first, so the check after the choice shows that choosing a grade clears
// the tick.
TEST_F(ComparisonInputFormTest, GradeChoiceWritesItsLimitsAndSampleList)
{
    const struct {
        const char* grade;
        QStringList limits;
        const char* firstCount;
    } rows[] = {
        {"3", {"12", "24", "0,50", "2,00", "0,80", "1,25", "0,50", "2,00"}, "12"},
        {"0", {"5", "24", "0", "0", "0", "0", "0", "0"}, "5"},
        {"2", {"5", "24", "0,50", "2,00", "0,50", "2,00", "0,50", "2,00"}, "5"},
        {"1", {"5", "24", "0,50", "2,00", "0,40", "2,50", "0,50", "2,00"}, "5"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.grade);
        // Set directly, so the next choice is the only thing that can clear it.
        form->CheckBox1->setChecked(true);
        choose(f(), QStringLiteral("CBox3"), QString::fromLatin1(r.grade));
        QStringList limits;
        // The eight limit edits, in the order the expected lists use.
        for (QLineEdit* e : form->LimitEdits)
            limits << e->text();
        EXPECT_EQ(limits, r.limits);
        // Under grade 3 the sample list starts at 12 instead of 5; under every grade it ends at
        // 24.
        EXPECT_EQ(form->Ed20->itemText(0), QString::fromLatin1(r.firstCount));
        EXPECT_EQ(form->Ed20->itemText(form->Ed20->count() - 1), QStringLiteral("24"));
        EXPECT_FALSE(form->CheckBox1->isChecked());
        // Grade 1 with its limits is what the form shows fresh.
        EXPECT_EQ(form->isModified(), QLatin1String(r.grade) != QLatin1String("1"));
    }
    // A count chosen under grade 1 stays shown when grade 3 narrows the list.
    choose(f(), QStringLiteral("Ed20"), QStringLiteral("5"));
    // Grade 3 removes 5 from the list, yet the text already shown stays in the edit.
    choose(f(), QStringLiteral("CBox3"), QStringLiteral("3"));
    EXPECT_EQ(form->Ed20->currentText(), QStringLiteral("5"));
    EXPECT_EQ(form->Ed20->findText(QStringLiteral("5")), -1);
}

// Ticking CheckBox1 restores the limits of the grade currently shown, editing a limit clears the
// tick, and clearing the tick by hand restores nothing.
TEST_F(ComparisonInputFormTest, RestaurarPadroesAndTheKeyThatClearsIt)
{
    EXPECT_EQ(form->EF1->text(), QStringLiteral("0,50")); // grade 1 on showing
    click(f(), QStringLiteral("CheckBox1"));
    ASSERT_TRUE(form->CheckBox1->isChecked());
    form->EF1->clear();
    // Typed through the key filter, which turns "." into ",".
    type(f(), QStringLiteral("EF1"), QStringLiteral("0.30"));
    EXPECT_EQ(form->EF1->text(), QStringLiteral("0,30"));
    EXPECT_FALSE(form->CheckBox1->isChecked());
    // Chosen after the edit, so the restore below has to use grade 3's limits and not grade 1's.
    choose(f(), QStringLiteral("CBox3"), QStringLiteral("3"));
    form->EC1->setText(QStringLiteral("0,10"));
    // Restoring the limits must leave the sample list as grade 3 made it.
    const int listed = form->Ed20->count();
    // Grade 3's row sets EC1 to 0,80, and EF1 returns to 0,50 after its edit.
    click(f(), QStringLiteral("CheckBox1"));
    EXPECT_EQ(form->EC1->text(), QStringLiteral("0,80")); // the row of the grade shown
    EXPECT_EQ(form->EF1->text(), QStringLiteral("0,50"));
    EXPECT_EQ(form->Ed20->count(), listed);
    EXPECT_TRUE(form->isModified()); // grade 3's limits are not the fresh form's
    click(f(), QStringLiteral("CheckBox1")); // clearing the tick does nothing
    EXPECT_EQ(form->EC1->text(), QStringLiteral("0,80"));
}

// "Próxima" on a 5 x 3 table, prices 100 to 500 on area 1 and factors 1,00, changed per row.
TEST_F(ComparisonInputFormTest, ProximaStopsWarnsOrShowsPageOne)
{
    // Full texts of the errors and warnings, compared exactly, "\r" line breaks included.
    const QString factorOutside = QStringLiteral(
        "Atenção!!!!\rO Fator Extrapola os Parâmetros Limites da Norma.\r\rCada fator, analisado separadamente, deve "
        "estar contido dentro\rdo limite recomendado pela Norma. (vide item 3 deste formulário).");
    const QString ratioOutside = QStringLiteral(
        "Atenção!!!!\rA Variação entre o Valor Homogeneizado e o Valor Unitário Extrapola os Parâmetros Limites");
    const QString samplesWarning = QStringLiteral(
        "Atenção!!!!\r\rOs Valores Limites para o Número de Amostras encontram-se fora de especificação");
    const QString factorWarning =
        QStringLiteral("Atenção!!!!\r\rOs Valores Limites para os Fatores encontram-se fora de especificação");
    const QString setWarning = QStringLiteral(
        "Atenção!!!!\r\rOs Valores Limites para o Conjunto dos Fatores encontram-se fora de especificação");
    // The set messages depend on the mode and are taken from the form's descriptor, not written
    // out here.
    const ComparisonInputDescriptor urban = UrbanFullReportInput();
    const auto P = Homogenisation::Mode::Product;
    const auto S = Homogenisation::Mode::Sum;
    using Edits = std::vector<std::pair<const char*, const char*>>;
    // An empty error means "Próxima" is expected to succeed and show exactly one page; warnings
    // land in messages and do not stop it. A null focus is left unchecked.
    const struct {
        const char* name;
        Homogenisation::Mode mode;
        const char* grade;
        Edits edits;
        QString error;
        const char* focus;
        QStringList messages;
    } rows[] = {
        {"valid", P, "1", {}, {}, nullptr, {}},
        {"sample maximum 25 warns and goes on", P, "1", {{"EG2", "25"}}, {}, nullptr, {samplesWarning}},
        {"three warnings, each once", P, "1", {{"EG2", "25"}, {"EF2", "2,10"}, {"EC2", "2,60"}}, {}, nullptr,
         {samplesWarning, factorWarning, setWarning}},
        {"empty limit", P, "1", {{"EC1", ""}}, Required, "EC1", {}},
        {"limit not a number", P, "1", {{"EE1", "1,2,"}}, QStringLiteral("'1,2,' não é um valor numérico válido"),
         "EE1", {}},
        {"minimum above maximum", P, "1", {{"EF1", "2,10"}}, QStringLiteral("Atenção !!!!\rO Limite Mínimo <= Limite Máximo"),
         "EF2", {}},
        {"grade 3 with 5 samples", P, "3", {},
         QStringLiteral("Atenção !!!!\r Grau de fundamentação incompatível com o nº de amostras"), "CBox3", {}},
        {"empty price", P, "1", {{"EdC5", ""}}, Required, "EdC5", {}},
        {"price not a number", P, "1", {{"EdC3", "1,2,3"}}, QStringLiteral("'1,2,3' não é um valor numérico válido"),
         "EdC3", {}},
        {"zero area", P, "1", {{"EdC4", "0"}},
         QStringLiteral("Área equivalente inválida!!!\rA área equivalente da amostra deve ser maior que zero."), "EdC4",
         {}},
        {"empty factor", P, "1", {{"EdD5", ""}}, Required, "EdD5", {}},
        {"factor 0,45", P, "1", {{"EdD4", "0,45"}}, factorOutside, "EdD4", {}},
        {"set above its limit, product", P, "1", {{"EdD7", "1,50"}, {"EdD8", "1,50"}, {"EdD9", "1,50"}},
         urban.setMessageProduct, "EdRes2", {}},
        {"set above its limit, sum", S, "1", {{"EdD8", "2,00"}, {"EdD9", "2,00"}}, urban.setMessageSum, "EdRes2", {}},
        {"ratio above its limit", P, "1", {{"EdD10", "1,50"}, {"EdD11", "1,50"}}, ratioOutside, "EdE3", {}},
        {"product: sample 1's ratio before sample 2's factors", P, "1",
         {{"EdD1", "1,50"}, {"EdD2", "1,50"}, {"EdD4", "0,45"}}, ratioOutside, "EdE0", {}},
        {"sum: sample 2's factors before any ratio", S, "1", {{"EdD2", "2,00"}, {"EdD3", "1,10"}, {"EdD4", "0,45"}},
         factorOutside, "EdD4", {}},
        {"grade 0 tests no limit", P, "0", {{"EdD1", "3,00"}, {"EdD2", "0,10"}}, {}, nullptr, {}},
        {"every value equal", P, "1", {{"EdC3", "100"}, {"EdC5", "100"}, {"EdC7", "100"}, {"EdC9", "100"}},
         QStringLiteral("Homogeneização inválida: \rDesvio Padrão = 0"), "EdC1", {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        restart();
        // Each row starts from a new 5 x 3 table: prices 100 to 500, area 1, every factor 1,00.
        buildFilled(5, 3, r.mode, QString::fromLatin1(r.grade));
        // Applied with setText, so malformed numbers reach the checks made by "Próxima"
        // unfiltered.
        for (const auto& [name, text] : r.edits)
            set(QString::fromLatin1(name), QString::fromUtf8(text));
        // Anything raised while the table was built and filled is dropped.
        host.errors.clear();
        click(f(), QStringLiteral("BtnAvancar1"));
        EXPECT_EQ(host.errors, r.error.isEmpty() ? QStringList() : QStringList{r.error});
        EXPECT_EQ(host.messages, r.messages);
        if (r.focus)
            EXPECT_EQ(focusName(f()), QString::fromLatin1(r.focus));
        // Page one is shown once on success and never after an error.
        EXPECT_EQ(log.shown.size(), r.error.isEmpty() ? 1u : 0u);
    }
}

// The factors are summed in two orders whose double results differ in the last bit, and "Próxima"
// must still see every value as equal.
TEST_F(ComparisonInputFormTest, ProximaStopsOnValuesEqualButForRounding)
{
    // Sum mode: 0,50 + 0,57 + 1,44 summed in two orders differ in the last bit.
    buildFilled(5, 4, Homogenisation::Mode::Sum);
    // Row i takes orders[i % 2], so odd rows get the reversed order and even rows the given one.
    // Factor 1 keeps the 1,00 set by buildFilled.
    const char* const orders[2][3] = {{"0,50", "0,57", "1,44"}, {"1,44", "0,57", "0,50"}};
    for (int i = 1; i <= 5; ++i) {
        // Every price is 1000 and every area is 1, so only the rounding tells the rows apart.
        form->table().price(i)->setText(QStringLiteral("1000"));
        for (int j = 2; j <= 4; ++j)
            form->table().factor(i, j)->setText(QString::fromLatin1(orders[i % 2][j - 2]));
    }
    click(f(), QStringLiteral("BtnAvancar1"));
    // Confirms that the two orders really produce different doubles, so the error below can only
    // come from the form treating them as equal.
    ASSERT_NE(UrbanFullReport.HomogenisedValues[0], UrbanFullReport.HomogenisedValues[1]);
    EXPECT_EQ(host.errors, QStringList{QStringLiteral("Homogeneização inválida: \rDesvio Padrão = 0")});
    EXPECT_EQ(focusName(f()), QStringLiteral("EdC1"));
    EXPECT_TRUE(log.shown.empty());
}

TEST_F(ComparisonInputFormTest, ProximaFillsTheDataSetAndPageOne)
{
    // Prices 100 to 500, every factor 1,00, so unit and homogenised values are both 100 to 500.
    buildFilled(5, 2);
    type(f(), QStringLiteral("Ed14"), QStringLiteral("Rua das Flores"));
    set(QStringLiteral("EdD2"), QStringLiteral("1,10"));
    set(QStringLiteral("EdD2"), QStringLiteral("1,00"));
    click(f(), QStringLiteral("BtnAvancar1"));
    // The failure message lists any errors joined by "|".
    ASSERT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    const ComparisonDataSet& d = UrbanFullReport;
    EXPECT_EQ(d.SampleCount, 5);
    EXPECT_EQ(d.FactorCount, 2);
    EXPECT_EQ(d.FundamentationGrade, 1);
    EXPECT_EQ(d.OfferedPrices, (std::vector<double>{100, 200, 300, 400, 500}));
    EXPECT_EQ(d.EquivalentAreas, std::vector<double>(5, 1.0));
    EXPECT_EQ(d.UnitValues, (std::vector<double>{100, 200, 300, 400, 500}));
    EXPECT_EQ(d.HomogenisedValues, (std::vector<double>{100, 200, 300, 400, 500}));
    EXPECT_EQ(d.FactorMatrix, std::vector<std::vector<double>>(5, std::vector<double>{1.0, 1.0}));
    EXPECT_DOUBLE_EQ(d.HomogenisedSum, 1500);
    EXPECT_DOUBLE_EQ(d.HomogenisedMean, 300);
    // The sample standard deviation: the squared deviations from 300 add up to 100000, divided by
    // 4 that is 25000, and its square root is 158,1138830...
    EXPECT_NEAR(d.HomogenisedStdDev, 158.11388300841898, 1e-9);
    EXPECT_EQ(d.Header.identification, QStringLiteral("Laudo 7"));
    EXPECT_EQ(d.Header.reportType, QStringLiteral("Laudo completo"));
    EXPECT_EQ(d.Header.state, QStringLiteral("Bahia"));
    EXPECT_EQ(d.Header.street, QStringLiteral("Rua das Flores"));
    ASSERT_EQ(log.shown.size(), 1u);
    // Page one writes numbers with "." between thousands and "," before the two decimals.
    EXPECT_EQ(log.shown[0].Ed5, QStringLiteral("1.500,00"));
    EXPECT_EQ(log.shown[0].Ed9, QStringLiteral("300,00"));
    // The deviation is shown with six decimals.
    EXPECT_EQ(log.shown[0].Ed12, QStringLiteral("158,113883"));
    // Sample 5's unit value, 500 / 1, in the cell counted from 0.
    EXPECT_EQ(textOf(f(), QStringLiteral("EdE4")), QStringLiteral("500,00"));
    EXPECT_EQ(textOf(f(), QStringLiteral("EdRes4")), QStringLiteral("500,00"));

    // "Valor Homogeneizado" afterwards resets the sum only.
    click(f(), QStringLiteral("BtnCalcularVh"));
    // Only the sum goes back to exactly 0; the mean and the deviation stay as "Próxima" left them.
    EXPECT_EQ(d.HomogenisedSum, 0);
    EXPECT_DOUBLE_EQ(d.HomogenisedMean, 300);
    EXPECT_NEAR(d.HomogenisedStdDev, 158.11388300841898, 1e-9);
    // No further page is shown.
    EXPECT_EQ(log.shown.size(), 1u);
}

TEST_F(ComparisonInputFormTest, ComputingButtonsShowTheirValuesAndAnEditEmptiesThem)
{
    // Sum mode, 5 x 3. Row 1 is given area 0,25 and its own factors below.
    buildFilled(5, 3, Homogenisation::Mode::Sum);
    set(QStringLiteral("EdC2"), QStringLiteral("0,25"));  // row 1: 100 / 0,25
    set(QStringLiteral("EdD1"), QStringLiteral("0,90"));
    set(QStringLiteral("EdD2"), QStringLiteral("1,20"));
    set(QStringLiteral("EdD3"), QStringLiteral("0,80"));
    // "Calcular Vu" fills only the unit values, so the result column stays empty.
    click(f(), QStringLiteral("BtnCalcularVu"));
    EXPECT_EQ(textOf(f(), QStringLiteral("EdE0")), QStringLiteral("400,00"));
    EXPECT_TRUE(textOf(f(), QStringLiteral("EdRes0")).isEmpty());
    click(f(), QStringLiteral("BtnCalcularVh"));
    // The product of the three factors would give 345,60, so 360,00 is what the sum mode alone
    // produces.
    EXPECT_EQ(textOf(f(), QStringLiteral("EdRes0")), QStringLiteral("360,00")); // 400 x 0,90 x 1,00
    // Counted before the edit, so any growth comes from that one keystroke.
    const int before = log.totalClears;
    // A keystroke in sample 5's area empties the computed cells of every row and clears the result
    // pages.
    type(f(), QStringLiteral("EdC9"), QStringLiteral("5"));
    EXPECT_TRUE(textOf(f(), QStringLiteral("EdE0")).isEmpty());
    EXPECT_TRUE(textOf(f(), QStringLiteral("EdRes4")).isEmpty());
    EXPECT_GT(log.totalClears, before);

    // Ed2 is the second factor's name combo; choosing a name moves the focus to "Calcular Vu".
    choose(f(), QStringLiteral("Ed2"), QStringLiteral("Localização"));
    EXPECT_EQ(focusName(f()), QStringLiteral("BtnCalcularVu"));

    // Typed numbers: "." becomes ",", letters are not taken.
    cell(QStringLiteral("EdC1"))->clear();
    // The filter drops the letter and turns "." into ",".
    type(f(), QStringLiteral("EdC1"), QStringLiteral("12.5a"));
    EXPECT_EQ(textOf(f(), QStringLiteral("EdC1")), QStringLiteral("12,5"));
}

// The state right after showing: unmodified, grade 1, the default lists, and the focus on the
// identification. Then ten presses of Enter walk the header fields up to the sample count.
TEST_F(ComparisonInputFormTest, ShowingStartsFreshAndEnterWalksTheHeaderToTheCounts)
{
    EXPECT_FALSE(form->isModified());
    EXPECT_TRUE(form->TbAbrir->isEnabled());
    EXPECT_EQ(form->CBox3->currentText(), QStringLiteral("1"));
    // Under grade 1 the sample list runs from 5 to 24, which is 20 items.
    EXPECT_EQ(form->Ed20->count(), 20);
    EXPECT_EQ(form->Ed21->count(), 10);
    EXPECT_EQ(form->CBox1->count(), 27);
    EXPECT_EQ(form->FactorNames[9]->count(), 30);
    // The label's place while no table is built.
    EXPECT_EQ(form->LbFocoA->y(), 525);
    EXPECT_FALSE(form->BtnAvancar1->isEnabled());
    EXPECT_EQ(focusName(f()), QStringLiteral("Ed11"));
    // The caption ends in a space until the clock first ticks.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Quintor 6.0 - Comparativo de Dados de Mercado "));
    form->Clock->tick();
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("Quintor 6.0 - Comparativo de Dados de Mercado - segunda-feira,  14 de dezembro de 2026 - "
                             "09:05:03"));

    // The walk starts at the focus the form gave itself on showing.
    QStringList walked{focusName(f())};
    for (int i = 0; i < 10; ++i) {
        press(f(), Qt::Key_Return);
        walked << focusName(f());
    }
    EXPECT_EQ(walked, (QStringList{"Ed11", "CBox3", "CBox2", "Ed13", "Ed14", "Ed15", "Ed16", "Ed17", "Ed18", "CBox1",
                                   "Ed20"}));
}

// Choosing an item moves the focus to the next field and marks the form modified. The mode radios
// switch which labels are shown.
TEST_F(ComparisonInputFormTest, ChoicesMoveTheFocusOnAndSetTheModifiedFlag)
{
    const struct {
        const char* combo;
        const char* item;
        const char* focus;
    } rows[] = {
        {"CBox2", "Laudo simplificado", "Ed13"},
        {"CBox1", "Pará", "Ed20"},
        {"Ed20", "7", "Ed21"},
        {"Ed21", "2", "BtnAvancar"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.combo);
        form->TbSalvar->setEnabled(false);
        choose(f(), QString::fromLatin1(r.combo), QString::fromUtf8(r.item));
        EXPECT_EQ(focusName(f()), QString::fromLatin1(r.focus));
        EXPECT_TRUE(form->isModified());
    }
    // The rows for Ed20 and Ed21 each change a count, one clear each.
    EXPECT_EQ(log.computedClears, 2); // a new count empties page 3's results

    // The sum mode swaps Label5 for Label14 and Label15.
    click(f(), QStringLiteral("RBS"));
    EXPECT_FALSE(form->Label5->isVisible());
    EXPECT_TRUE(form->Label14->isVisible());
    EXPECT_EQ(form->Label14->pos(), QPoint(21, 74));
    EXPECT_TRUE(form->Label15->isVisible());
    click(f(), QStringLiteral("RBMA"));
    EXPECT_TRUE(form->Label5->isVisible());
    EXPECT_FALSE(form->Label14->isVisible());
    EXPECT_FALSE(form->Label15->isVisible());
}

// The slash typed into the street is dropped, the error is raised, and the focus is sent to Ed11.
// The report type combo's edit text is filtered the same way.
TEST_F(ComparisonInputFormTest, AForbiddenCharacterStopsWithTheFocusOnTheIdentification)
{
    const QString message = QStringLiteral(
        "Caractere Não Permitido!!!\r\r|     \\     /     :     \"     <     >\r\rSubstitua por \" - \" ou \" _ \"");
    // Typing stops being taken at the forbidden character, so only "Rua " stays.
    type(f(), QStringLiteral("Ed14"), QStringLiteral("Rua /"));
    EXPECT_EQ(host.errors, QStringList{message});
    EXPECT_EQ(focusName(f()), QStringLiteral("Ed11"));
    EXPECT_EQ(form->Ed14->text(), QStringLiteral("Rua "));
    host.errors.clear();
    // The combo's edit text goes through the same filter.
    type(f(), QStringLiteral("CBox2"), QStringLiteral("Laudo <"));
    EXPECT_EQ(host.errors, QStringList{message});
    EXPECT_FALSE(form->CBox2->currentText().contains(u'<'));
}

// Clicking a marker turns its head cell red only while that marker keeps the focus, and switches
// the buttons to sample or factor validation.
TEST_F(ComparisonInputFormTest, MarkingASampleOrFactorColoursItsHeadWhileItHasTheFocus)
{
    buildFilled(6, 2);
    // Cbx[2] is Cbx3, the marker of sample 3, whose head cell is EdB2.
    form->Cbx[2]->setFocus();
    click(f(), QStringLiteral("Cbx3"));
    EXPECT_EQ(cell(QStringLiteral("EdB2"))->palette().color(QPalette::Base), platform::Colors::red);
    EXPECT_FALSE(form->BtnAvancar->isEnabled());
    EXPECT_FALSE(form->BtnAvancar1->isEnabled());
    EXPECT_FALSE(form->BtnCalcularVu->isEnabled());
    EXPECT_TRUE(form->BtnValidar->isEnabled());
    EXPECT_FALSE(form->BtnValidarFator->isEnabled());
    EXPECT_TRUE(form->Button1->isEnabled());

    // Cbx[25] is Cbx26, the second factor's marker.
    form->Cbx[25]->setFocus(); // the row marker loses the focus
    EXPECT_EQ(cell(QStringLiteral("EdB2"))->palette().color(QPalette::Base), platform::Colors::silver);
    // Factor 2's head is EdA1, since the head cells count from 0.
    click(f(), QStringLiteral("Cbx26"));
    EXPECT_EQ(cell(QStringLiteral("EdA1"))->palette().color(QPalette::Base), platform::Colors::red);
    EXPECT_FALSE(form->BtnValidar->isEnabled());
    EXPECT_TRUE(form->BtnValidarFator->isEnabled());

    // Leaving the markers makes the head cell silver again and enables "Próxima".
    cell(QStringLiteral("EdC1"))->setFocus();
    EXPECT_EQ(cell(QStringLiteral("EdA1"))->palette().color(QPalette::Base), platform::Colors::silver);
    EXPECT_TRUE(form->BtnAvancar1->isEnabled());
    EXPECT_FALSE(form->BtnAvancar->isEnabled()); // until the form is cleared
}

// Closing empties page three every time, but clears the input page only once a table has been
// built. The data set survives the form.
TEST_F(ComparisonInputFormTest, ClosingEmptiesPageThreeAndKeepsTheDataSet)
{
    // Closed before any table was built.
    form->close();
    EXPECT_EQ(log.inputClears, 0); // no table built
    EXPECT_EQ(log.computedClears, 1);
    EXPECT_EQ(log.areaClears, 1);

    // A new form whose "Próxima" has run, so closing has results to clear.
    restart();
    buildFilled(5, 1);
    click(f(), QStringLiteral("BtnAvancar1"));
    ASSERT_EQ(log.shown.size(), 1u);
    const int computedClears = log.computedClears;
    // Answers the save question that closing raises next.
    host.answerNext(false); // "Deseja gravar antes de sair?"
    form->close();
    EXPECT_EQ(log.inputClears, 1);
    EXPECT_EQ(log.computedClears, computedClears + 1);
    EXPECT_EQ(log.areaClears, 1);
    // Closing takes the table down and empties the header.
    EXPECT_FALSE(form->table().isBuilt());
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("EdC1")), nullptr);
    EXPECT_TRUE(form->Ed11->text().isEmpty());
    // The data set is read only after the form is gone, to show it does not depend on the form.
    form.reset();
    EXPECT_EQ(UrbanFullReport.SampleCount, 5);
    EXPECT_DOUBLE_EQ(UrbanFullReport.HomogenisedMean, 300);
}

// The banner and menu contents, the calculator tool, keyboard and wheel scrolling over a 24 x 10
// table, and the exit button.
TEST_F(ComparisonInputFormTest, ToolBarMenuAndScrolling)
{
    EXPECT_TRUE(form->Panel1->isVisible()); // the banner, slid in at the first activation
    QStringList items;
    // Expected as 2 + 9 + 9 + 3 = 23 items, with the two blocks of nine listing the same names.
    for (QAction* a : form->MenuItems)
        items << a->text();
    EXPECT_EQ(items.mid(0, 2), (QStringList{"Funções de Apoio", "Anexo Fotográfico"}));
    EXPECT_EQ(items.mid(2, 9), (QStringList{"Apartamento", "Casa Geminada", "Casa Isolada", "Galpão",
                                             "Gleba Urbanizável", "Loja Comercial", "Lote", "Sala Comercial",
                                             "PERSONALIZADO"}));
    EXPECT_EQ(items.mid(11, 9), items.mid(2, 9));
    EXPECT_EQ(items.mid(20), (QStringList{"Tabelas de Apoio", "Módulo Suporte", "Regra Fator"}));

    // The form tries to start an outside program through the host; any message raised by that
    // attempt is cleared before the next step.
    click(f(), QStringLiteral("TbCalculadora"));
    EXPECT_FALSE(host.programsTried.isEmpty());
    host.messages.clear();

    // The largest table, so that there is room to scroll.
    buildFilled(24, 10);
    form->table().price(1)->setFocus();
    EXPECT_EQ(form->scrollPosition(), 0);
    press(f(), Qt::Key_PageDown);
    EXPECT_EQ(form->scrollPosition(), 10);
    // An angle delta of -120 is one standard notch of the wheel turned toward the user.
    QWheelEvent notch(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Sent to the price cell, not the form, so the form scrolls only if the event gets through to
    // it from inside the table.
    QCoreApplication::sendEvent(form->table().price(1), &notch);
    EXPECT_EQ(form->scrollPosition(), 40); // one line of 30

    // Answers no to the save question that exiting raises.
    host.answerNext(false);
    click(f(), QStringLiteral("TbSair"));
    EXPECT_FALSE(form->isVisible());
}

} // namespace
