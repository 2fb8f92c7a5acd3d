// The technical opinion's input forms, urban and rural: the table and its markers for each
// count, unit and homogenised values, the order of the checks of "Próxima", the markers and
// the table buttons, the menus that open the forms.
#include "app/Startup.h"
#include "app/UnitPrincipalCP.h"
#include "app/UnitPrincipalCPR.h"
#include "common/HowToUseForm.h"
#include "comparison/OpinionDataSet.h"
#include "comparison/UCom1Rpt.h"
#include "comparison/UCom1pt.h"
#include "platform/CaptionClock.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "tests/support/FormTest.h"
#include "tests/support/RecordingPages.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace testing_support;

// Lets googletest print QString operands of failed EXPECT_EQ checks as quoted text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The message shown for each empty required cell. Several checks compare host.errors against a
// list holding just this text.
const QString Required = QStringLiteral("Campo de preenchimento obrigatório.");

enum class Side { Urban, Rural };

const char* sideName(Side side)
{
    return side == Side::Urban ? "urbano" : "rural";
}

// Each side writes to its own global data set. Tests read results from UrbanOpinion or
// RuralOpinion here rather than from the form.
ComparisonDataSet& dataOf(Side side)
{
    return side == Side::Urban ? UrbanOpinion : RuralOpinion;
}

// Fixture with one opinion input form at a time, urban or rural, both behind ComparisonInputForm.
// The result pages record into log.
class OpinionInputFormTest : public FormTest {
protected:
    void TearDown() override
    {
        // The form is freed before the base cleanup, so no input form outlives its test.
        form.reset();
        FormTest::TearDown();
    }
    // A fresh form of side on screen, with a fresh page log.
    void open(Side side)
    {
        // The old form is freed first. Then the log, the host's messages and the side's data set
        // are reset, so counters such as computedClears start from zero for the new form.
        form.reset();
        log = PagesLog{};
        host.errors.clear();
        host.messages.clear();
        dataOf(side) = ComparisonDataSet{};
        if (side == Side::Urban)
            form = std::make_unique<TFormComparativo1pt>();
        else
            form = std::make_unique<TFormComparativo1Rpt>();
        // The caption keeps its first text until a test ticks the clock, however slow the run.
        form->Clock->timer()->stop();
        // Result pages go to a RecordingPages on this fixture's log. Tests read what page 1 showed
        // and how often pages were cleared from log.shown and the clear counters.
        form->setResultPages(std::make_unique<RecordingPages>(log));
        form->show();
        drainEvents();
        // The form is made the active window so that setFocus calls and focusName checks act as on
        // a live form.
        QApplication::setActiveWindow(form.get());
    }

    QWidget* f() { return form.get(); }
    QLineEdit* cell(const QString& name) { return find<QLineEdit>(f(), name); }
    // The markers colour a cell's Base palette entry, red when marked and silver otherwise.
    QColor colourOf(const QString& name) { return cell(name)->palette().color(QPalette::Base); }

    // The counts chosen and "Avançar" pressed.
    void build(int n, int k)
    {
        choose(f(), QStringLiteral("Ed20"), QString::number(n));
        choose(f(), QStringLiteral("Ed21"), QString::number(k));
        click(f(), QStringLiteral("BtnAvancar"));
        // The assertion message joins every error the host was shown, to tell why the table was
        // not built.
        ASSERT_TRUE(form->table().isBuilt()) << host.errors.join(u'|').toStdString();
    }
    // A built table: price 100 x i on area 1, factor j of row i "1,0j".
    void buildFilled(int n, int k)
    {
        build(n, k);
        for (int i = 1; i <= n; ++i) {
            form->table().price(i)->setText(QString::number(100 * i));
            form->table().area(i)->setText(QStringLiteral("1"));
            for (int j = 1; j <= k; ++j)
                form->table().factor(i, j)->setText(QStringLiteral("1,0%1").arg(j));
        }
    }
    // Reads one text per sample row, rows 1 to samples(), through a SampleTable member such as
    // price or unitValue.
    QStringList column(QLineEdit* (SampleTable::*cellOf)(int) const)
    {
        QStringList texts;
        for (int i = 1; i <= form->table().samples(); ++i)
            texts << (form->table().*cellOf)(i)->text();
        return texts;
    }

    PagesLog log;
    std::unique_ptr<ComparisonInputForm> form;
};

TEST_F(OpinionInputFormTest, ShowsItsHeaderCountsAndMenus)
{
    const struct {
        Side side;
        // The header fields in the order Enter walks them. The rural form puts MaskEdit1 last and
        // has no Ed15 to Ed17.
        QStringList header; // in Enter order
        QStringList menu;
        const char* banner;
    } rows[] = {
        {Side::Urban,
         {"Ed11", "MaskEdit1", "Ed13", "Ed14", "Ed15", "Ed16", "Ed17", "Ed18", "CBox1"},
         {"MenuRotina", "AnexoFotografico1", "Ficha", "FichasAvaliando1", "abelasdeApoio1", "RegrapUtilizaoFator1"},
         "Método Comparativo de Dados de Mercado - Imóveis Urbanos"},
        {Side::Rural,
         {"Ed11", "Ed13", "Ed14", "Ed18", "CBox1", "MaskEdit1"},
         {"FunesdeApoio2", "AnexoFotografico1", "abelasdeApoio1", "RegraFator1"},
         "Método Comparativo de Dados de Mercado - Imóveis Rurais"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(sideName(r.side));
        open(r.side);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Quintor 6.0 - PTAM - Comparativo de Dados de Mercado "));
        EXPECT_EQ(textOf(f(), QStringLiteral("Label8")), QStringLiteral("PTAM - Parecer Técnico de Avaliação Mercadológica"));
        EXPECT_EQ(textOf(f(), QStringLiteral("Label9")), QString::fromUtf8(r.banner));
        // Ed20 lists 3 to 15 samples, 13 entries; Ed21 lists 10 factor counts.
        EXPECT_EQ(form->Ed20->count(), 13);
        EXPECT_EQ(form->Ed20->itemText(0), QStringLiteral("3"));
        EXPECT_EQ(form->Ed20->itemText(12), QStringLiteral("15"));
        EXPECT_EQ(form->Ed21->count(), 10);
        EXPECT_EQ(form->Panel6A, nullptr); // no limits, no mode: the factors are multiplied
        EXPECT_EQ(form->CBox3, nullptr);
        EXPECT_EQ(form->CBox2, nullptr);
        QStringList names;
        for (QAction* a : form->mainMenu()->actions())
            names << a->objectName();
        EXPECT_EQ(names, r.menu);
        for (const QString& name : r.header) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_NE(form->Panel2->findChild<QWidget*>(name), nullptr);
        }
        // The direct line edits and combos in Panel2 must number exactly the header list, so the
        // block holds no field the list leaves out.
        EXPECT_EQ(form->Panel2->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly).size()
                      + form->Panel2->findChildren<QComboBox*>(QString(), Qt::FindDirectChildrenOnly).size(),
                  r.header.size());
        // Enter walks the block in its order.
        QStringList walked{r.header.front()};
        find<QWidget>(f(), r.header.front())->setFocus();
        // Enter is pressed size − 1 times from the first field, and each stop is recorded.
        for (qsizetype step = 1; step < r.header.size(); ++step) {
            press(f(), Qt::Key_Return);
            walked << focusName(f());
        }
        EXPECT_EQ(walked, r.header);
        // "Gravar" shows that something changed.
        EXPECT_FALSE(form->isModified());
        type(f(), QStringLiteral("Ed13"), QStringLiteral("Banco"));
        EXPECT_TRUE(form->isModified());
    }
}

// Which markers and labels each table has, where its columns and the line under it go.
TEST_F(OpinionInputFormTest, MarkersAndGeometryFollowTheCounts)
{
    const struct {
        int n, k;
        bool rows, columns, heading, marks;
    } cases[] = {
        {3, 1, false, false, false, false}, {3, 2, false, true, true, false}, {4, 1, true, false, false, false},
        {5, 3, true, true, true, true},     {6, 1, true, false, true, true},  {15, 10, true, true, true, true},
    };
    for (Side side : {Side::Urban, Side::Rural}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 %2 x %3").arg(sideName(side)).arg(c.n).arg(c.k).toStdString());
            open(side);
            build(c.n, c.k);
            EXPECT_EQ(dataOf(side).SampleCount, c.n);
            EXPECT_EQ(dataOf(side).FactorCount, c.k);
            // Cbx holds 34 markers. Indices 0 to 23 mark samples and 24 to 33 mark factors, so
            // only the first n and the first k of each group may be visible.
            for (int m = 1; m <= 24; ++m)
                EXPECT_EQ(form->Cbx[m - 1]->isVisible(), c.rows && m <= c.n) << "Cbx" << m;
            for (int j = 1; j <= 10; ++j)
                EXPECT_EQ(form->Cbx[24 + j - 1]->isVisible(), c.columns && j <= c.k) << "factor marker " << j;
            EXPECT_EQ(form->LbE1->isVisible(), c.heading);
            EXPECT_EQ(form->LbE2->isVisible(), c.marks);
            EXPECT_EQ(form->LBE3->isVisible(), c.marks);
            EXPECT_EQ(form->Cbx[0]->y(), 543);
            EXPECT_EQ(form->Cbx[24]->geometry().topLeft(), QPoint(358, 495));
            // Row tops step by 25 from 540, so fifteen rows put the last at 890. The result column
            // starts at 354 + 36k: 390 for one factor and 714 for ten, the same x as EdG0 at the
            // two ends below. The line under the table is at 543 + 25n: 618 for three rows and 918
            // for fifteen.
            const int lastTop = 540 + 25 * (c.n - 1);
            EXPECT_EQ(cell(QStringLiteral("EdF0"))->geometry(), QRect(85, 515, 85, 21));
            EXPECT_EQ(cell(QStringLiteral("EdD1"))->x(), 348);
            EXPECT_EQ(cell(QStringLiteral("EdRes%1").arg(c.n - 1))->geometry(), QRect(354 + 36 * c.k, lastTop, 90, 21));
            EXPECT_EQ(form->LbFocoA->y(), 543 + 25 * c.n);
            for (int j = 1; j <= 10; ++j)
                EXPECT_EQ(form->FactorNames[j - 1]->isVisible(), j <= c.k) << "Ed" << j;
            // Once built, the count controls and Avançar are locked and Próxima is open. The add
            // buttons are shown but disabled.
            EXPECT_FALSE(form->Ed20->isEnabled());
            EXPECT_FALSE(form->BtnAvancar->isEnabled());
            EXPECT_FALSE(form->TbAbrir->isEnabled());
            EXPECT_TRUE(form->BtnAvancar1->isEnabled());
            EXPECT_FALSE(form->BtnAcrescentarA->isEnabled());
            EXPECT_FALSE(form->BtnAcrescentarF->isEnabled());
            EXPECT_TRUE(form->BtnAcrescentarA->isVisible());
        }
    }
    // The two ends: the homogenised column of one factor at 390 and of ten at 714; the line
    // under three rows at 618 and under fifteen at 918.
    open(Side::Urban);
    build(3, 1);
    EXPECT_EQ(cell(QStringLiteral("EdG0"))->x(), 390);
    EXPECT_EQ(form->LbFocoA->y(), 618);
    open(Side::Urban);
    build(15, 10);
    EXPECT_EQ(cell(QStringLiteral("EdG0"))->x(), 714);
    EXPECT_EQ(form->LbFocoA->y(), 918);
}

TEST_F(OpinionInputFormTest, CountsOutsideThePagesAreRefusedBeforeAnythingIsShown)
{
    open(Side::Urban);
    // Setting 16 as edit text gets past the 3 to 15 list, so the range check itself must refuse it
    // and leave the table unbuilt.
    form->Ed20->setEditText(QStringLiteral("16"));
    choose(f(), QStringLiteral("Ed21"), QStringLiteral("2"));
    click(f(), QStringLiteral("BtnAvancar"));
    EXPECT_EQ(host.errors, QStringList{QStringLiteral("O Nº de amostras é inválido! 3 <= N1 <= 15 !!!!")});
    EXPECT_EQ(focusName(f()), QStringLiteral("Ed20"));
    EXPECT_FALSE(form->table().isBuilt());
    EXPECT_FALSE(form->BtnAcrescentarA->isVisible());
    for (QRadioButton* marker : form->Cbx)
        EXPECT_FALSE(marker->isVisible());
    EXPECT_TRUE(form->BtnAvancar->isEnabled());

    // No factor count: the header is already copied and the form marked.
    open(Side::Urban);
    type(f(), QStringLiteral("Ed11"), QStringLiteral("PTAM 3"));
    // The save button is disabled first. A true isModified afterwards therefore comes from this
    // click, which copied the header before it found Ed21 empty.
    form->TbSalvar->setEnabled(false);
    choose(f(), QStringLiteral("Ed20"), QStringLiteral("5"));
    click(f(), QStringLiteral("BtnAvancar"));
    EXPECT_EQ(host.errors,
              QStringList{QStringLiteral("Campo de preenchimento obrigatório !!!\rEntre com o nº de fatores")});
    EXPECT_EQ(focusName(f()), QStringLiteral("Ed21"));
    EXPECT_EQ(UrbanOpinion.Header.identification, QStringLiteral("PTAM 3"));
    EXPECT_TRUE(form->isModified());
    EXPECT_TRUE(form->BtnAvancar->isEnabled());
}

// Part of the worked cases of the unit and homogenised values, on a 3 x 1 table.
TEST_F(OpinionInputFormTest, UnitAndHomogenisedValuesAsShown)
{
    const struct {
        const char* name;
        const char* price;
        const char* area;
        const char* factor;
        const char* unitValue;
        const char* homogenised;
    } rows[] = {
        {"1.000,00 and 1.100,00", "100000", "100", "1,1", "1.000,00", "1.100,00"},
        {"factor 1", "2500", "2", "1", "1.250,00", "1.250,00"},
        {"factor 0", "2500", "2", "0", "1.250,00", "0,00"},
        {"rounded to the cent", "1234,5678", "1", "1", "1.234,57", "1.234,57"},
    };
    open(Side::Urban);
    build(3, 1);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        for (int i = 1; i <= 3; ++i) {
            form->table().price(i)->setText(QString::fromLatin1(r.price));
            form->table().area(i)->setText(QString::fromLatin1(r.area));
            form->table().factor(i, 1)->setText(QString::fromLatin1(r.factor));
        }
        click(f(), QStringLiteral("BtnCalcularVh"));
        EXPECT_EQ(form->table().unitValue(2)->text(), QString::fromUtf8(r.unitValue));
        EXPECT_EQ(form->table().homogenised(3)->text(), QString::fromUtf8(r.homogenised));
    }
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();

    // An area of zero stops on its cell before anything is divided.
    form->table().area(2)->setText(QStringLiteral("0"));
    click(f(), QStringLiteral("BtnCalcularVu"));
    ASSERT_EQ(host.errors.size(), 1);
    EXPECT_TRUE(host.errors[0].startsWith(QStringLiteral("Área equivalente inválida!!!")));
    EXPECT_EQ(focusName(f()), QStringLiteral("EdC4"));
    EXPECT_EQ(column(&SampleTable::unitValue), (QStringList{QString(), QString(), QString()}));
}

// Checks run in reading order on both sides. All unit values are computed first, then homogenised
// values row by row until the first empty cell, which takes the focus. Page 1 appears only when
// every cell is filled.
TEST_F(OpinionInputFormTest, ProximaChecksInReadingOrderThenWritesPageOne)
{
    for (Side side : {Side::Urban, Side::Rural}) {
        SCOPED_TRACE(sideName(side));
        // Row 3's second factor empty: every unit value and the homogenised values of rows 1
        // and 2 are shown, the focus is on that cell, page 1 is neither written nor shown.
        open(side);
        buildFilled(4, 2);
        form->table().factor(3, 2)->clear();
        click(f(), QStringLiteral("BtnAvancar1"));
        EXPECT_EQ(host.errors, QStringList{Required});
        EXPECT_EQ(focusName(f()), QStringLiteral("EdD6"));
        EXPECT_EQ(column(&SampleTable::unitValue),
                  (QStringList{QStringLiteral("100,00"), QStringLiteral("200,00"), QStringLiteral("300,00"),
                               QStringLiteral("400,00")}));
        EXPECT_EQ(column(&SampleTable::homogenised),
                  (QStringList{QStringLiteral("103,02"), QStringLiteral("206,04"), QString(), QString()}));
        EXPECT_TRUE(log.shown.empty());

        // "Valor Homogeneizado" stops at the same cell before it computes anything.
        host.errors.clear();
        // Editing a price empties both computed columns. The empty unit column below shows that
        // "Valor Homogeneizado" found the empty factor before computing unit values again.
        form->table().price(1)->setText(QStringLiteral("150")); // empties the computed columns
        click(f(), QStringLiteral("BtnCalcularVh"));
        EXPECT_EQ(host.errors, QStringList{Required});
        EXPECT_EQ(focusName(f()), QStringLiteral("EdD6"));
        EXPECT_EQ(column(&SampleTable::unitValue), QStringList(4));

        // An empty area in row 2 and an empty price in row 5: the area of row 2 stops first.
        open(side);
        buildFilled(5, 1);
        form->table().area(2)->clear();
        form->table().price(5)->clear();
        // All three buttons report row 2's area, not row 5's price, because the cells are read row
        // by row.
        for (const char* button : {"BtnCalcularVu", "BtnCalcularVh", "BtnAvancar1"}) {
            SCOPED_TRACE(button);
            host.errors.clear();
            click(f(), QString::fromLatin1(button));
            EXPECT_EQ(host.errors, QStringList{Required});
            EXPECT_EQ(focusName(f()), QStringLiteral("EdC4"));
        }

        // Complete: the sum and mean on page 1, the data set written.
        form->table().area(2)->setText(QStringLiteral("1"));
        form->table().price(5)->setText(QStringLiteral("500"));
        host.errors.clear();
        click(f(), QStringLiteral("BtnAvancar1"));
        EXPECT_TRUE(host.errors.isEmpty());
        ASSERT_EQ(log.shown.size(), 1u);
        // With five full rows: 101 + 202 + 303 + 404 + 505 = 1.515,00 and a mean of 303,00. The
        // data set holds the same numbers unformatted.
        EXPECT_EQ(log.shown[0].Ed5, QStringLiteral("1.515,00"));
        EXPECT_EQ(log.shown[0].Ed9, QStringLiteral("303,00"));
        const ComparisonDataSet& d = dataOf(side);
        EXPECT_EQ(d.UnitValues, (std::vector<double>{100, 200, 300, 400, 500}));
        EXPECT_DOUBLE_EQ(d.HomogenisedValues[4], 505);
        EXPECT_DOUBLE_EQ(d.HomogenisedSum, 1515);
        EXPECT_DOUBLE_EQ(d.HomogenisedMean, 303);
        EXPECT_EQ(d.FundamentationGrade, 0);
        // Twice without a change: the same texts.
        click(f(), QStringLiteral("BtnAvancar1"));
        // A second Próxima without edits shows page 1 again with identical sum and mean texts.
        ASSERT_EQ(log.shown.size(), 2u);
        EXPECT_EQ(log.shown[1].Ed5, log.shown[0].Ed5);
        EXPECT_EQ(log.shown[1].Ed9, log.shown[0].Ed9);
    }
}

// With N = 8 and k = 3: marking sample 5, leaving it, marking F2; unmarking.
TEST_F(OpinionInputFormTest, MarkersColourTheirCellAndSwitchTheButtons)
{
    const QColor red = platform::Colors::red;
    const QColor silver = platform::Colors::silver;
    for (Side side : {Side::Urban, Side::Rural}) {
        SCOPED_TRACE(sideName(side));
        open(side);
        buildFilled(8, 3);
        form->Cbx[4]->setFocus();
        EXPECT_TRUE(form->BtnDesmarcar->isEnabled()); // a marker took the focus
        click(f(), QStringLiteral("Cbx5"));
        EXPECT_EQ(colourOf(QStringLiteral("EdB4")), red);
        for (QPushButton* b : {form->BtnAvancar1, form->BtnCalcularVu, form->BtnCalcularVh, form->BtnValidarFator})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        for (QPushButton* b : {form->Button1, form->BtnValidar})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

        // Leaving the marker turns the cell silver and gives the computing buttons back. The
        // marker itself stays checked.
        form->table().price(1)->setFocus();
        EXPECT_EQ(colourOf(QStringLiteral("EdB4")), silver);
        for (QPushButton* b : {form->BtnAvancar1, form->BtnCalcularVu, form->BtnCalcularVh, form->BtnValidar})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(form->Cbx[4]->isChecked());

        // Marking a factor unchecks the sample marker. Only one mark holds at a time, and it
        // switches deletion from BtnValidar to BtnValidarFator.
        form->Cbx[25]->setFocus();
        click(f(), QStringLiteral("Cbx26"));
        EXPECT_EQ(colourOf(QStringLiteral("EdA1")), red);
        EXPECT_FALSE(form->Cbx[4]->isChecked());
        EXPECT_FALSE(form->BtnValidar->isEnabled());
        EXPECT_TRUE(form->BtnValidarFator->isEnabled());

        // "Desmarcar Item Selecionado" takes the mark off; leaving a deletion button disables it.
        click(f(), QStringLiteral("BtnDesmarcar"));
        // Unmarking keeps all 34 markers; only their checks and colours are undone.
        EXPECT_EQ(form->findChildren<QRadioButton*>().size(), 34);
        for (QRadioButton* marker : form->Cbx)
            EXPECT_FALSE(marker->isChecked());
        EXPECT_EQ(colourOf(QStringLiteral("EdA1")), silver);
        EXPECT_FALSE(form->BtnValidarFator->isEnabled());
        form->Cbx[0]->setFocus();
        EXPECT_TRUE(form->BtnDesmarcar->isEnabled());
        form->table().price(1)->setFocus(); // leaving a sample marker enables its deletion
        // Moving from BtnValidar to a cell, unlike moving from a marker, leaves BtnDesmarcar
        // disabled.
        form->BtnValidar->setFocus();
        form->table().price(1)->setFocus();
        EXPECT_FALSE(form->BtnDesmarcar->isEnabled());
    }
}

// Deleting row 2 of 5 leaves the prices 100, 300, 400, 500. It updates Ed20 and the data set to 4,
// clears results once, marks the form, and moves the line to 543 + 25 × 4 = 643.
TEST_F(OpinionInputFormTest, DeletingASampleOrAFactorKeepsTheOtherData)
{
    for (Side side : {Side::Urban, Side::Rural}) {
        SCOPED_TRACE(sideName(side));
        open(side);
        buildFilled(5, 3);
        for (int j = 1; j <= 3; ++j)
            form->FactorNames[j - 1]->setEditText(QStringLiteral("Nome %1").arg(j));
        click(f(), QStringLiteral("BtnAvancar1"));
        ASSERT_EQ(log.shown.size(), 1u);
        const int clears = log.totalClears;

        // Row 2 of 5.
        form->Cbx[1]->setFocus();
        click(f(), QStringLiteral("Cbx2"));
        // The save button is disabled so that the isModified check below sees the deletion's own
        // mark.
        form->TbSalvar->setEnabled(false);
        form->BtnValidar->setFocus(); // the click takes the focus off the marker first
        click(f(), QStringLiteral("BtnValidar"));
        EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
        EXPECT_EQ(form->table().samples(), 4);
        EXPECT_EQ(form->Ed20->currentText(), QStringLiteral("4"));
        EXPECT_EQ(dataOf(side).SampleCount, 4);
        EXPECT_EQ(column(&SampleTable::price),
                  (QStringList{QStringLiteral("100"), QStringLiteral("300"), QStringLiteral("400"),
                               QStringLiteral("500")}));
        EXPECT_EQ(column(&SampleTable::unitValue), QStringList(4)); // results cleared as an edit does
        EXPECT_EQ(log.totalClears, clears + 1);
        EXPECT_TRUE(form->isModified());
        EXPECT_EQ(form->LbFocoA->y(), 643);
        EXPECT_TRUE(form->Cbx[3]->isVisible());
        EXPECT_FALSE(form->Cbx[4]->isVisible());
        for (QRadioButton* marker : form->Cbx)
            EXPECT_FALSE(marker->isChecked());
        EXPECT_FALSE(form->BtnValidar->isEnabled());

        // F2 of 3: its values and its name go, the names after it move up.
        form->Cbx[25]->setFocus();
        click(f(), QStringLiteral("Cbx26"));
        form->BtnValidarFator->setFocus();
        click(f(), QStringLiteral("BtnValidarFator"));
        EXPECT_EQ(form->table().factors(), 2);
        EXPECT_EQ(form->Ed21->currentText(), QStringLiteral("2"));
        EXPECT_EQ(form->table().factor(1, 1)->text(), QStringLiteral("1,01"));
        EXPECT_EQ(form->table().factor(4, 2)->text(), QStringLiteral("1,03"));
        EXPECT_EQ(form->FactorNames[0]->currentText(), QStringLiteral("Nome 1"));
        EXPECT_EQ(form->FactorNames[1]->currentText(), QStringLiteral("Nome 3"));
        EXPECT_TRUE(form->FactorNames[2]->currentText().isEmpty());
        EXPECT_FALSE(form->FactorNames[2]->isVisible());
        EXPECT_FALSE(form->Cbx[26]->isVisible());

        // The computation goes on from the smaller table.
        click(f(), QStringLiteral("BtnAvancar1"));
        ASSERT_EQ(log.shown.size(), 2u);
        EXPECT_EQ(dataOf(side).HomogenisedValues.size(), 4u);

        // The fewest samples and factors stay.
        open(side);
        build(3, 1);
        // The slots are called directly, without marking anything. guard keeps the refusal from
        // ending the test, and both refusals arrive in this order.
        platform::guard([&] { form->BtnValidarClick(); });
        platform::guard([&] { form->BtnValidarFatorClick(); });
        EXPECT_EQ(host.errors,
                  (QStringList{QStringLiteral("Não é possível excluir a amostra!\rA tabela deve ter no mínimo 3 amostras."),
                               QStringLiteral("Não é possível excluir o fator!\rA tabela deve ter no mínimo 1 fator.")}));
        EXPECT_EQ(form->table().samples(), 3);
        EXPECT_EQ(form->table().factors(), 1);
    }
}

// Button1, with the save question answered no, drops the table cells and reopens the counts. It
// clears the computed page once and moves the line to 525. The header and factor names stay
// through the rebuild at 4 × 3, whose cells start empty.
TEST_F(OpinionInputFormTest, ANewTableKeepsTheHeaderAndTheNames)
{
    open(Side::Urban);
    type(f(), QStringLiteral("Ed11"), QStringLiteral("PTAM 9"));
    buildFilled(6, 2);
    form->FactorNames[0]->setEditText(QStringLiteral("Área"));
    form->Cbx[0]->setFocus();
    click(f(), QStringLiteral("Cbx1"));
    const int computed = log.computedClears;
    host.answerNext(false); // the table typed is not saved
    click(f(), QStringLiteral("Button1"));
    EXPECT_FALSE(form->table().isBuilt());
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("EdC1")), nullptr);
    EXPECT_EQ(log.computedClears, computed + 1);
    EXPECT_TRUE(form->Ed20->isEnabled());
    EXPECT_TRUE(form->Ed21->isEnabled());
    EXPECT_TRUE(form->BtnAvancar->isEnabled());
    EXPECT_FALSE(form->BtnAvancar1->isEnabled());
    EXPECT_FALSE(form->Label4->isVisible());
    EXPECT_EQ(form->LbFocoA->y(), 525);
    EXPECT_EQ(form->Ed11->text(), QStringLiteral("PTAM 9"));
    EXPECT_EQ(form->FactorNames[0]->currentText(), QStringLiteral("Área"));

    choose(f(), QStringLiteral("Ed20"), QStringLiteral("4"));
    choose(f(), QStringLiteral("Ed21"), QStringLiteral("3"));
    click(f(), QStringLiteral("BtnAvancar"));
    EXPECT_EQ(form->table().samples(), 4);
    EXPECT_EQ(form->table().factors(), 3);
    EXPECT_TRUE(form->table().price(1)->text().isEmpty());
    EXPECT_EQ(form->FactorNames[0]->currentText(), QStringLiteral("Área"));
}

TEST_F(OpinionInputFormTest, ChoicesMarkTheFormAndClearTheSecondPage)
{
    for (Side side : {Side::Urban, Side::Rural}) {
        SCOPED_TRACE(sideName(side));
        open(side);
        // A state chosen before "Avançar" marks the form too.
        choose(f(), QStringLiteral("CBox1"), QStringLiteral("São Paulo"));
        EXPECT_TRUE(form->isModified());
        EXPECT_EQ(focusName(f()), side == Side::Urban ? QStringLiteral("Ed20") : QStringLiteral("CBox1"));
        form->TbSalvar->setEnabled(false);
        // Each count choice clears the computed page once and moves the focus on, Ed20 to Ed21 and
        // Ed21 to Avançar. After the build, choosing Ed2 sends the focus to BtnCalcularVu.
        choose(f(), QStringLiteral("Ed20"), QStringLiteral("12"));
        EXPECT_EQ(log.computedClears, 1);
        EXPECT_EQ(focusName(f()), QStringLiteral("Ed21"));
        choose(f(), QStringLiteral("Ed21"), QStringLiteral("4"));
        EXPECT_EQ(log.computedClears, 2);
        EXPECT_EQ(focusName(f()), QStringLiteral("BtnAvancar"));
        EXPECT_TRUE(form->isModified());
        click(f(), QStringLiteral("BtnAvancar"));
        choose(f(), QStringLiteral("Ed2"), QStringLiteral("Oferta"));
        EXPECT_EQ(focusName(f()), QStringLiteral("BtnCalcularVu"));
    }
}

// "Como Utilizar" shows the side's own guide, from its first line to its last.
TEST_F(OpinionInputFormTest, ComoUtilizarShowsTheSidesGuide)
{
    const struct {
        Side side;
        const char* caption;
        QSize outer;
        const char* firstLine;
        const char* fileType;
        const char* otherType;
    } cases[] = {
        {Side::Urban, "Quintor - PTAM - Como Utilizar", {759, 509},
         "MÉTODO COMPARATIVO DE DADOS DE MERCADO COM FATORES - IMÓVEIS URBANOS (PTAM)", ".CTU", ".CTR"},
        {Side::Rural, "Quintor 6.0 - PTAM - Como Utilizar", {775, 509},
         "1) SELECIONANDO O MÉTODO COMPARATIVO DE DADOS DE MERCADO COM FATORES - IMÓVEIS RURAIS (PTAM):", ".CTR",
         ".CTU"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(sideName(c.side));
        open(c.side);
        bool shown = false;
        host.onModal<HowToUseForm>([&](HowToUseForm& guide) {
            shown = true;
            EXPECT_EQ(guide.caption(), QString::fromUtf8(c.caption));
            // The expected outer sizes are the guide's client size plus 16 × 38. Each side's text
            // names its own file type and never the other side's.
            EXPECT_EQ(guide.size() + QSize(16, 38), c.outer);
            const QStringList lines = guide.Memo1->toPlainText().split(u'\n');
            EXPECT_EQ(lines.first(), QString::fromUtf8(c.firstLine));
            EXPECT_EQ(lines.at(lines.size() - 5), QStringLiteral("Observações referentes à 3ª tela de respostas:"));
            EXPECT_EQ(lines.last(), QStringLiteral("   por extenso."));
            EXPECT_TRUE(guide.Memo1->toPlainText().contains(QString::fromLatin1(c.fileType)));
            EXPECT_FALSE(guide.Memo1->toPlainText().contains(QString::fromLatin1(c.otherType)));
        });
        click(f(), QStringLiteral("ToolButton4"));
        EXPECT_TRUE(shown);
    }
}

// Each comparison menu opens a fresh form; closing it leaves the data set of the opinion.
TEST_F(OpinionInputFormTest, FromEachMenuAFreshFormThatLeavesItsDataSet)
{
    // The startup forms give the two comparison menus and the global input-form variables that
    // walk checks. DestroyStartupForms at the end frees them.
    CreateStartupForms();
    // For each side, two visits open the input form from the menu's BtnPtam. The global must point
    // at the live form, start empty, and become null once closed. Visit 1 uses four samples. Area
    // 2 gives unit value 1000 / 2 = 500 in the kept data set.
    const auto walk = [&](auto* menuForm, auto*& formVariable, Side side) {
        using Menu = std::remove_pointer_t<decltype(menuForm)>;
        using Input = std::remove_pointer_t<std::remove_reference_t<decltype(formVariable)>>;
        for (int visit = 0; visit < 2; ++visit) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(sideName(side)).arg(visit).toStdString());
            host.onModal<Menu>([&](Menu& menu) {
                host.onModal<Input>([&](Input& input) {
                    EXPECT_EQ(formVariable, &input);
                    EXPECT_TRUE(input.Ed11->text().isEmpty());
                    EXPECT_TRUE(input.Ed20->isEnabled());
                    EXPECT_FALSE(input.table().isBuilt());
                    input.Ed11->setText(QStringLiteral("Parecer %1").arg(visit));
                    choose(&input, QStringLiteral("Ed20"), QString::number(3 + visit));
                    choose(&input, QStringLiteral("Ed21"), QStringLiteral("1"));
                    click(&input, QStringLiteral("BtnAvancar"));
                    for (int i = 1; i <= 3 + visit; ++i) {
                        input.table().price(i)->setText(QStringLiteral("1000"));
                        input.table().area(i)->setText(QStringLiteral("%1").arg(i));
                        input.table().factor(i, 1)->setText(QStringLiteral("1"));
                    }
                    // With no result pages, Próxima still fills the data set checked after the
                    // menu closes.
                    input.setResultPages(nullptr);
                    click(&input, QStringLiteral("BtnAvancar1"));
                    // Prepares a "no" to the question that comes when the form is left without
                    // saving.
                    host.answerNext(false); // left without saving
                });
                click(&menu, QStringLiteral("BtnPtam"));
                EXPECT_EQ(formVariable, nullptr);
            });
            menuForm->showModal();
            const ComparisonDataSet& d = dataOf(side);
            EXPECT_EQ(d.SampleCount, 3 + visit);
            EXPECT_EQ(d.Header.identification, QStringLiteral("Parecer %1").arg(visit));
            EXPECT_DOUBLE_EQ(d.UnitValues[1], 500);
        }
    };
    walk(FormPrincipalCP, FormComparativo1pt, Side::Urban);
    walk(FormPrincipalCPR, FormComparativo1Rpt, Side::Rural);
    // The urban data set still holds the second urban visit's header after the rural walk, so each
    // side writes only its own set.
    EXPECT_EQ(UrbanOpinion.Header.identification, QStringLiteral("Parecer 1"));
    DestroyStartupForms();
}

} // namespace
