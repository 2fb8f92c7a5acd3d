// The rural full report's input form: what it does apart from the urban one (its block of
// eight fields, its limits that only "Restaurar Padrões" writes, the thresholds of grades 2
// and 3, its messages), and the forms its menu and tool bar open.
#include "app/UnitPrincipalCPR.h"
#include "app/UnitPrincipalSP.h"
#include "comparison/UCom1R.h"
#include "comparison/URotinaR.h"
#include "comparison/UTabImovR1.h"
#include "common/HowToUseForm.h"
#include "common/UCalendario.h"
#include "common/UFoto.h"
#include "common/URegraFator.h"
#include "tests/support/FormTest.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <cstdlib>

using namespace testing_support;

// Lets gtest print QString values as quoted text when a comparison fails; toStdString gives UTF-8,
// so accented Portuguese texts stay readable in the failure output.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The form's texts as the tests expect them, with \r separating lines. Incompatible is expected in
// host.errors and stops the step; the three limit warnings are expected in host.messages, in the
// order the rows list them, and do not stop it.
const QString Incompatible =
    QStringLiteral("Atenção !!!!\r Grau de fundamentação incompatível com o nº de amostras");
const QString SamplesWarning =
    QStringLiteral("Atenção!!!!\r\rOs Valores Limites para o Número de Amostras encontram-se fora de especificação");
const QString FactorWarning =
    QStringLiteral("Atenção!!!!\r\rOs Valores Limites para os Fatores encontram-se fora de especificação");
const QString SetWarning = QStringLiteral(
    "Atenção!!!!\r\rOs Valores Limites para o Conjunto dos Fatores encontram-se fora de especificação");

// Page 1 as the form sees it: the texts it was handed, counted.
class CountingPages : public ComparisonResultPages {
public:
    // Keeps a reference to the fixture's counter. The fixture declares form after shown, so the
    // form and these pages are destroyed before the counter they write to.
    explicit CountingPages(int& shown) : shown_(shown) {}
    // Only the first page is counted, so shown equals 1 exactly when the second step's "Avançar"
    // reached the result pages once.
    void showFirstPage(const FirstPageTexts&) override { ++shown_; }
    void clearTotalValue() override {}
    void clearComputedResults() override {}
    void clearSubjectArea() override {}
    void clearReportInputs() override {}
    // Hands the form fresh report fields each time, so nothing one row entered is read back by the
    // next.
    QStringList reportFields() const override { return FreshReportFields(); }
    void setReportFields(const QStringList&) override {}

private:
    int& shown_;
};

class RuralComparisonInputFormTest : public WithStartupForms {
protected:
    void SetUp() override { restart(); }
    // The form is released before the base teardown, so its widgets are gone before FormTest
    // cleans up.
    void TearDown() override
    {
        form.reset();
        FormTest::TearDown();
    }
    // Runs before every test and every table row. The old form goes first because its pages still
    // point at shown; then the counter, the host logs and the shared RuralFullReport are cleared;
    // then a new form with counting pages is shown and made the active window, so key presses and
    // focus queries reach it.
    void restart()
    {
        form.reset();
        shown = 0;
        host.errors.clear();
        host.messages.clear();
        RuralFullReport = ComparisonDataSet{};
        form = std::make_unique<TFormComparativo1R>();
        form->setResultPages(std::make_unique<CountingPages>(shown));
        form->show();
        QApplication::setActiveWindow(form.get());
    }
    QWidget* f() { return form.get(); }

    // Header, grade, N x k, mode; "Avançar"; prices 1000 x i on 10 ha, factors 1,00.
    void build(int n, int k, const QString& grade, Homogenisation::Mode mode = Homogenisation::Mode::Product)
    {
        type(f(), QStringLiteral("Ed11"), QStringLiteral("Fazenda 3"));
        choose(f(), QStringLiteral("CBox2"), QStringLiteral("Laudo completo"));
        choose(f(), QStringLiteral("CBox1"), QStringLiteral("Goiás"));
        choose(f(), QStringLiteral("Ed20"), QString::number(n));
        choose(f(), QStringLiteral("Ed21"), QString::number(k));
        // The grade combo is touched only when the wanted grade differs from the one it already
        // shows.
        if (grade != form->CBox3->currentText())
            choose(f(), QStringLiteral("CBox3"), grade);
        // RBMA selects product homogenisation and RBS selects sum.
        click(f(), mode == Homogenisation::Mode::Product ? QStringLiteral("RBMA") : QStringLiteral("RBS"));
        click(f(), QStringLiteral("BtnAvancar"));
        // In a void helper a failed ASSERT only leaves build; the caller's own checks still run,
        // so the collected errors are printed to explain the failure.
        ASSERT_TRUE(form->table().isBuilt()) << host.errors.join(u'|').toStdString();
        // Sample i gets price 1000 × i on 10 ha, with every factor at 1,00 (comma decimals). With
        // N = 6, sample 6 is 6000 over 10 ha, a unit value of 600.
        for (int i = 1; i <= n; ++i) {
            form->table().price(i)->setText(QString::number(1000 * i));
            form->table().area(i)->setText(QStringLiteral("10"));
            for (int j = 1; j <= k; ++j)
                form->table().factor(i, j)->setText(QStringLiteral("1,00"));
        }
    }

    int shown = 0;
    std::unique_ptr<TFormComparativo1R> form;
};

// Each row gives a grade, a sample count, whether "Restaurar Padrões" is ticked, the expected stop
// and the expected warnings. Grades 0 and 1 accept 5 samples, grade 2 needs 6 and grade 3 needs 8.
// Ticking the box does not lift the threshold: grade 3 with 7 samples still stops, restored or
// not.
TEST_F(RuralComparisonInputFormTest, ProximaHoldsGradesTwoAndThreeToSixAndEightSamples)
{
    const struct {
        const char* grade;
        int n;
        bool restore; // "Restaurar Padrões" ticked after the grade
        QString error;
        QStringList warnings;
    } rows[] = {
        {"1", 5, false, {}, {}},
        {"0", 5, false, {}, {}},
        {"2", 5, false, Incompatible, {}},
        // The limits stay at row 1 when the grade is chosen: grade 2 finds them wider than its own.
        {"2", 6, false, {}, {SamplesWarning, SetWarning}},
        {"2", 6, true, {}, {}},
        {"3", 5, false, Incompatible, {}},
        {"3", 7, false, Incompatible, {}},
        {"3", 7, true, Incompatible, {}},
        {"3", 8, false, {}, {SamplesWarning, SetWarning}},
        {"3", 8, true, {}, {}},
    };
    for (const auto& r : rows) {
        // Labels each row in failure output, e.g. "3 N 7 restored".
        SCOPED_TRACE(std::string(r.grade) + " N " + std::to_string(r.n) + (r.restore ? " restored" : ""));
        restart();
        build(r.n, 2, QString::fromLatin1(r.grade));
        // The first step accepts every row; the grade against the sample count is judged only by
        // the second step's button.
        ASSERT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString(); // "Avançar" passes
        if (r.restore)
            click(f(), QStringLiteral("CheckBox1"));
        click(f(), QStringLiteral("BtnAvancar1"));
        EXPECT_EQ(host.errors, r.error.isEmpty() ? QStringList() : QStringList{r.error});
        EXPECT_EQ(host.messages, r.warnings);
        if (!r.error.isEmpty())
            EXPECT_EQ(focusName(f()), QStringLiteral("CBox3"));
        // Warnings do not stop the step, so page 1 is shown on every row without an error.
        EXPECT_EQ(shown, r.error.isEmpty() ? 1 : 0);
    }
}

// The set messages come from the rural input data. Only stretches of their text are checked: the
// product one cites the standard's recommended limit, and the sum one ends noting that the offer
// factor is discarded.
TEST_F(RuralComparisonInputFormTest, WarningsAndStopsAgainstTheRuralValues)
{
    const QString productSet = RuralFullReportInput().setMessageProduct;
    const QString sumSet = RuralFullReportInput().setMessageSum;
    EXPECT_TRUE(productSet.contains(QStringLiteral("deve estar\rcontido dentro do limite recomendado pela Norma.\r( vide")));
    EXPECT_TRUE(sumSet.endsWith(QStringLiteral("Norma.\r(vide item 3 deste formulário).\r\rObs: Descartado o Fator de Oferta")));
    using Edits = std::vector<std::pair<const char*, const char*>>;
    const struct {
        const char* name;
        const char* grade;
        Homogenisation::Mode mode;
        Edits edits;
        QString error;
        const char* focus;
        QStringList warnings;
    } rows[] = {
        {"grade 1: set 0,49 is below its standard", "1", Homogenisation::Mode::Product, {{"EC1", "0,49"}}, {}, nullptr,
         {SetWarning}},
        {"grade 1: samples 4", "1", Homogenisation::Mode::Product, {{"EG1", "4"}}, {}, nullptr, {SamplesWarning}},
        {"grade 1: factor 2,01", "1", Homogenisation::Mode::Product, {{"EF2", "2,01"}}, {}, nullptr, {FactorWarning}},
        {"grade 2 restored: set 0,69", "2", Homogenisation::Mode::Product, {{"EC1", "0,69"}}, {}, nullptr, {SetWarning}},
        {"grade 2 restored: set 1,41", "2", Homogenisation::Mode::Product, {{"EC2", "1,41"}}, {}, nullptr, {SetWarning}},
        {"grade 2 restored: samples 5", "2", Homogenisation::Mode::Product, {{"EG1", "5"}}, {}, nullptr,
         {SamplesWarning}},
        {"set above 1,40, product", "2", Homogenisation::Mode::Product, {{"EdD1", "1,20"}, {"EdD2", "1,20"}}, {}, "EdRes0",
         {}},
        {"set above 1,40, sum", "2", Homogenisation::Mode::Sum, {{"EdD4", "1,50"}}, {}, "EdRes1", {}},
    };
    // Each row builds 8 samples × 2 factors, ticks "Restaurar Padrões" to load its grade's limits,
    // then edits a single field. For example, grade 1's set lower limit is 0,50, so writing 0,49
    // in EC1 warns about the set.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        restart();
        build(8, 2, QString::fromLatin1(r.grade), r.mode);
        click(f(), QStringLiteral("CheckBox1")); // the grade's own row
        for (const auto& [name, text] : r.edits)
            find<QLineEdit>(f(), QString::fromLatin1(name))->setText(QString::fromUtf8(text));
        click(f(), QStringLiteral("BtnAvancar1"));
        EXPECT_EQ(host.messages, r.warnings);
        // Rows with a focus are stops: the set of factors passes 1,40 (in product mode 1,20 × 1,20
        // = 1,44). The error is that mode's set message, and the focus goes to that mode's result
        // field.
        if (r.focus) {
            const QString message = r.mode == Homogenisation::Mode::Product ? productSet : sumSet;
            EXPECT_EQ(host.errors, QStringList{message});
            EXPECT_EQ(focusName(f()), QString::fromLatin1(r.focus));
        } else {
            EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
        }
    }
}

// The sample list always holds 20 entries, "5" to "24". A new form starts with grade 1's limits
// (rowOne), in the order held by LimitEdits.
TEST_F(RuralComparisonInputFormTest, GradeWritesNoLimitOnlyRestaurarPadroesDoes)
{
    EXPECT_EQ(form->Ed20->count(), 20);
    const QStringList rowOne{"5", "24", "0,50", "2,00", "0,50", "2,00", "0,50", "2,00"};
    const auto limits = [&] {
        QStringList l;
        for (QLineEdit* e : form->LimitEdits)
            l << e->text();
        return l;
    };
    EXPECT_EQ(limits(), rowOne);
    const struct {
        const char* grade;
        QStringList restored;
    } rows[] = {
        {"3", {"8", "24", "0,50", "2,00", "0,80", "1,25", "0,50", "2,00"}},
        {"2", {"6", "24", "0,50", "2,00", "0,70", "1,40", "0,50", "2,00"}},
        {"0", {"5", "24", "0", "0", "0", "0", "0", "0"}},
        {"1", rowOne},
    };
    // Grades are visited 3, 2, 0, 1, so each choice starts from the previous grade's restored
    // values. This shows that a choice leaves them as they were and that only the tick rewrites
    // them.
    QStringList before = limits();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.grade);
        form->TbSalvar->setEnabled(false);
        choose(f(), QStringLiteral("CBox3"), QString::fromLatin1(r.grade));
        EXPECT_EQ(limits(), before); // the previous values stay
        // Choosing a grade unticks "Restaurar Padrões" and marks the form modified, without
        // touching a limit.
        EXPECT_FALSE(form->CheckBox1->isChecked());
        EXPECT_TRUE(form->isModified());
        EXPECT_EQ(form->Ed20->count(), 20); // "5" to "24" under every grade
        EXPECT_EQ(form->Ed20->itemText(0), QStringLiteral("5"));
        click(f(), QStringLiteral("CheckBox1"));
        // The tick writes the chosen grade's row. Grade 0 keeps 5 and 24 samples, and every factor
        // and set limit becomes 0.
        EXPECT_EQ(limits(), r.restored);
        before = limits();
    }
}

// As in the urban form: the heading centred on its banner, and each label of the identification
// block just left of its field and level with its text.
TEST_F(RuralComparisonInputFormTest, TheHeadingIsCentredAndEachLabelLevelWithItsField)
{
    // The heading must be centred on Panel1 within 1 px side to side and within 2 px top to
    // bottom.
    QLabel* heading = find<QLabel>(f(), QStringLiteral("Label8"));
    ASSERT_NE(heading, nullptr);
    const int left = heading->x();
    const int right = form->Panel1->width() - heading->x() - heading->width();
    EXPECT_LE(std::abs(left - right), 1) << left << " px left, " << right << " px right";
    const int top = heading->y();
    const int bottom = form->Panel1->height() - heading->y() - heading->height();
    EXPECT_LE(std::abs(top - bottom), 2) << top << " px above, " << bottom << " px below";

    // Each field's label is named "Label_" plus the field's name. Its vertical centre must be
    // within 1 px of the field's, and its right edge must sit left of the field by less than 12
    // px.
    for (const char* name : {"Ed11", "MaskEdit1", "CBox3", "CBox2", "Ed13", "Ed14", "Ed18", "CBox1"}) {
        SCOPED_TRACE(name);
        QWidget* field = find<QWidget>(form->Panel2, QString::fromLatin1(name));
        QLabel* label = find<QLabel>(form->Panel2, QStringLiteral("Label_") + QString::fromLatin1(name));
        ASSERT_TRUE(field && label);
        EXPECT_LE(std::abs(label->geometry().center().y() - field->geometry().center().y()), 1);
        EXPECT_LT(label->geometry().right(), field->x());
        EXPECT_GT(label->geometry().right(), field->x() - 12);
    }
}

TEST_F(RuralComparisonInputFormTest, ItsBlockItsListsAndItsTable)
{
    EXPECT_EQ(form->objectName(), QStringLiteral("FormComparativo1R"));
    // The rural block has no Ed15, Ed16 or Ed17. Ed14 holds the location, up to 79 characters.
    EXPECT_EQ(form->Ed15, nullptr);
    EXPECT_EQ(form->Ed16, nullptr);
    EXPECT_EQ(form->Ed17, nullptr);
    EXPECT_EQ(form->Ed14->maxLength(), 79);
    EXPECT_EQ(form->Ed18->maxLength(), 50);
    EXPECT_EQ(textOf(f(), QStringLiteral("Label_Ed14")), QStringLiteral("Localização:"));
    EXPECT_EQ(textOf(f(), QStringLiteral("Label_CBox3")), QStringLiteral("Grau de fundamentação ( NBR 14653 / 2019 ):"));
    EXPECT_EQ(textOf(f(), QStringLiteral("Label8")), QStringLiteral("Método Comparativo de Dados de Mercado - Imóveis Rurais"));
    EXPECT_EQ(textOf(f(), QStringLiteral("Label10")), QStringLiteral(" ( ABNT )"));
    // Each factor name list offers 14 names. Marker Cbx25a exists while Cbx25 does not.
    EXPECT_EQ(form->FactorNames[0]->count(), 14);
    EXPECT_EQ(form->FactorNames[9]->itemText(3), QStringLiteral("Capacidade de Uso"));
    EXPECT_NE(form->findChild<QRadioButton*>(QStringLiteral("Cbx25a")), nullptr);
    EXPECT_EQ(form->findChild<QRadioButton*>(QStringLiteral("Cbx25")), nullptr);
    EXPECT_EQ(form->Panel2->geometry(), QRect(2, 109, 839, 141));

    // Enter walks the block, the date after the state, then the sample count.
    QStringList walked{focusName(f())};
    // Eight presses of Enter visit nine widgets, starting at Ed11 and ending at the sample count.
    for (int i = 0; i < 8; ++i) {
        press(f(), Qt::Key_Return);
        walked << focusName(f());
    }
    EXPECT_EQ(walked, (QStringList{"Ed11", "CBox3", "CBox2", "Ed13", "Ed14", "Ed18", "CBox1", "MaskEdit1", "Ed20"}));
    // The mode group comes before the limits in the tab order.
    form->RBS->setFocus();
    press(f(), Qt::Key_Tab);
    EXPECT_EQ(focusName(f()), QStringLiteral("CheckBox1"));

    // Choosing the state leaves the focus there.
    form->CBox1->setFocus();
    choose(f(), QStringLiteral("CBox1"), QStringLiteral("Pará"));
    EXPECT_EQ(focusName(f()), QStringLiteral("CBox1"));

    type(f(), QStringLiteral("Ed14"), QStringLiteral("Sítio Ipê, km 4"));
    // Built in sum mode with 6 samples and the location typed first. The table headings then show
    // equivalent area and values per hectare.
    build(6, 2, QStringLiteral("1"), Homogenisation::Mode::Sum);
    EXPECT_EQ(textOf(f(), QStringLiteral("EdF1")), QStringLiteral("A.Equiv (ha)"));
    EXPECT_EQ(textOf(f(), QStringLiteral("EdF2")), QStringLiteral("V.Unt(R$/ha)"));
    EXPECT_EQ(textOf(f(), QStringLiteral("EdG0")), QStringLiteral("V.Hom(R$/ha)"));
    // Once built, "Avançar" stays off; the offer factor's name is fixed.
    EXPECT_FALSE(form->BtnAvancar->isEnabled());
    EXPECT_FALSE(form->BtnValidar->isEnabled());
    EXPECT_EQ(form->FactorNames[0]->currentText(), QStringLiteral("Oferta"));
    EXPECT_FALSE(form->FactorNames[0]->isEnabled());
    // A marker receiving the focus enables "Desmarcar Item Selecionado".
    EXPECT_FALSE(form->BtnDesmarcar->isEnabled());
    form->Cbx[1]->setFocus();
    EXPECT_TRUE(form->BtnDesmarcar->isEnabled());

    click(f(), QStringLiteral("BtnAvancar1"));
    ASSERT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    // The location typed in Ed14 is stored as the header's street. UnitValues is indexed from
    // zero, so index 5 is sample 6: 6000 / 10 ha = 600.
    EXPECT_EQ(RuralFullReport.Header.street, QStringLiteral("Sítio Ipê, km 4")); // the location
    EXPECT_EQ(RuralFullReport.Header.identification, QStringLiteral("Fazenda 3"));
    EXPECT_EQ(RuralFullReport.Header.state, QStringLiteral("Goiás"));
    EXPECT_EQ(RuralFullReport.UnitValues[5], 600);
    EXPECT_EQ(shown, 1);
}

TEST_F(RuralComparisonInputFormTest, TheRuralMenuOpensItAndItOpensTheRuralForms)
{
    // The fixture's form is dropped because the menu opens its own instance through the global
    // FormComparativo1R.
    form.reset();
    // Each onModal handler is registered before the action that opens its form, and handlers nest
    // as the forms do. Inside the rural form, each menu item and tool button opens its form in
    // turn, and the global pointer names the open form.
    host.onModal<TFormPrincipalCPR>([&](TFormPrincipalCPR& menu) {
        host.onModal<TFormComparativo1R>([&](TFormComparativo1R& f) {
            EXPECT_EQ(FormComparativo1R, &f);
            QStringList items;
            for (QAction* a : f.MenuItems)
                items << a->objectName() + u'=' + a->text();
            EXPECT_EQ(items, (QStringList{"FunesdeApoio2=Funções de Apoio", "AnexoFotografico1=Anexo Fotográfico",
                                          "abelasdeApoio1=Tabelas de Apoio", "MduloSuporte1=Módulo Suporte",
                                          "RegraFator1=Regra Fator"}));
            host.onModal<TFormRotinaR>([](TFormRotinaR&) {});
            f.MenuItems[0]->trigger();
            host.onModal<TFormFoto>([](TFormFoto&) {});
            f.MenuItems[1]->trigger();
            host.onModal<TFormTabImovR1>([](TFormTabImovR1&) {});
            f.MenuItems[2]->trigger();
            host.onModal<TFormPrincipalSP>([](TFormPrincipalSP&) {});
            f.MenuItems[3]->trigger();
            host.onModal<TFormRegraFator>([](TFormRegraFator&) {});
            f.MenuItems[4]->trigger();
            host.onModal<TFormCalendario>([](TFormCalendario&) {});
            click(&f, QStringLiteral("TbCalendario"));
            host.onModal<HowToUseForm>([](HowToUseForm&) {});
            click(&f, QStringLiteral("ToolButton4"));
            // The calculator opens no form. It only tries to start an external program, which
            // programsTried records.
            click(&f, QStringLiteral("TbCalculadora"));
        });
        click(&menu, QStringLiteral("BBtnComp"));
        // Once the rural form has closed, the global pointer is null again.
        EXPECT_EQ(FormComparativo1R, nullptr);
    });
    FormPrincipalCPR->showModal();
    // The forms opened, in order. The last entry is the one ToolButton4 opens.
    EXPECT_EQ(host.modalForms,
              (QStringList{"FormPrincipalCPR", "FormComparativo1R", "FormRotinaR", "FormFoto", "FormTabImovR1",
                           "FormPrincipalSP", "FormRegraFator", "FormCalendario", "FormUTComparativoR"}));
    EXPECT_FALSE(host.programsTried.isEmpty());
    // What the opened forms reported is not checked here, so the host logs are cleared at the end.
    host.messages.clear();
    host.errors.clear();
}

} // namespace
